#pragma once

#include "games/common/PagedChooserSence.h"

// The picking game's chooser: one page of six buttons, one for each picking task. Its arrows
// are never shown and every swipe is refused.
class Game661GateSence : public PagedChooserSence {
 public:
  static constexpr int taskCount = 6;
  static int curentPageNo;
  static bool isChaneBgMusic;

  static engine::RefPtr<engine::Scene> createScene(int pageNo, bool isChaneBgMusic);
  static engine::RefPtr<Game661GateSence> create();
  std::string kind() const override { return "Game661GateSence"; }

 protected:
  const PagedChooserStyle& style() const override;
  int& pageNo() const override { return curentPageNo; }
  bool* musicFlag() const override { return &isChaneBgMusic; }
  engine::RefPtr<engine::Scene> newPageScene() const override;
  std::string iconPicture(int n) const override;
  void iconChosen(engine::Sprite* icon) override;
};
