#pragma once

#include "games/common/PagedChooserSence.h"

// The balloon game's first screen: two pages of eight numbered level icons; an icon opens its
// level, swipes and arrows turn the page (wrapping), the way back leads to the game list.
class Game582GateSence : public PagedChooserSence {
 public:
  static constexpr int levelCount = 16;
  static int curentPageNo;
  static bool isChaneBgMusic;

  static engine::RefPtr<engine::Scene> createScene(int pageNo, bool music);
  static engine::RefPtr<Game582GateSence> create();
  std::string kind() const override { return "Game582GateSence"; }

  // The scene of level N (1 to 16) as its icon opens it, or null for another number.
  static engine::RefPtr<engine::Scene> levelScene(int levelNo);

 protected:
  const PagedChooserStyle& style() const override;
  int& pageNo() const override { return curentPageNo; }
  bool* musicFlag() const override { return &isChaneBgMusic; }
  engine::RefPtr<engine::Scene> newPageScene() const override;
  void addIcon(int slot, int n) override;
  void iconChosen(engine::Sprite* icon) override;
};
