#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/study/ReadAloudSence.h"

class SqliteManager;

namespace engine {
class Sprite;
}

// The study card of one pinyin item: its picture and, by group, its four tones, an example word
// and a description, read aloud step by step; after the last step the card turns to the next
// item. Taps read one picture, the arrows page through the group, two buttons open the
// handwriting and the saved handwriting of the item, the way back leads to the group's table.
class GameSence404 : public ReadAloudSence {
 public:
  static int typeId;
  static int id;
  static bool isAutoPlay;

  // Items and read-aloud steps of a group; 0 for a group that does not exist.
  static int itemCountOf(int typeId);
  static int stepCountOf(int typeId);

  static engine::RefPtr<engine::Scene> createScene(int typeId, int id, bool isAutoPlay);
  static engine::RefPtr<GameSence404> create();
  GameSence404();
  ~GameSence404() override;
  std::string kind() const override { return "GameSence404"; }

  void onButtonClicked(engine::Ref* sender, int eventType);
  void allStopScaleBigToSmallRepeat();
  void playOne(const std::string& clip);
  static int getNextId();
  static int getPrevId();

  // The clip step s reads ("" beyond the group's steps).
  static std::string stepClip(int typeId, int id, int step);
  // The card sprite of step s, or null.
  engine::Sprite* stepSprite(int step) const;

 protected:
  bool initSence() override;
  int stepAt(engine::Vec2 point) const override;
  void readStep(int step, bool tapped) override;
  void readingPaused() override { allStopScaleBigToSmallRepeat(); }
  int& pageId() const override { return id; }
  int pageCount() const override { return itemCountOf(typeId); }
  engine::RefPtr<engine::Scene> newPageScene() const override;
  engine::RefPtr<engine::Scene> backScene() const override;
  SenceTransition backTransition() const override { return SenceTransition::Fade; }

 private:
  struct CardSprite {
    engine::Sprite* sprite;
    float k;
  };
  void addTitle();
  void addCardSprites();
  void addButton(const char* picture, int tag, float x);

  std::unique_ptr<SqliteManager> sqliteManager;
  // The sprites in step order: the picture, then the tones, the word and the description.
  std::vector<CardSprite> steps;
};
