#pragma once

#include "games/study/HandwritingSence.h"

// Handwriting of one pinyin item (a final, an initial or a whole syllable) beside its picture.
class GameSence404Write : public HandwritingSence {
 public:
  static int typeId;
  static int id;

  static engine::RefPtr<engine::Scene> createScene(int typeId, int id);
  static engine::RefPtr<GameSence404Write> create();
  GameSence404Write();
  std::string kind() const override { return "GameSence404Write"; }

  // The picture of an item of a group ("game404_ym%d.jpg" for group 1, "sm" 2, "zt" 3), or ""
  // for a group that does not exist.
  static std::string itemPicture(int typeId, int id, const char* suffix);

 protected:
  void addModel() override;
  RecordInsert recordInsert() const override;
  void afterRecord() override;
  engine::RefPtr<engine::Scene> backScene() override;
};
