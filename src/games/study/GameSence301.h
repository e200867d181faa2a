#pragma once

#include <memory>

#include "common/BaseSence.h"

class SqliteManager;

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Widget;
}

// The study page of one character: its picture, stroke animation, pinyin, radical, stroke count
// and words, read aloud once; arrows turn to the neighbours (98 and 1 wrap), and two buttons open
// the handwriting screen and the saved handwriting of the character.
class GameSence301 : public BaseSence {
 public:
  static int id;
  static bool isAutoPlay;

  static engine::RefPtr<engine::Scene> createScene(int id, bool isAutoPlay);
  static engine::RefPtr<GameSence301> create();
  GameSence301();
  ~GameSence301() override;
  std::string kind() const override { return "GameSence301"; }

  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;
  void onButtonClicked(engine::Ref* sender, int eventType);

  void playWord();
  static int getNextId();
  static int getPrevId();

 protected:
  bool initSence() override;
  float tickInterval() const override { return 1.0f; }

 private:
  void buildCaptions();
  void addButton(const std::string& picture, int tag, float x, float y);
  void turnPage(int toId, bool forward);

  engine::Sprite* backSprite = nullptr;
  int tickCount = 0;
  engine::Sprite* nextSprite = nullptr;
  engine::Sprite* prevSprite = nullptr;
  engine::Sprite* picSprite = nullptr;
  float picScale = 0.8f;
  engine::Sprite* animSprite = nullptr;
  float animScale = 0.5f;
  engine::Label* pinyinLabel = nullptr;
  float pinyinScale = 0.5f;
  std::unique_ptr<SqliteManager> sqliteManager;
};
