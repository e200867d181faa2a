#pragma once

#include "games/colour/BalloonLevel.h"
#include "games/colour/BalloonLevelSence.h"

// The levels that collect a score against a 30 s countdown; the level is decided at time-up.
class BalloonScoreLevel : public BalloonLevelSence {
 public:
  int timeCounter = 300;
  int score = 0;
  int goal = 10;
  engine::Label* scoreLabel = nullptr;

 protected:
  float objScale() const override { return 0.7f; }
  // "(" + score + "/" + goal + ")".
  void showScore();
  void timeUp() override;
};

// Level 6: a colour word changes every second; one answer per word; 10 right answers win.
class GameSence582_14 : public BalloonLevel<GameSence582_14, BalloonScoreLevel, 14> {
 public:
  std::string kind() const override { return "GameSence582_14"; }

  int targetColour = 0;
  bool answered = false;
  engine::Label* colourWordLabel = nullptr;

 protected:
  bool initLevelObjects() override;
  engine::Vec2 objSlot(int slot) const override;
  void onStarted() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;

 private:
  void showWord();
};

// Level 7: a sum a+b=s is shown; tap the true or the false balloon; a score of 10 at time-up wins.
class GameSence582_15 : public BalloonLevel<GameSence582_15, BalloonScoreLevel, 15> {
 public:
  std::string kind() const override { return "GameSence582_15"; }

  int firstAddend = 0;
  int secondAddend = 0;
  int trueSum = 0;
  int shownSum = 0;
  engine::Label* equationLabel = nullptr;

  // Draws a new equation; after the first, neither addend repeats the one before.
  void drawEquation(bool first);

 protected:
  bool initLevelObjects() override;
  engine::Vec2 objSlot(int slot) const override { return {slot == 1 ? 35.0f : 65.0f, 25}; }
  void levelTap(engine::Vec2 point) override;
  void levelTick() override { runCountdown(timeCounter, 50); }

 private:
  void showEquation();
};
