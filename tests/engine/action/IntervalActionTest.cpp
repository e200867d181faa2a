/*
 * Pins down the timing and the end states of the interval actions: when they end, what they
 * capture on starting, how reversing and cloning work, and when they run at all. Each test builds
 * its own headless stage, starts actions on a node and counts frames of 0.025 s. The frame numbers
 * rest on one rule: the first step acts at elapsed time zero, so a duration of n intervals ends on
 * step n + 1. Parameterised suites cover durations, end states and scale factors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/action/ActionStage.h"

using namespace engine;
using engine::testing::ActionStage;

namespace {

// Steps an action takes at 0.025 s frames, its first step included.
struct LengthCase {
  float duration;
  // The duration divided by 0.025, plus one for the step at time zero: 0.1 s gives 4 + 1 = 5, and
  // 59.4 s gives 2376 + 1 = 2377.
  int steps;
};

class ActionLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ActionLength, EndsOnTheStepWhereElapsedTimeReachesTheDuration) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->runAction(DelayTime::create(GetParam().duration));
  // Stops one step short, so the two checks together allow exactly one ending step. For a duration
  // of 0 no frame runs here, which shows that even an empty delay is still running until its first
  // step.
  stage.frames(GetParam().steps - 1);
  EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ended a step early";
  stage.frames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u) << "ended late";
}

// Durations the screens use; float sums of 0.025 would miss several of them by a step.
INSTANTIATE_TEST_SUITE_P(Durations, ActionLength,
                         ::testing::Values(LengthCase{0, 1}, LengthCase{0.025f, 2}, LengthCase{0.05f, 3},
                                           LengthCase{0.1f, 5}, LengthCase{0.2f, 9}, LengthCase{0.6f, 25},
                                           LengthCase{1.2f, 49}, LengthCase{3.4f, 137}, LengthCase{4.0f, 161},
                                           LengthCase{7.0f, 281}, LengthCase{59.4f, 2377}));

TEST(IntervalAction, RunningItChangesNothingUntilTheNextStepWhichActsAtTheStart) {
  ActionStage stage;
  Node* node = stage.addNode({10, 10});
  // 0.1 s are four intervals of 10 units each. Step 1 leaves x at 10, step 2 brings it to 20, and
  // three more steps end the move at 50.
  node->runAction(MoveBy::create(0.1f, {40, 0}));
  EXPECT_EQ(node->position(), (Vec2{10, 10}));
  stage.frames(1);
  EXPECT_EQ(node->position(), (Vec2{10, 10}));
  stage.frames(1);
  EXPECT_FLOAT_EQ(node->position().x, 20);
  stage.frames(3);
  EXPECT_FLOAT_EQ(node->position().x, 50);
}

// Where a node ends up after an action has run to its end.
struct EndCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made only of
  // letters, digits and underscores.
  const char* name;
  // A factory instead of a finished action, because the parameter list is built before any test
  // runs; the action is then made while the test's own engine exists.
  std::function<RefPtr<Action>()> make;
  std::function<void(Node*)> check;
};

class ActionEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ActionEnd, ReachesItsEndState) {
  ActionStage stage;
  Node* node = stage.addNode({100, 50});
  // Unequal scales and a rotation other than zero make relative and absolute actions end
  // differently. RotateBy by 360 must end at 30 + 360 = 390, not wrapped back to 30.
  node->setScale(1.28f, 1.25f);
  node->setRotation(30);
  node->runAction(GetParam().make());
  // 100 frames reach 2.475 s, beyond the longest duration in the list, 1 s.
  stage.frames(100);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  GetParam().check(node);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionEnd,
                         ::testing::Values(EndCase{"moveTo",
                                                   [] {
                                                     return MoveTo::create(0.7f, {333.3f, 77.7f});
                                                   },
                                                   [](Node* n) {
                                                     // Compared exactly: an absolute move has to end on
                                                     // its target itself, not on a start plus a rounded
                                                     // distance.
                                                     EXPECT_EQ(n->position(), (Vec2{333.3f, 77.7f}));
                                                   }},
                                           EndCase{"moveBy",
                                                   [] {
                                                     return MoveBy::create(0.5f, {-50, 20});
                                                   },
                                                   [](Node* n) {
                                                     EXPECT_FLOAT_EQ(n->position().x, 50);
                                                     EXPECT_FLOAT_EQ(n->position().y, 70);
                                                   }},
                                           EndCase{"scaleToBothAxes", [] { return ScaleTo::create(0.5f, 0.1f); },
                                                   [](Node* n) {
                                                     // ScaleTo sets both axes to the same value, so the
                                                     // unequal start scale is gone.
                                                     EXPECT_EQ(n->scaleX(), 0.1f);
                                                     EXPECT_EQ(n->scaleY(), 0.1f);
                                                   }},
                                           EndCase{"scaleByKeepsDesignProportions",
                                                   [] { return ScaleBy::create(0.5f, 0.01f); },
                                                   [](Node* n) {
                                                     // One factor applies to both axes: 1.28 * 0.01 =
                                                     // 0.0128 and 1.25 * 0.01 = 0.0125, which keeps their
                                                     // ratio.
                                                     EXPECT_FLOAT_EQ(n->scaleX(), 0.0128f);
                                                     EXPECT_FLOAT_EQ(n->scaleY(), 0.0125f);
                                                   }},
                                           EndCase{"scaleByPerAxis", [] { return ScaleBy::create(0.1f, 2, 0.5f); },
                                                   [](Node* n) {
                                                     // Each axis has its own factor: 1.28 * 2 = 2.56 and
                                                     // 1.25 * 0.5 = 0.625.
                                                     EXPECT_FLOAT_EQ(n->scaleX(), 2.56f);
                                                     EXPECT_FLOAT_EQ(n->scaleY(), 0.625f);
                                                   }},
                                           EndCase{"rotateBy", [] { return RotateBy::create(0.5f, 360); },
                                                   [](Node* n) { EXPECT_FLOAT_EQ(n->rotation(), 390); }},
                                           EndCase{"jumpToOwnPlace",
                                                   [] {
                                                     return JumpTo::create(1.0f, {100, 50}, 50, 2);
                                                   },
                                                   [](Node* n) {
                                                     // The target equals the start, so any height left
                                                     // over from the last hop would show up here.
                                                     EXPECT_EQ(n->position(), (Vec2{100, 50}));
                                                   }},
                                           EndCase{"jumpBy",
                                                   [] {
                                                     return JumpBy::create(1.0f, {60, -10}, 30, 3);
                                                   },
                                                   [](Node* n) {
                                                     // The distance adds to the start at (100, 50), and
                                                     // the three hops must add nothing to the final
                                                     // height.
                                                     EXPECT_FLOAT_EQ(n->position().x, 160);
                                                     EXPECT_FLOAT_EQ(n->position().y, 40);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JumpActions, HopAlongParabolasOfTheGivenHeight) {
  ActionStage stage;
  Node* node = stage.addNode({100, 50});
  node->runAction(JumpTo::create(1.0f, {100, 50}, 50, 2));
  // 0.25 s into a 1 s run of two hops is the top of the first hop; 0.5 s is the landing between.
  stage.frames(11);
  EXPECT_NEAR(node->position().y, 100, 1e-3);
  stage.frames(10);
  EXPECT_NEAR(node->position().y, 50, 1e-3);
  stage.frames(5);
  // 26 steps reach 0.625 s, a quarter of the way through the second hop. The parabola gives 4 *
  // 0.25 * 0.75 = 0.75 of the height, so y is 50 + 37.5 = 87.5.
  EXPECT_NEAR(node->position().y, 50 + 50 * 4 * 0.25 * 0.75, 1e-3);
  EXPECT_FLOAT_EQ(node->position().x, 100);
}

TEST(MoveBy, ReverseReturnsToTheStart) {
  ActionStage stage;
  Node* node = stage.addNode({200, 100});
  RefPtr<MoveBy> sway = MoveBy::create(2.0f, {-50, 0});
  node->runAction(Sequence::create({sway, sway->reverse()}));
  // The first 2 s end on step 81. The way back starts from that same step, so it needs only 80
  // more and the whole sequence takes 161 steps, not 162.
  stage.frames(81);
  EXPECT_FLOAT_EQ(node->position().x, 150);
  stage.frames(80);
  // Compared exactly, since a sway that is repeated would otherwise let small errors add up.
  EXPECT_EQ(node->position(), (Vec2{200, 100}));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

struct PopCase {
  // The start scale of each axis and the factor applied to both.
  float sx, sy, factor;
};

class ScaleByReverse : public ::testing::TestWithParam<PopCase> {};

TEST_P(ScaleByReverse, EndsExactlyAtTheStartScale) {
  ActionStage stage;
  Node* node = stage.addNode();
  const PopCase& c = GetParam();
  node->setScale(c.sx, c.sy);
  RefPtr<ScaleBy> grow = ScaleBy::create(0.05f, c.factor);
  // The reverse has to undo the factor. For a start of 1.28 and a factor of 0.01 the scale shrinks
  // to 0.0128 and must then grow by 100 to reach 1.28 again.
  node->runAction(Sequence::create({grow, grow->reverse()}));
  // Each half lasts two intervals, so step 3 is the end of the growth and step 5 the end of the
  // whole sequence.
  stage.frames(3);
  EXPECT_FLOAT_EQ(node->scaleX(), c.sx * c.factor);
  EXPECT_FLOAT_EQ(node->scaleY(), c.sy * c.factor);
  stage.frames(2);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(node->scaleX(), c.sx);
  EXPECT_FLOAT_EQ(node->scaleY(), c.sy);
}

// Design scales of 800 x 480, 1024 x 600 and 1920 x 1080 windows with the factors the screens use.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleByReverse,
                         ::testing::Values(PopCase{1, 1, 1.2f}, PopCase{1.28f, 1.25f, 1.2f},
                                           PopCase{2.4f * 0.55f, 2.25f * 0.55f, 1.1f}, PopCase{1.28f, 1.25f, 0.01f},
                                           PopCase{0.5f, 0.5f, 1.01f}));

TEST(ScaleBy, CapturesTheScaleItFindsWhenItStarts) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->setScale(1);
  RefPtr<ScaleBy> grow = ScaleBy::create(0.1f, 1.01f);
  node->runAction(grow);
  stage.frames(5);
  // The second run must start from 1.01, the scale the first one left, and end at 1.0201. Had the
  // start scale been fixed when the action was created, the result would stay at 1.01.
  node->runAction(grow->clone());
  stage.frames(5);
  EXPECT_FLOAT_EQ(node->scaleX(), 1.01f * 1.01f);
}

TEST(Clone, RunsOnAnotherNodeFromThatNodesOwnState) {
  ActionStage stage;
  Node* a = stage.addNode({0, 0});
  Node* b = stage.addNode({100, 100});
  RefPtr<MoveBy> move = MoveBy::create(0.1f, {10, 10});
  a->runAction(move);
  // The clone is taken after the original was started on the other node. It must begin from this
  // node's (100, 100) and end at (110, 110), without taking over the start position of the first.
  b->runAction(move->clone());
  stage.frames(5);
  EXPECT_EQ(a->position(), (Vec2{10, 10}));
  EXPECT_EQ(b->position(), (Vec2{110, 110}));
}

TEST(Actions, KeepRunningOnHiddenNodesAndChildrenOfHiddenNodes) {
  ActionStage stage;
  Node* parent = stage.addNode();
  RefPtr<Node> child = Node::create();
  parent->addChild(child.get());
  parent->setVisible(false);
  bool called = false;
  parent->runAction(MoveTo::create(0.1f, {30, 0}));
  // The child is not hidden itself, only its parent is. Its delay ends on step 3, so the callback
  // is due within the five frames below.
  child->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { called = true; })}));
  stage.frames(5);
  EXPECT_EQ(parent->position(), (Vec2{30, 0}));
  EXPECT_TRUE(called);
}

TEST(Actions, SeveralOnOneNodeRunTogether) {
  ActionStage stage;
  Node* node = stage.addNode();
  node->runAction(MoveBy::create(0.1f, {40, 0}));
  node->runAction(RotateBy::create(0.1f, 90));
  node->runAction(ScaleTo::create(0.1f, 2));
  // All three last four intervals and finish on this fifth step. They change different properties,
  // so none should disturb another.
  stage.frames(5);
  EXPECT_FLOAT_EQ(node->position().x, 40);
  EXPECT_FLOAT_EQ(node->rotation(), 90);
  EXPECT_FLOAT_EQ(node->scaleX(), 2);
}

TEST(StopAllActions, HaltsTheNodeWhereItIs) {
  ActionStage stage;
  Node* node = stage.addNode();
  bool called = false;
  node->runAction(Sequence::create({MoveBy::create(0.1f, {40, 0}), CallFunc::create([&] { called = true; })}));
  // Three steps reach 0.05 s, half of the move, so x is 20 of 40.
  stage.frames(3);
  node->stopAllActions();
  // Two more steps would have finished the sequence. Ten leave ample time for a move or callback
  // that had survived the stop to show itself.
  stage.frames(10);
  EXPECT_FLOAT_EQ(node->position().x, 20);
  EXPECT_FALSE(called);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST(Actions, OfANodeOutsideTheRunningSceneWaitUntilItEnters) {
  ActionStage stage;
  RefPtr<Node> node = Node::create();
  node->runAction(MoveBy::create(0.1f, {40, 0}));
  // Ten frames are longer than the whole move, so x would be 40 already if the action ran outside
  // the scene.
  stage.frames(10);
  EXPECT_FLOAT_EQ(node->position().x, 0);
  stage.layer->addChild(node.get());
  // A full five steps are needed after entering, which shows that the waiting time was not counted
  // towards the duration.
  stage.frames(5);
  EXPECT_FLOAT_EQ(node->position().x, 40);
}

}  // namespace
