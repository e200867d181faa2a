#pragma once

#include <initializer_list>
#include <vector>

#include "games/colour/BalloonLevel.h"
#include "games/colour/BalloonLevelSence.h"

// The levels whose row of balloons takes new random colours on a fixed rhythm of ticks.
class BalloonRecolourLevel : public BalloonLevelSence {
 public:
  int tickCount = 0;
  // The balloons left to right; a balloon's tag is the colour it shows.
  std::vector<engine::Sprite*> row;

 protected:
  // Balloons of colour 1, or of colours 1, 2, .. from the left when numbered.
  void addRow(std::initializer_list<engine::Vec2> places, float k, bool numbered);
  // One draw rand() mod range + 1 a balloon, left to right, then each balloon shows its colour.
  void recolourRow(int range);
  // The first balloon of the row whose box holds the point (hidden ones too), or null.
  engine::Sprite* rowHit(engine::Vec2 point) const;
};

// Level 1: one balloon and one colour word change together every 1.5 s; the balloon is to be
// tapped within 1.4 s of the pair matching.
class GameSence582_9 : public BalloonLevel<GameSence582_9, BalloonRecolourLevel, 9> {
 public:
  std::string kind() const override { return "GameSence582_9"; }

  int balloonColour = 0;
  int wordColour = 0;
  bool matched = false;
  int countUp = 0;
  engine::Label* colourWordLabel = nullptr;

 protected:
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
};

// Level 2: two balloons change colour every 0.5 s; a tap wins while both show one colour.
class GameSence582_10 : public BalloonLevel<GameSence582_10, BalloonRecolourLevel, 10> {
 public:
  std::string kind() const override { return "GameSence582_10"; }

 protected:
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
};

// Level 13: three balloons change colour every 0.5 s; each is to be popped while it shows colour 5.
class GameSence582_5 : public BalloonLevel<GameSence582_5, BalloonRecolourLevel, 5> {
 public:
  std::string kind() const override { return "GameSence582_5"; }
  void actionFinishCallback() override { ++popCount; }

  int popCount = 0;

 protected:
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
};
