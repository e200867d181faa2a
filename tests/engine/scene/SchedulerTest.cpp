/*
 * Checks when a node's update is called: at an interval, per frame, after cancelling, outside the
 * running scene and while animation is stopped. SceneStage feeds the engine frames of a chosen
 * length, TickNode counts the calls and keeps the last dt, and its onTick hook lets a test change
 * schedules from inside a tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/action/Actions.h"
#include "tests/engine/scene/SceneStage.h"

using namespace engine;
using engine::testing::SceneStage;
using engine::testing::TickNode;

namespace {

struct RateCase {
  float interval;
  int framesPerTick;
};

class TickRate : public ::testing::TestWithParam<RateCase> {};

// Notes the frames that ticked in the first 40, then runs on to 144,000 frames in total, where
// small rounding errors in the summed time would show as a wrong count. At 0.1 s that is 36,000
// ticks. At 2 s the first part expects none, as 40 / 80 is 0, and the long run expects 1,800.
TEST_P(TickRate, FiresOnEveryNthFrameWithoutDriftForAnHour) {
  SceneStage stage;
  TickNode* node = stage.addTicker();
  const RateCase& c = GetParam();
  node->schedule(c.interval);
  std::vector<int> firstSecond;
  for (int frame = 1; frame <= 40; ++frame) {
    const int before = node->ticks;
    stage.frames(1);
    if (node->ticks != before) firstSecond.push_back(frame);
  }
  for (size_t i = 0; i < firstSecond.size(); ++i) EXPECT_EQ(firstSecond[i], c.framesPerTick * static_cast<int>(i + 1));
  EXPECT_EQ(node->ticks, 40 / c.framesPerTick);
  stage.frames(40 * 3600 - 40);
  EXPECT_EQ(node->ticks, 3600 * 40 / c.framesPerTick);
  // A tick is given its interval, not the 0.025 s of the frame it fell on.
  EXPECT_FLOAT_EQ(node->lastDt, c.interval);
}

// The screens' intervals; each is a whole number of 0.025 s frames.
INSTANTIATE_TEST_SUITE_P(Intervals, TickRate,
                         ::testing::Values(RateCase{0.1f, 4}, RateCase{0.2f, 8}, RateCase{0.25f, 10},
                                           RateCase{0.5f, 20}, RateCase{1.0f, 40}, RateCase{2.0f, 80}));

// Each pair of frames adds up to 0.05 s, so 12,000 pairs make 600 s and 6,000 ticks.
TEST(Tick, CountsMeasuredFrameTimesThatJitterAroundTheInterval) {
  SceneStage stage;
  TickNode* node = stage.addTicker();
  node->schedule(0.1f);
  for (int i = 0; i < 20 * 600; ++i) {
    stage.frames(1, 0.024f);
    stage.frames(1, 0.026f);
  }
  EXPECT_EQ(node->ticks, 10 * 600);
}

// The starter ticks on frame 10 and schedules the other node there, whose first tick is due four
// frames later, on frame 14. The loop uses the outer frame variable so that the callbacks see the
// current number.
TEST(Tick, FirstComesOneIntervalAfterScheduling) {
  SceneStage stage;
  TickNode* late = stage.addTicker();
  TickNode* starter = stage.addTicker();
  int frame = 0;
  int firstLateTick = 0;
  starter->onTick = [&](TickNode* self) {
    late->schedule(0.1f);
    late->onTick = [&](TickNode*) {
      if (!firstLateTick) firstLateTick = frame;
    };
    self->unscheduleUpdate();
  };
  starter->schedule(0.25f);
  for (frame = 1; frame <= 30; ++frame) stage.frames(1);
  EXPECT_EQ(starter->ticks, 1);
  EXPECT_EQ(firstLateTick, 14);
}

TEST(Tick, CancelledFromOutsideOrInsideStopsForGood) {
  SceneStage stage;
  TickNode* outside = stage.addTicker();
  TickNode* inside = stage.addTicker();
  outside->schedule(0.1f);
  inside->schedule(0.1f);
  inside->onTick = [](TickNode* self) {
    if (self->ticks == 3) self->unscheduleUpdate();
  };
  stage.frames(20);
  outside->unscheduleUpdate();
  stage.frames(400);
  EXPECT_EQ(outside->ticks, 5);
  EXPECT_EQ(inside->ticks, 3);
}

TEST(Tick, PerFrameUpdateGetsEachFramesTime) {
  SceneStage stage;
  TickNode* node = stage.addTicker();
  node->scheduleUpdate();
  std::vector<float> seen;
  node->onTick = [&](TickNode* self) { seen.push_back(self->lastDt); };
  // A frame of zero length still calls update.
  for (float dt : {0.025f, 0.016f, 0.5f, 0.0f}) stage.frames(1, dt);
  EXPECT_EQ(seen, (std::vector<float>{0.025f, 0.016f, 0.5f, 0.0f}));
}

TEST(Tick, AtAnIntervalReplacesThePerFrameUpdate) {
  SceneStage stage;
  TickNode* node = stage.addTicker();
  node->scheduleUpdate();
  node->schedule(0.1f);
  stage.frames(40);
  // If both schedules were live, the count would be 50.
  EXPECT_EQ(node->ticks, 10);
}

TEST(Tick, SwitchedToPerFrameFromInsideItsOwnTickRunsOncePerFrame) {
  SceneStage stage;
  TickNode* node = stage.addTicker();
  node->schedule(0.1f);
  node->onTick = [](TickNode* self) {
    if (self->ticks == 1) self->scheduleUpdate();
    // A runaway loop would call this without end within one frame.
    if (self->ticks > 1000) self->unscheduleUpdate();
  };
  stage.frames(4);
  ASSERT_EQ(node->ticks, 1);
  stage.frames(10);
  EXPECT_EQ(node->ticks, 11);
}

TEST(Tick, WaitsWhileItsNodeIsOutsideTheRunningScene) {
  SceneStage stage;
  RefPtr<TickNode> node = TickNode::create();
  node->schedule(0.1f);
  // Time spent outside the scene must not count: the first tick still takes four full frames after
  // the node is added.
  stage.frames(40);
  EXPECT_EQ(node->ticks, 0);
  stage.layer->addChild(node.get());
  stage.frames(4);
  EXPECT_EQ(node->ticks, 1);
}

TEST(StoppedAnimation, HoldsTicksAndActionsUntilItRestarts) {
  SceneStage stage;
  TickNode* node = stage.addTicker();
  node->schedule(0.1f);
  bool called = false;
  node->runAction(Sequence::create({MoveBy::create(0.5f, {100, 0}), CallFunc::create([&] { called = true; })}));
  stage.frames(11);
  ASSERT_EQ(node->ticks, 2);
  const float x = node->position().x;
  stage.engine.director().stopAnimation();
  stage.frames(400);
  EXPECT_EQ(node->ticks, 2);
  EXPECT_EQ(node->position().x, x);
  EXPECT_FALSE(called);
  stage.engine.director().startAnimation();
  stage.frames(10);
  // The 11 frames before the stop gave two ticks and left three frames towards the next. Those are
  // kept, so ticks follow on running frames 12, 16 and 20. Starting the interval afresh would give
  // only four in total.
  EXPECT_EQ(node->ticks, 5);
  EXPECT_FLOAT_EQ(node->position().x, 100);
  EXPECT_TRUE(called);
}

}  // namespace
