#pragma once

#include <cstdlib>
#include <functional>
#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One row of the shooting game's level table.
struct Game660Level {
  int targetScore;
  int spawnPeriodTicks;
  int typeMin, typeMax;
  int travelMin, travelMax;  // rise time of a target, tenths of a second
  int timeLimit;             // seconds
};

// The shooting game: a tap moves the hero to its height and fires the missile to the right at
// numbered targets rising through the screen; odd numbers add, even ones take away. The level is
// won when a whole-second check finds the target score reached, lost when the time runs out; a
// win is stored as the highest level won, which opens the next one in the chooser.
class Game660GameSence : public BaseSence {
 public:
  static constexpr int levelCount = 3;
  static int id;

  // The level is kept to 1 .. 3: a stored or passed value outside has no row of the table.
  static engine::RefPtr<engine::Scene> createScene(int id);
  static engine::RefPtr<Game660GameSence> create();
  std::string kind() const override { return "Game660GameSence"; }
  static const Game660Level& levelRow(int level);
  // The stored highest level won, kept to 0 .. 3 (a foreign or damaged store may hold anything).
  static int storedFinishedLevel();

  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

  void initData(int level);
  void addRandomEnemy();
  void playSpalshAnim(float x, float y, int tag);
  void spalshAnimFinishCallback(engine::Node* splash);
  void playPointAnimam(float x, float y, float toX, float toY, bool add, int points);
  void updateScore(int score, int target);
  void updateTime(int seconds);
  void addResultSprites(bool won);
  static int getNextId();

  // Where the targets' types, rise times and columns and the splash sounds are drawn from.
  void setRandomSource(std::function<int()> source) { random = std::move(source); }

  int getScore() const { return score; }
  int getTickCount() const { return tickCount; }
  int getSecondsLeft() const { return secondsLeft; }
  bool getIsFinished() const { return isFinished; }
  bool getIsWin() const { return isWin; }
  bool getMissileReady() const { return missileReady; }
  engine::Sprite* getMissile() const { return missile; }
  engine::Sprite* getHero() const { return hero; }
  const std::vector<engine::Sprite*>& getTargetList() const { return targetList; }

 protected:
  bool initSence() override;
  float tickInterval() const override { return 0.1f; }

 private:
  void addNodes();
  engine::Sprite* addFramedSprite(const std::string& file, const engine::Rect& rect, float x, float y, float k, int z);
  engine::Label* addInfoLabel(const char* text, float x, float y);
  void wholeSecond();
  void hitTest();
  void purgeHiddenTargets();
  void fire(float y);
  void startAgain(int level);

  engine::Sprite* backSprite = nullptr;
  int tickCount = 0;
  engine::Sprite* introPicture = nullptr;
  int introTicks = 40;
  engine::Sprite* mainButton = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Sprite* retryButton = nullptr;
  engine::Sprite* hero = nullptr;
  engine::Sprite* missile = nullptr;
  int finishedLevel = 0;
  bool isFinished = false;
  bool isWin = false;
  int resultDelayTicks = 5;
  engine::Label* timeLabel = nullptr;
  engine::Label* scoreLabel = nullptr;
  int secondsLeft = 0;
  int score = 0;
  int targetScore = 0;
  bool missileReady = true;
  int typeMin = 1, typeMax = 2, travelMin = 150, travelMax = 250;
  int spawnPeriodTicks = 30;
  std::vector<engine::Sprite*> targetList;  // newest first
  int lastType = 1;
  std::function<int()> random = [] { return std::rand(); };
};
