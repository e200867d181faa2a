#pragma once

#include "games/study/RecordListSence.h"

// The saved handwriting of the character game; a card's tap reads its character aloud.
class GameSence301Record : public RecordListSence {
 public:
  static int fromId;

  static engine::RefPtr<engine::Scene> createScene(int fromId);
  static engine::RefPtr<GameSence301Record> create();
  GameSence301Record();
  std::string kind() const override { return "GameSence301Record"; }

 protected:
  void addModel(engine::ui::Layout* card, const SqliteRow& row) override;
  std::string cardClip(const SqliteRow& row) override;
  bool deleteRow(SqliteManager& store, int id) override;
  engine::RefPtr<engine::Scene> backScene() override;
};
