#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/BaseSence.h"
#include "common/Navigation.h"

class SqliteManager;

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

// The word cards: one of ten cards at a time with its picture, the word in characters with their
// pinyin, a phonetic transcription and the English word, three sound buttons, arrows, a play
// button that turns the cards every three ticks, and a strip of the ten thumbnails. The way back
// stores the card shown.
class Game622GameSence : public BaseSence {
 public:
  static constexpr int cardCount = 10;
  static int itemNo;
  static bool isAutoPlay;

  static engine::RefPtr<engine::Scene> createScene(int itemNo, bool isAutoPlay);
  static engine::RefPtr<Game622GameSence> create();
  Game622GameSence();
  ~Game622GameSence() override;
  std::string kind() const override { return "Game622GameSence"; }

  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;
  void onButtonClicked(engine::Ref* sender, int eventType);
  void selectedItemEvent(engine::Ref* sender, int eventType) override;

  static void split(const std::string& text, const std::string& delimiters, std::vector<std::string>* out);
  // Where label i (from 0) of a row of `count` labels stands, in % of the window width.
  static float labelX(int count, int i);
  // Kind 1 the call, 2 the English word, 3 the Chinese word, read once while the sound is on.
  void playObjVoice(int card, int kind);
  static int getNextObjId(int n);
  static int getPrevObjId(int n);

  engine::ui::ListView* strip() const { return listView; }

 protected:
  bool initSence() override;
  float tickInterval() const override { return 1.0f; }

 private:
  void stopVoice();
  engine::ui::Button* addButton(const std::string& picture, int tag, float x, float y, float k, bool widthOnly);
  void addWordLabels();
  void addLabelRow(const std::vector<std::string>& pieces, const char* font, float size, float y);
  engine::Label* addCardLabel(const std::string& text, const char* font, float size, float x, float y);
  void buildStrip();
  void showCard(int card, bool autoPlay, SenceTransition transition, float seconds);

  int tickCount = 0;
  int ticksPerCard = 3;
  float buttonScale = 0.28f;
  engine::ui::Button* playButton = nullptr;
  engine::ui::ListView* listView = nullptr;
  int currentItem = 1;
  std::unique_ptr<SqliteManager> sqliteManager;
  engine::Sprite* backSprite = nullptr;
};
