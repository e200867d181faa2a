#pragma once

#include "games/play/PickingTaskSence.h"

// Picking task five: among ten objects three appear twice; tapping either copy of a pair takes
// both away, and after the third pair the task returns to the chooser.
class Game661GameFiveSence : public PickingTaskSence {
 public:
  static int id;

  static engine::RefPtr<engine::Scene> createScene(int id);
  static engine::RefPtr<Game661GameFiveSence> create();
  std::string kind() const override { return "Game661GameFiveSence"; }

  void hiddenSameIdObj(int tag);

 protected:
  const TaskRule& rule() const override;
  int taskId() const override { return id; }
  std::string questionKey() const override { return "game661_ask5"; }
  void layoutObjects() override;
  void answer(engine::Sprite* object) override;
  void actionFinishCallback() override;
};
