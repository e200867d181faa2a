#pragma once

#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The colour runner: after a four-second countdown, waves of coloured obstacles run at the boy;
// the button of an obstacle's colour clears it and turns the background to that colour. An
// obstacle that reaches the boy, or a colour no obstacle has, ends the run; the score grows by 10
// a tick and the best score is kept in the settings store.
class GameSence306 : public BaseSence {
 public:
  static int id;

  static engine::RefPtr<engine::Scene> createScene(int id);
  static engine::RefPtr<GameSence306> create();
  std::string kind() const override { return "GameSence306"; }

  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

  void runDaoJiShiAnimOnce();
  void runDaoJiShiAnimOnceCallback(engine::Node* node);
  void blinkAndRemoveSelf(const char* prefix, int x, int y, float k, float seconds, int blinks);
  void initGame();
  void runBoyAnimRepeatForever();
  void updateMoneyLabel();
  void addButtonList(int count);
  static void randomArrayOrder(int* values, int count);
  void addEnemyList(int count, int colours);
  int getNoRepeatColorNo4EnemyListAndBg(int colours) const;
  void enemyMove(float seconds);
  void enemyStop();
  bool isEnemyNearBoy() const;
  bool isColorExistsInEnemyList(int c) const;
  void removeOneEnemy(int c);
  void changeBg(int c);
  void changeBgXl(int c);
  void changeBgXlCallBack(engine::Node* node);
  void gameOver();
  void showResult();

  // What a run shows, for tests and the driver's checks.
  int getScore() const { return score; }
  int getBestScore() const { return bestScore; }
  bool getIsStarted() const { return isStarted; }
  bool getIsGameOver() const { return isGameOver; }
  float getMoveDuration() const { return moveDuration; }
  const std::vector<engine::Sprite*>& getButtonList() const { return buttonList; }
  const std::vector<engine::Sprite*>& getEnemyList() const { return enemyList; }
  engine::Sprite* getBackground() const { return background; }

 protected:
  bool initSence() override;
  float tickInterval() const override { return 0.1f; }

 private:
  void startWave();
  engine::Label* addScoreLabel(int value, float x, float y);
  // An obstacle or button picture of colour c: "game306_color" c suffix.
  const char* colourName(int c, const char* suffix);

  engine::Sprite* backSprite = nullptr;
  bool isGameOver = false;
  bool isStarted = false;
  int bestScore = 0;
  int score = 0;
  engine::Label* scoreLabel = nullptr;
  engine::Sprite* background = nullptr;
  engine::Sprite* boy = nullptr;
  std::vector<engine::Sprite*> buttonList;
  std::vector<engine::Sprite*> enemyList;
  float catchX = 0;
  engine::Sprite* resultBackSprite = nullptr;
  engine::Sprite* resultReplaySprite = nullptr;
  float moveDuration = 7.0f;
  // The countdown while it runs; the way back stops it so that no run starts after leaving.
  engine::Sprite* countdown = nullptr;
};
