#pragma once

#include "games/play/PickingTaskSence.h"

// Picking task three: every copy of the named object is to be found among twenty-seven, objects
// 1 to 10 in turn, one stage each; the right copies vanish one by one.
class Game661GameThreeSence : public PickingTaskSence {
 public:
  static int id;
  static int currentObjId;

  static engine::RefPtr<engine::Scene> createScene(int id, int currentObjId);
  static engine::RefPtr<Game661GameThreeSence> create();
  std::string kind() const override { return "Game661GameThreeSence"; }

  int copiesToFind() const { return targetCount; }

 protected:
  const TaskRule& rule() const override;
  int taskId() const override { return id; }
  int stage() const override { return currentObjId; }
  void raiseStage() override { ++currentObjId; }
  engine::RefPtr<engine::Scene> newStageScene() override;
  std::string questionKey() const override { return "game661_ask3"; }
  engine::Vec2 slotAt(int slot) const override;
  void layoutObjects() override;
  void answer(engine::Sprite* object) override;
  void timedEvent() override { speakObject(currentObjId); }
  void actionFinishCallback() override;

 private:
  int targetCount = 0;
};
