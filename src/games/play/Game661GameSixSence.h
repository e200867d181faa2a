#pragma once

#include <vector>

#include "games/play/PickingTaskSence.h"

// Picking task six: three, four and then five objects are shown for 5.0 s; then all ten appear
// and the child picks out the ones that were shown.
class Game661GameSixSence : public PickingTaskSence {
 public:
  static int id;
  static int currentGate;

  static engine::RefPtr<engine::Scene> createScene(int id, int currentGate);
  static engine::RefPtr<Game661GameSixSence> create();
  std::string kind() const override { return "Game661GameSixSence"; }

  bool isObjOccur(int tag) const;
  const std::vector<engine::Sprite*>& remembered() const { return tempList; }

 protected:
  const TaskRule& rule() const override;
  int taskId() const override { return id; }
  int stage() const override { return currentGate; }
  void raiseStage() override { ++currentGate; }
  engine::RefPtr<engine::Scene> newStageScene() override;
  std::string questionKey() const override { return "game661_ask6_1"; }
  void layoutObjects() override;
  void answer(engine::Sprite* object) override;
  void timedEvent() override;
  void actionFinishCallback() override;

 private:
  void addTempObjSprite(const std::string& file, int slot, int tag);

  std::vector<engine::Sprite*> tempList;
};
