/*
 * Checks how Blink switches a node's visibility and what it leaves behind when it ends, is
 * stopped, is followed by another action or repeats. Each test drives a headless stage in frames
 * of 0.025 s and looks at the node between frames. An action's first step acts at elapsed time
 * zero, so a run of n intervals takes n + 1 frames.
 */
#include <gtest/gtest.h>

#include "tests/engine/action/ActionStage.h"

using namespace engine;
using engine::testing::ActionStage;

namespace {

// Counts how often the node turns from hidden to shown, frame by frame.
int countReappearances(ActionStage& stage, Node* node, int frames) {
  int count = 0;
  // The state on entry is the baseline, so a node that is hidden now counts once it shows.
  // Sampling happens once per frame; a hide and show within one frame would be missed.
  bool was = node->isVisible();
  for (int i = 0; i < frames; ++i) {
    stage.frames(1);
    if (node->isVisible() && !was) ++count;
    was = node->isVisible();
  }
  return count;
}

TEST(Blink, TogglesTheGivenNumberOfTimesAndEndsAsItStarted) {
  for (bool startVisible : {true, false}) {
    ActionStage stage;
    Node* node = stage.addNode();
    node->setVisible(startVisible);
    node->runAction(Blink::create(1.2f, 3));
    stage.frames(1);
    EXPECT_FALSE(node->isVisible()) << "each blink begins hidden";
    // 1.2 s are 48 intervals, or 49 steps. One step is done and 47 follow here, so the last blink
    // is shown but the action has not yet ended; the next frame ends it.
    const int shown = countReappearances(stage, node, 47);
    EXPECT_EQ(shown, 3);
    stage.frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->isVisible(), startVisible);
  }
}

TEST(Blink, StoppedHalfwayGivesBackTheStartVisibility) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->runAction(Blink::create(1.0f, 2));
  // Five frames reach 0.1 s, well inside the hidden half of the first 0.5 s blink.
  stage.frames(5);
  ASSERT_FALSE(node->isVisible());
  node->stopAllActions();
  EXPECT_TRUE(node->isVisible());
}

TEST(Blink, FollowedByACallbackTheCallbackSeesTheRestoredVisibility) {
  ActionStage stage;
  Node* node = stage.addNode();
  bool visibleInCallback = false;
  int calls = 0;
  node->runAction(Sequence::create({Blink::create(1.2f, 3), CallFuncN::create([&](Node* n) {
                                      visibleInCallback = n->isVisible();
                                      ++calls;
                                    })}));
  // The 49th step ends the blink, and the callback must run within that same step, after the
  // visibility is restored.
  stage.frames(49);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(visibleInCallback);
}

TEST(Blink, RepeatedForeverBlinksTwiceASecondForAnHour) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->runAction(RepeatForever::create(Blink::create(1.0f, 2)));
  stage.frames(1);
  // An hour has 40 * 3600 frames. If each one-second round cost a single extra frame, the count
  // would drop from 7200 to about 7024, so this catches drift between rounds.
  EXPECT_EQ(countReappearances(stage, node, 40 * 3600), 2 * 3600);
}

TEST(Blink, WithNoBlinksLeavesTheNodeAlone) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->runAction(Blink::create(0.5f, 0));
  // The action ends on frame 21, so 25 frames cover both its run and the time after it.
  for (int i = 0; i < 25; ++i) {
    stage.frames(1);
    ASSERT_TRUE(node->isVisible());
  }
}

}  // namespace
