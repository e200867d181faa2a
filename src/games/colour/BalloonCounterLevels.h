#pragma once

#include <vector>

#include "games/colour/BalloonLevel.h"
#include "games/colour/BalloonLevelSence.h"

// The levels of a few balloons, each with a count shown under it, against a 6 s countdown.
class BalloonCounterLevel : public BalloonLevelSence {
 public:
  struct CountedBalloon {
    engine::Sprite* balloon = nullptr;
    engine::Label* label = nullptr;
    int count = 0;
  };

  int timeCounter = 60;
  std::vector<CountedBalloon> counted;

 protected:
  enum class Outcome { Open, Won, Failed };

  void addCounted(int colour, float x, float k, int count, engine::Color3B labelColour);
  // The first balloon, left to right, that takes a tap at the point, or null.
  CountedBalloon* countedHit(engine::Vec2 point);
  void setCount(CountedBalloon& record, int count);
  // What the counts decide on a tick; an open level fails when time is up, else shows the time.
  virtual Outcome judge(bool timeIsUp) const = 0;
  void levelTick() override;
};

// Level 11: tap each of three balloons three times within 6 s; the third tap pops it.
class GameSence582_3 : public BalloonLevel<GameSence582_3, BalloonCounterLevel, 3> {
 public:
  std::string kind() const override { return "GameSence582_3"; }

 protected:
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  Outcome judge(bool timeIsUp) const override;
};

// Level 12: tap balloon A and balloon B exactly five times each within 6 s.
class GameSence582_4 : public BalloonLevel<GameSence582_4, BalloonCounterLevel, 4> {
 public:
  std::string kind() const override { return "GameSence582_4"; }

 protected:
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  Outcome judge(bool timeIsUp) const override;
};
