#pragma once

#include <array>

#include "games/colour/BalloonLevel.h"
#include "games/colour/BalloonLevelSence.h"

// Level 3: two balloons wait at the left edge and take off one after the other after a random
// wait; each is to be popped while it flies, with 3.0 s of flight for both together.
class GameSence582_11 : public BalloonLevel<GameSence582_11, BalloonLevelSence, 11> {
 public:
  struct FlightBalloon {
    engine::Sprite* sprite = nullptr;
    int wait = 0;
    bool flying = false;
    bool popped = false;
  };

  std::string kind() const override { return "GameSence582_11"; }
  void actionFinishCallback() override;

  int flightBudget = 30;
  // 1 or 2: the balloon whose wait and flight run now.
  int activeBalloon = 1;
  int popCount = 0;
  std::array<FlightBalloon, 2> flights;

 protected:
  bool initLevelObjects() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
};
