#pragma once

#include "games/play/PickingTaskSence.h"

// Picking task two: the named object is to be found among the ten, objects 1 to 10 in turn, one
// stage each.
class Game661GameTwoSence : public PickingTaskSence {
 public:
  static int id;
  static int currentObjId;

  static engine::RefPtr<engine::Scene> createScene(int id, int currentObjId);
  static engine::RefPtr<Game661GameTwoSence> create();
  std::string kind() const override { return "Game661GameTwoSence"; }

 protected:
  const TaskRule& rule() const override;
  int taskId() const override { return id; }
  int stage() const override { return currentObjId; }
  void raiseStage() override { ++currentObjId; }
  engine::RefPtr<engine::Scene> newStageScene() override;
  std::string questionKey() const override { return "game661_ask2"; }
  void layoutObjects() override;
  void answer(engine::Sprite* object) override;
  void timedEvent() override { speakObject(currentObjId); }
};
