#pragma once

#include "games/study/HandwritingSence.h"

// Handwriting of one character of the character game, beside its looping stroke animation.
class GameSence301Write : public HandwritingSence {
 public:
  static int id;

  static engine::RefPtr<engine::Scene> createScene(int id);
  static engine::RefPtr<GameSence301Write> create();
  GameSence301Write();
  std::string kind() const override { return "GameSence301Write"; }

 protected:
  void addModel() override;
  RecordInsert recordInsert() const override;
  void afterRecord() override;
  engine::RefPtr<engine::Scene> backScene() override;
};
