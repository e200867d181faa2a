#pragma once

#include "games/common/PagedChooserSence.h"

// The pinyin group chooser: the finals, the initials and the whole syllables as pulsing icons on
// a single page; choosing one opens the group's syllable table.
class Game404GateSence : public PagedChooserSence {
 public:
  static int curentPageNo;

  static engine::RefPtr<engine::Scene> createScene(int pageNo);
  static engine::RefPtr<Game404GateSence> create();
  std::string kind() const override { return "Game404GateSence"; }

 protected:
  const PagedChooserStyle& style() const override;
  int& pageNo() const override { return curentPageNo; }
  bool* musicFlag() const override { return nullptr; }
  engine::RefPtr<engine::Scene> newPageScene() const override;
  void addIcon(int slot, int n) override;
  void iconChosen(engine::Sprite* icon) override;
};
