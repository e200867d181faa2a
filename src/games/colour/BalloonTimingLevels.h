#pragma once

#include "engine/nodes/Sprite.h"
#include "games/colour/BalloonLevel.h"
#include "games/colour/BalloonLevelSence.h"

// The levels of one balloon whose tap is judged by when it comes.
class BalloonSingleLevel : public BalloonLevelSence {
 public:
  engine::Sprite* balloon = nullptr;

 protected:
  // The point is inside the balloon's box (hidden or not).
  bool hitsBalloon(engine::Vec2 point) const { return hits(balloon, point, true); }
};

// Level 8: one balloon to be tapped 30 times within 10 s; it grows with every tap and pops on the 30th.
class GameSence582_16 : public BalloonLevel<GameSence582_16, BalloonSingleLevel, 16> {
 public:
  std::string kind() const override { return "GameSence582_16"; }

  int timeCounter = 100;
  int tapCount = 0;
  int goal = 30;

 protected:
  float playAgainY() const override { return 20; }
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override { runCountdown(timeCounter, 30); }
};

// Level 10: the balloon changes colour after a random wait and must be tapped within 1.4 s, never before.
class GameSence582_2 : public BalloonLevel<GameSence582_2, BalloonSingleLevel, 2> {
 public:
  std::string kind() const override { return "GameSence582_2"; }

  int waitTicks = 0;
  int reactionCount = 0;
  int tickCount = 0;

 protected:
  bool initLevelObjects() override;
  engine::Vec2 objSlot(int) const override { return {50, 40}; }
  float objScale() const override { return 0.8f; }
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
};

// Level 15: a balloon moves to and fro and must be tapped while the count-up shows 5.0 to 6.5.
class GameSence582_7 : public BalloonLevel<GameSence582_7, BalloonSingleLevel, 7> {
 public:
  std::string kind() const override { return "GameSence582_7"; }

  int count = 0;

 protected:
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
};
