#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// What the six picking tasks share: the question on its board, spoken once; the objects the child
// taps; praise and try-again voices; the stage count with its end delay; the next stage, the finish
// and the road back to the picking chooser. Each task gives its rule as data and a few overrides:
// its layout, what a tapped object means, and what happens on its timed tick.
class PickingTaskSence : public BaseSence {
 public:
  bool onTouchBegan(engine::Touch* touch) override;
  void update(float dt) override;
  void keyback() override;

  const std::vector<engine::Sprite*>& objects() const { return objList; }
  bool done() const { return isDone; }
  int taken() const { return takenCount; }

 protected:
  // How a touch walks the object list: every object under the finger whatever it shows, or up
  // to the first hidden one, or the first one only (which answers only while visible).
  enum class Walk { EveryObject, StopAtHidden, FirstHit };
  struct TaskRule {
    float tick;  // seconds between ticks
    Walk walk;
    int timedTick;  // the tick that runs timedEvent() instead of counting (0: none)
    int doneDelay;  // ticks counted after the goal is met before the stage ends
    int lastStage;  // the stage whose end returns to the chooser
  };

  virtual const TaskRule& rule() const = 0;
  // The task's `id` static, which the road back passes on.
  virtual int taskId() const = 0;
  // The stage static of the task; tasks of one stage keep none.
  virtual int stage() const { return 1; }
  virtual void raiseStage() {}
  // A scene with a new screen of the task for the raised stage; tasks of one stage have none.
  virtual engine::RefPtr<engine::Scene> newStageScene() { return nullptr; }
  // The question's text key (its voice is the key + ".mp3"); "" shows and says nothing.
  virtual std::string questionKey() const = 0;
  virtual void layoutObjects() = 0;
  // One object under the finger, in list order.
  virtual void answer(engine::Sprite* object) = 0;
  virtual void timedEvent() {}
  // An object taken away has been hidden.
  virtual void actionFinishCallback() {}
  // Where object slot s lies, in percent of the window.
  virtual engine::Vec2 slotAt(int slot) const;

  bool initSence() override;
  float tickInterval() const override { return rule().tick; }

  virtual engine::Sprite* addObjSprite(const std::string& file, int slot, int tag);
  engine::Sprite* addObject(const std::string& file, engine::Vec2 at, float k, int tag);
  const char* objectName(int n, const char* suffix);
  void speakObject(int n);
  void praise();
  void tryAgain();
  void pop(engine::Node* object);
  // Hides the object, then counts it through actionFinishCallback(); an object already on its
  // way out is not counted again.
  void takeAway(engine::Sprite* object);
  // Hidden, or already on its way out.
  bool isGone(const engine::Sprite* object) const;
  void finish();

  engine::Sprite* backSprite = nullptr;
  engine::Label* questionLabel = nullptr;
  int tickCount = 0;
  bool isDone = false;
  int doneTicks = 0;
  int takenCount = 0;
  std::vector<engine::Sprite*> objList;
  engine::Sprite* promptSprite = nullptr;
  char objBuffer[25] = {};

 private:
  void endStage();
  std::set<const engine::Node*> leaving;
};
