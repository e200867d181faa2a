#pragma once

#include "games/play/PickingTaskSence.h"

// Picking task one: tap every object; each spins away saying its name, and once all are gone the
// task praises and returns to the chooser.
class Game661GameOneSence : public PickingTaskSence {
 public:
  static int id;

  static engine::RefPtr<engine::Scene> createScene(int id);
  static engine::RefPtr<Game661GameOneSence> create();
  std::string kind() const override { return "Game661GameOneSence"; }

  void update(float dt) override;

 protected:
  const TaskRule& rule() const override;
  int taskId() const override { return id; }
  std::string questionKey() const override { return "game661_ask1"; }
  void layoutObjects() override;
  void answer(engine::Sprite* object) override;
};
