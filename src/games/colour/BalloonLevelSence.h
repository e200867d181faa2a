#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The shape every balloon level shares: the swaying ready label, the start tap, the 0.1 s tick,
// the time label, the pop, the win or fail with its result overlay, play again and the road back
// to the chooser. A level adds its objects, its tap rule, its tick and its pop callback.
class BalloonLevelSence : public BaseSence {
 public:
  static constexpr int gridSlots = 27;

  bool onTouchBegan(engine::Touch* touch) override;
  void update(float dt) override;
  void keyback() override;

  void addBoomAnimation(float x, float y);
  // Runs once a popped balloon has been hidden.
  virtual void actionFinishCallback() {}
  void addGameFinshSprite(const char* picture);
  // The two endings; once the level is finished neither acts again, so what ended it first stands.
  void gameWin();
  void gameFail();

  bool started() const { return isStarted; }
  bool finished() const { return isFinished; }
  engine::Label* time() const { return timeLabel; }
  engine::Sprite* playAgain() const { return playAgainSprite; }
  const std::vector<engine::Sprite*>& balloons() const { return objSpriteList; }

  // "game582_ballon" + c + ".png".
  static std::string balloonPicture(int colour);
  // Where slot s of the 27-slot grid lies, in % of the window.
  static engine::Vec2 gridSlot(int slot);

 protected:
  bool initSence() override;
  float tickInterval() const override { return 0.1f; }

  // The level's number N, as the chooser opened it, and a new scene of the same class.
  virtual int levelId() const = 0;
  virtual engine::RefPtr<engine::Scene> newLevelScene() const = 0;
  // The class's own question sound: "game582_ask" + this number + ".mp3".
  virtual int questionNumber() const = 0;
  virtual float playAgainY() const { return 30; }

  virtual bool initLevelObjects() = 0;
  // Runs at the end of the start tap.
  virtual void onStarted() {}
  // The level's rule for a tap while it runs, and its tick while it runs.
  virtual void levelTap(engine::Vec2 point) = 0;
  virtual void levelTick() = 0;
  // Decides the level when a countdown's time is up.
  virtual void timeUp() { gameFail(); }

  // Countdown: counter drops by one; true when its old value said time was up.
  static bool countDown(int& counter);
  // The standard countdown: time up ends the level by timeUp(), else the time shows (red below red).
  void runCountdown(int& counter, int red);
  // The time label shows tenths / 10, its colour set first.
  void showTime(int tenths, bool red);

  // A balloon of colour c at (x %, y %), anchored at its centre, factor k, z 0.
  engine::Sprite* addBalloon(int colour, engine::Vec2 at, float k, int tag);
  // A balloon of a slot of the level (objSlot, objScale), appended to objSpriteList.
  engine::Sprite* addObjSprite(const char* picture, int slot, int tag);
  virtual engine::Vec2 objSlot(int) const { return {}; }
  virtual float objScale() const { return 1; }
  // The balloon shows colour c and carries tag c.
  static void recolour(engine::Sprite* balloon, int colour);
  // A label of the level's font, anchored at its centre at (x %, y %), factor 0.5, z 0.
  engine::Label* addLevelLabel(const std::string& text, float size, engine::Vec2 at, engine::Color3B color);

  // Boom at the balloon, then (on the next action step) hide and actionFinishCallback.
  void pop(engine::Sprite* balloon);
  // Visible and not yet popping: a balloon whose pop has started takes no further tap.
  bool isStanding(const engine::Node* balloon) const;
  // The first balloon of objSpriteList whose box holds the point (hidden ones too), or null.
  engine::Sprite* firstHit(engine::Vec2 point) const;

  std::vector<engine::Sprite*> objSpriteList;

 private:
  void start();
  void playAgainOnce();

  engine::Sprite* backSprite = nullptr;
  bool isStarted = false;
  bool isFinished = false;
  engine::Label* timeLabel = nullptr;
  engine::Sprite* playAgainSprite = nullptr;
  std::unordered_set<const engine::Node*> popping;
};
