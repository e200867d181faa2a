/*
 * Checks on which step sequenced and repeated actions start, finish and leave their node, by
 * running them on a fresh ActionStage and reading the node back after a counted number of frames.
 * The expected values rest on steps of 0.025 s and on a new action's first step counting as time
 * zero, so 0.1 s ends on step 1 + 4 = 5. Callbacks that record a frame read the loop variable by
 * reference while stage.frames(1) runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDispatcher.h"
#include "tests/engine/action/ActionStage.h"

using namespace engine;
using engine::testing::ActionStage;

namespace {

// A finite action from outside this module (a frame animation, say): it knows only its duration
// and does its work in update().
class Probe : public FiniteTimeAction {
 public:
  static RefPtr<Probe> create(float duration) { return RefPtr<Probe>(new Probe(duration)); }
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    // Counts passes: a repeat starts the same instance again for each one, which is why done_ is
    // cleared here too.
    ++starts;
    done_ = false;
  }
  void stop() override {
    ++stops;
    FiniteTimeAction::stop();
  }
  bool isDone() const override { return done_; }
  // Records nothing, so a container that drove the probe through step() instead of update() would
  // leave progress empty.
  void step(float) override { done_ = true; }
  void update(float t) override {
    progress.push_back(t);
    if (target_ && t >= 1) target_->setTag(target_->tag() + 1);
  }
  // The copy has its own zero counters, so tests that read the original also require the container
  // to run the very instance it was given.
  RefPtr<Action> clone() const override { return create(duration()); }

  int starts = 0;
  int stops = 0;
  std::vector<float> progress;

 private:
  explicit Probe(float duration) : FiniteTimeAction(duration) {}
  bool done_ = false;
};

TEST(Sequence, InstantActionsAfterAnIntervalRunInTheStepItFinishes) {
  ActionStage stage;
  Node* node = stage.addNode();
  int calledOnFrame = 0;
  int frame = 0;
  // Steps 2 to 5 add 0.025 s each, so the move completes on step 5 and both instant actions follow
  // within it.
  node->runAction(Sequence::create({MoveTo::create(0.1f, {80, 0}), Hide::create(), CallFuncN::create([&](Node* n) {
                                      EXPECT_FALSE(n->isVisible());
                                      EXPECT_EQ(n->position(), (Vec2{80, 0}));
                                      calledOnFrame = frame;
                                    })}));
  for (frame = 1; frame <= 6; ++frame) stage.frames(1);
  EXPECT_EQ(calledOnFrame, 5);
}

TEST(Sequence, CarriesTimeThatOvershootsOneActionIntoTheNext) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->runAction(Sequence::create({MoveBy::create(0.03f, {30, 0}), MoveBy::create(0.03f, {0, 30})}));
  // 0.025 s of a 0.03 s move: 30 * 0.025 / 0.03 = 25.
  stage.frames(2);
  EXPECT_NEAR(node->position().x, 25, 1e-3);
  // At 0.05 s the first move is complete and the 0.02 s left over go to the second: 30 * 0.02 /
  // 0.03 = 20. Dropping the excess would leave y at 0.
  stage.frames(1);
  EXPECT_NEAR(node->position().x, 30, 1e-3);
  EXPECT_NEAR(node->position().y, 20, 1e-3);
  stage.frames(1);
  EXPECT_NEAR(node->position().y, 30, 1e-3);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST(Sequence, OfManyStepsKeepsEveryBoundaryOnItsFrame) {
  ActionStage stage;
  Node* node = stage.addNode();
  std::vector<int> frames;
  int frame = 0;
  std::vector<RefPtr<FiniteTimeAction>> steps;
  // The running sums are 0.1, 0.35, 0.35, 1.35 and 1.4 s, which is 4, 14, 14, 54 and 56 steps
  // after the zero step. The zero delay makes two callbacks share frame 15.
  for (float d : {0.1f, 0.25f, 0.0f, 1.0f, 0.05f}) {
    steps.emplace_back(DelayTime::create(d));
    steps.emplace_back(CallFunc::create([&] { frames.push_back(frame); }));
  }
  node->runAction(Sequence::create(steps));
  for (frame = 1; frame <= 70; ++frame) stage.frames(1);
  EXPECT_EQ(frames, (std::vector<int>{5, 15, 15, 55, 57}));
}

TEST(Sequence, LeavesOutNullEntriesAndAnEmptyOneEndsOnItsFirstStep) {
  ActionStage stage;
  Node* node = stage.addNode();
  int calls = 0;
  node->runAction(Sequence::create({nullptr, CallFunc::create([&] { ++calls; }), nullptr}));
  node->runAction(Sequence::create({}));
  stage.frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST(Sequence, NestedInsideAnotherKeepsItsTiming) {
  ActionStage stage;
  Node* node = stage.addNode();
  int calledOnFrame = 0;
  int frame = 0;
  auto inner = Sequence::create({DelayTime::create(0.6f), CallFunc::create([&] { calledOnFrame = frame; })});
  // 59.4 + 0.6 = 60 s is 2400 steps after the zero step; rounding in the nested durations must not
  // move the callback to a neighbouring frame.
  node->runAction(Sequence::create({DelayTime::create(59.4f), inner}));
  for (frame = 1; frame <= 2410; ++frame) stage.frames(1);
  EXPECT_EQ(calledOnFrame, 2401);
}

TEST(Sequence, HideThenCallbackRunFromATouchLandOnTheNextFrame) {
  ActionStage stage;
  Node* balloon = stage.addNode({400, 240});
  bool popped = false;
  bool visibleInTouch = false;
  auto listener = TouchOneByOneListener::create();
  listener->onTouchBegan = [&](Touch*) {
    balloon->runAction(Sequence::create({Hide::create(), CallFunc::create([&] { popped = true; })}));
    visibleInTouch = balloon->isVisible();
    return true;
  };
  stage.engine.input().addListener(listener, stage.layer);
  stage.frames(1);
  stage.engine.director().touch(TouchPhase::Began, 1, {400, 240});
  // Even an instant action does nothing inside runAction(); the node is still visible until the
  // next frame steps it.
  EXPECT_TRUE(visibleInTouch);
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_FALSE(popped);
  stage.frames(1);
  EXPECT_FALSE(balloon->isVisible());
  EXPECT_TRUE(popped);
}

TEST(Sequence, AnActionStartedByACallbackFirstActsOnTheNextStep) {
  // The menu's title chain: each letter's pop ends by starting the next letter's.
  ActionStage stage;
  std::vector<Node*> letters;
  for (int i = 0; i < 3; ++i) letters.push_back(stage.addNode());
  std::vector<int> startedOnFrame;
  int frame = 0;
  // The callback calls this function again through a reference, so it must outlive the frames run
  // below; i is copied because the parameter is gone by then.
  std::function<void(size_t)> pop = [&](size_t i) {
    startedOnFrame.push_back(frame);
    auto grow = ScaleBy::create(0.05f, 1.2f);
    letters[i]->runAction(
        Sequence::create({grow, grow->reverse(), CallFunc::create([&, i] { pop((i + 1) % letters.size()); })}));
  };
  pop(0);
  for (frame = 1; frame <= 15; ++frame) stage.frames(1);
  // Each pop takes 5 steps; the next begins on the step after the callback.
  EXPECT_EQ(startedOnFrame, (std::vector<int>{0, 5, 10, 15}));
  EXPECT_FLOAT_EQ(letters[0]->scaleX(), 1);
  EXPECT_FLOAT_EQ(letters[1]->scaleX(), 1);
}

TEST(Sequence, DrivesFiniteActionsOfOtherKindsThroughTheirProgress) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->setTag(0);
  RefPtr<Probe> probe = Probe::create(0.1f);
  node->runAction(Sequence::create({probe, Hide::create()}));
  stage.frames(5);
  EXPECT_EQ(probe->progress, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(probe->starts, 1);
  EXPECT_EQ(probe->stops, 1);
  EXPECT_FALSE(node->isVisible());
}

TEST(Sequence, StoppedByItsOwnCallbackRunsNothingAfterIt) {
  ActionStage stage;
  Node* node = stage.addNode();
  bool later = false;
  node->runAction(Sequence::create(
      {CallFuncN::create([](Node* n) { n->stopAllActions(); }), CallFunc::create([&] { later = true; })}));
  // Both callbacks are instant and would share a step, so the sequence has to notice the stop
  // between them.
  stage.frames(3);
  EXPECT_FALSE(later);
}

TEST(RepeatForever, APulseEndsEveryCycleAtItsStartScale) {
  ActionStage stage;
  Node* button = stage.addNode();
  const float sx = 1024.0f / 800 * 0.8f, sy = 600.0f / 480 * 0.8f;
  button->setScale(sx, sy);
  auto grow = ScaleBy::create(0.6f, 1.1f);
  button->runAction(RepeatForever::create(Sequence::create({grow, grow->reverse()})));
  // The zero step plus 24 steps make 0.6 s, the top of the pulse; 24 more bring it back at 1.2 s.
  stage.frames(25);
  EXPECT_FLOAT_EQ(button->scaleX(), sx * 1.1f);
  stage.frames(24);
  EXPECT_FLOAT_EQ(button->scaleX(), sx);
  EXPECT_FLOAT_EQ(button->scaleY(), sy);
  // An hour of pulses, 48 frames each, does not creep.
  stage.frames(48 * 3000);
  EXPECT_NEAR(button->scaleX(), sx, sx * 1e-5);
  EXPECT_NEAR(button->scaleY(), sy, sy * 1e-5);
}

TEST(RepeatForever, RestartsEachPassFromTheNodesStateAtThatPass) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->runAction(RepeatForever::create(RotateBy::create(0.9f, 180)));
  // A pass is 0.9 / 0.025 = 36 steps and turns on from where the last one ended: 4 * 180 = 720,
  // with no wrap at 360.
  stage.frames(1 + 36 * 4);
  EXPECT_NEAR(node->rotation(), 720, 1e-3);
  stage.frames(18);
  EXPECT_NEAR(node->rotation(), 810, 1e-3);
}

TEST(RepeatForever, OfAZeroLengthActionRunsOnePassPerStep) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->setTag(0);
  RefPtr<Probe> empty = Probe::create(0);
  int calls = 0;
  node->runAction(RepeatForever::create(empty));
  node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++calls; })})));
  // A pass that takes no time must still end the step, or the repeat would loop inside it without
  // end.
  stage.frames(10);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(empty->starts, 10);
  EXPECT_EQ(empty->stops, 10);
  EXPECT_EQ(node->tag(), 10);
}

TEST(RepeatForever, RunsPassesOfAnotherKindOfActionAtTheirLength) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->setTag(0);
  RefPtr<Probe> cycle = Probe::create(0.6f);
  node->runAction(RepeatForever::create(cycle));
  // 0.6 s is 24 steps, so 2400 steps after the zero step finish 100 passes. The 101st starts in
  // the step that ends the 100th, and stopAllActions() supplies its matching stop.
  stage.frames(1 + 40 * 60);
  EXPECT_EQ(node->tag(), 100);
  EXPECT_EQ(cycle->starts, 101);
  node->stopAllActions();
  EXPECT_EQ(cycle->stops, 101);
}

TEST(RepeatForever, WithoutAnActionIsNull) {
  EXPECT_FALSE(RepeatForever::create(nullptr));
}

TEST(RepeatForever, CloneRunsIndependently) {
  ActionStage stage;
  Node* a = stage.addNode();
  Node* b = stage.addNode();
  auto spin = RepeatForever::create(RotateBy::create(1.0f, 90));
  a->runAction(spin);
  stage.frames(20);
  b->runAction(spin->clone());
  // a has now taken 41 steps, 1.0 s after its zero step; b has taken 21, which is 0.5 s and half
  // the turn.
  stage.frames(21);
  EXPECT_NEAR(a->rotation(), 90, 1e-3);
  EXPECT_NEAR(b->rotation(), 45, 1e-3);
}

}  // namespace
