#pragma once

#include "games/common/PagedChooserSence.h"

namespace engine::ui {
class Layout;
class Widget;
}  // namespace engine::ui

// The puzzle chooser: the forty-eight pictures, eight to a page on six pages that wrap; tapping a
// picture opens a dialog asking for four or nine pieces.
class Game405GateSence : public PagedChooserSence {
 public:
  static constexpr int pictureCount = 48;
  static int curentPageNo;
  static bool isChaneBgMusic;
  static int selectId;

  static engine::RefPtr<engine::Scene> createScene(int pageNo, bool isChaneBgMusic);
  static engine::RefPtr<Game405GateSence> create();
  std::string kind() const override { return "Game405GateSence"; }

  void onButtonClicked(engine::ui::Widget* sender, int eventType);
  bool dialogShown() const;

 protected:
  const PagedChooserStyle& style() const override;
  int& pageNo() const override { return curentPageNo; }
  bool* musicFlag() const override { return &isChaneBgMusic; }
  engine::RefPtr<engine::Scene> newPageScene() const override;
  std::string iconPicture(int n) const override;
  void iconChosen(engine::Sprite* icon) override;
  bool touchesBlocked() const override { return dialogShown(); }
  bool initChooserExtras() override;

 private:
  void initDialog();
  void addDialogButton(const char* file, int tag, float y);

  engine::ui::Layout* dialog = nullptr;
};
