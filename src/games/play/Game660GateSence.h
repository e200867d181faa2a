#pragma once

#include "games/common/PagedChooserSence.h"

// The shooting game's level chooser: the three levels on one page; a level is open when it is at
// most one above the highest level won, and the next one to play pulses.
class Game660GateSence : public PagedChooserSence {
 public:
  static int curentPageNo;
  static bool changeBgMusic;

  static engine::RefPtr<engine::Scene> createScene(int pageNo, bool changeBgMusic);
  static engine::RefPtr<Game660GateSence> create();
  std::string kind() const override { return "Game660GateSence"; }

  int getFinishedLevel() const { return finishedLevel; }

 protected:
  bool initSence() override;
  float tickInterval() const override { return 1.0f; }
  const PagedChooserStyle& style() const override;
  int& pageNo() const override { return curentPageNo; }
  bool* musicFlag() const override { return &changeBgMusic; }
  engine::RefPtr<engine::Scene> newPageScene() const override;
  void addIcon(int slot, int n) override;
  void iconChosen(engine::Sprite* icon) override;

 private:
  int finishedLevel = 0;
};
