#pragma once

#include <functional>
#include <vector>

#include "games/colour/BalloonLevel.h"
#include "games/colour/BalloonLevelSence.h"

// The levels whose balloons carry distinct random numbers (1 to 20) that show from the start tap
// on and must be popped in order within 15 s.
class BalloonNumberOrderLevel : public BalloonLevelSence {
 public:
  int timeCounter = 150;
  int popCount = 0;
  // The balloons' numbers in slot order.
  std::vector<int> numbers;
  std::vector<engine::Label*> numLabelList;

  void actionFinishCallback() override;
  void initNumArray();

 protected:
  // n balloons; slot k shows picture slotPicture(k).
  virtual int balloonCount() const = 0;
  virtual int slotPicture(int slot) const = 0;
  // The order check: false while a standing balloon's number should have come before this one.
  virtual bool inOrder(int number) const = 0;

  bool initLevelObjects() override;
  void onStarted() override;
  void levelTap(engine::Vec2 point) override;
  void levelTick() override;
  float objScale() const override { return 0.7f; }

  void addObjLabel(const char* text, int slot, int number);
  void hiddenObjLabel(int number);
  // The slot's label position: 1 % of the height above its balloon.
  engine::Vec2 labelSlot(int slot) const;
  // Whether some standing balloon's number passes the test.
  bool anyStanding(const std::function<bool(int)>& test) const;
};

// Level 4: seven balloons of seven colours, smallest number first.
class GameSence582_12 : public BalloonLevel<GameSence582_12, BalloonNumberOrderLevel, 12> {
 public:
  std::string kind() const override { return "GameSence582_12"; }
  bool isCurrentMinSprite(int number) const;

 protected:
  int balloonCount() const override { return 7; }
  int slotPicture(int slot) const override { return slot; }
  bool inOrder(int number) const override { return isCurrentMinSprite(number); }
  engine::Vec2 objSlot(int slot) const override;
};

// Level 5: eight balloons of one colour, largest number first.
class GameSence582_13 : public BalloonLevel<GameSence582_13, BalloonNumberOrderLevel, 13> {
 public:
  std::string kind() const override { return "GameSence582_13"; }
  bool isCurrentMaxSprite(int number) const;

 protected:
  int balloonCount() const override { return 8; }
  int slotPicture(int) const override { return 3; }
  bool inOrder(int number) const override { return isCurrentMaxSprite(number); }
  engine::Vec2 objSlot(int slot) const override;
};
