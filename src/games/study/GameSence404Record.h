#pragma once

#include "games/study/RecordListSence.h"

// The saved handwriting of the pinyin game, of every group and item; a card's tap reads its item.
class GameSence404Record : public RecordListSence {
 public:
  static int typeId;
  static int fromId;

  static engine::RefPtr<engine::Scene> createScene(int typeId, int fromId);
  static engine::RefPtr<GameSence404Record> create();
  GameSence404Record();
  std::string kind() const override { return "GameSence404Record"; }

 protected:
  void addModel(engine::ui::Layout* card, const SqliteRow& row) override;
  std::string cardClip(const SqliteRow& row) override;
  bool deleteRow(SqliteManager& store, int id) override;
  engine::RefPtr<engine::Scene> backScene() override;
};
