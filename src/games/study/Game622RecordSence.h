#pragma once

#include "games/study/RecordListSence.h"

// The saved handwriting of the word cards, of every item; each card shows its character.
class Game622RecordSence : public RecordListSence {
 public:
  static int itemNo;

  static engine::RefPtr<engine::Scene> createScene(int itemNo);
  static engine::RefPtr<Game622RecordSence> create();
  Game622RecordSence();
  std::string kind() const override { return "Game622RecordSence"; }

 protected:
  void addModel(engine::ui::Layout* card, const SqliteRow& row) override;
  std::string cardClip(const SqliteRow& row) override;
  bool deleteRow(SqliteManager& store, int id) override;
  engine::RefPtr<engine::Scene> backScene() override;
};
