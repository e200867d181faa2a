#pragma once

#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}

// The syllable table of one pinyin group: every item in a grid of 8 columns; choosing one opens
// its study card reading by itself, the way back leads to the group chooser.
class GameSence404Table : public BaseSence {
 public:
  static int typeId;

  static engine::RefPtr<engine::Scene> createScene(int typeId);
  static engine::RefPtr<GameSence404Table> create();
  std::string kind() const override { return "GameSence404Table"; }

  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

  const std::vector<engine::Sprite*>& items() const { return itemList; }

 protected:
  bool initSence() override;

 private:
  engine::Sprite* backSprite = nullptr;
  int itemCount = 0;
  std::vector<engine::Sprite*> itemList;
};
