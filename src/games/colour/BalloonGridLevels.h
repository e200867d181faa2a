#pragma once

#include "games/colour/BalloonLevel.h"
#include "games/colour/BalloonLevelSence.h"

// The levels that fill the 27-slot grid with balloons of random colours, one draw a slot.
class BalloonGridLevel : public BalloonLevelSence {
 public:
  int balloonCount = gridSlots;
  int timeCounter = 0;

 protected:
  // Colours are drawn from 1 to colourCount(); the countdown starts at startTicks().
  virtual int colourCount() const = 0;
  virtual int startTicks() const = 0;
  bool initLevelObjects() override;
  engine::Vec2 objSlot(int slot) const override { return gridSlot(slot); }
  float objScale() const override { return 0.55f; }
};

// Level 9: pop all 27 balloons within 30 s.
class GameSence582 : public BalloonLevel<GameSence582, BalloonGridLevel, 1> {
 public:
  std::string kind() const override { return "GameSence582"; }
  void actionFinishCallback() override { ++popCount; }

  int popCount = 0;

 protected:
  int colourCount() const override { return 7; }
  int startTicks() const override { return 300; }
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
};

// Level 14: balloons of two colours flip on each tap; at time-up all must show one colour.
class GameSence582_6 : public BalloonLevel<GameSence582_6, BalloonGridLevel, 6> {
 public:
  std::string kind() const override { return "GameSence582_6"; }

 protected:
  int colourCount() const override { return 2; }
  int startTicks() const override { return 150; }
  void levelTap(engine::Vec2 point) override;
  void levelTick() override { runCountdown(timeCounter, 50); }
  void timeUp() override;
};

// Level 16: pop every balloon of colours 2, 3, 4 and 7 and touch none of 1, 5 and 6.
class GameSence582_8 : public BalloonLevel<GameSence582_8, BalloonGridLevel, 8> {
 public:
  std::string kind() const override { return "GameSence582_8"; }
  static bool isForbidden(int colour) { return colour == 1 || colour == 5 || colour == 6; }

 protected:
  int colourCount() const override { return 7; }
  int startTicks() const override { return 300; }
  void levelTap(engine::Vec2 point) override;
  void levelTick() override { runCountdown(timeCounter, 50); }
  void timeUp() override;
};
