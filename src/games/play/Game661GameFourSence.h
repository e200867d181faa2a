#pragma once

#include "games/play/PickingTaskSence.h"

// Picking task four: three copies of one object in three sizes; stage 1 asks for the bigger copy,
// stage 2 for the smaller one.
class Game661GameFourSence : public PickingTaskSence {
 public:
  static int id;
  static int currentTypeId;

  static engine::RefPtr<engine::Scene> createScene(int id, int currentTypeId);
  static engine::RefPtr<Game661GameFourSence> create();
  std::string kind() const override { return "Game661GameFourSence"; }

  int biggerSlot() const { return bigSlot; }
  int smallerSlot() const { return smallSlot; }

 protected:
  const TaskRule& rule() const override;
  int taskId() const override { return id; }
  int stage() const override { return currentTypeId; }
  void raiseStage() override { ++currentTypeId; }
  engine::RefPtr<engine::Scene> newStageScene() override;
  std::string questionKey() const override;
  void layoutObjects() override;
  // The copy's factor and tag follow from its slot, whatever tag is passed.
  engine::Sprite* addObjSprite(const std::string& file, int slot, int tag) override;
  void answer(engine::Sprite* object) override;

 private:
  int bigSlot = 1;
  int smallSlot = 2;
};
