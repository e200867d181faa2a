#pragma once

#include "games/study/HandwritingSence.h"

namespace engine {
class Label;
}
namespace engine::ui {
class Button;
}
class InstantGifData;

// Handwriting of a word card's word, one character at a time: the model is the character's
// stroke-order GIF (or the character itself when there is none); each save moves on to the next
// character, and the last one to the word-card record list.
class Game622WriteSence : public HandwritingSence {
 public:
  static int itemNo;
  static int currentWriteFontIndex;

  static engine::RefPtr<engine::Scene> createScene(int itemNo, int fontIndex);
  static engine::RefPtr<Game622WriteSence> create();
  Game622WriteSence();
  std::string kind() const override { return "Game622WriteSence"; }

  void changeToNext();
  // The word of an item: the text of "game622_objcn_%d".
  std::string word() const;
  int characterCount() const { return fontCount; }
  // Exactly one of the two is made.
  InstantGifData* gifModel() const { return gifModel_; }
  engine::Label* labelModel() const { return labelModel_; }

 protected:
  void addModel() override;
  void addExtraButtons() override;
  RecordInsert recordInsert() const override;
  void afterRecord() override;
  engine::RefPtr<engine::Scene> backScene() override;

 private:
  engine::ui::Button* backButton = nullptr;
  int fontCount = 0;
  InstantGifData* gifModel_ = nullptr;
  engine::Label* labelModel_ = nullptr;
};
