/*
 * Checks that actions, ticks and touch handlers may remove nodes or replace the scene while the
 * engine is in the middle of calling them. Weak references show when a node is really gone, and
 * flags and counters show which callbacks still ran. The frame counts fit steps of 0.025 s in
 * which an action's first step adds no time: a 0.1 s action ends in the fifth frame, while a 0.1 s
 * tick comes in the fourth. A new scene takes over in the frame after the request, and until then
 * the old layer stays alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "tests/engine/scene/SceneStage.h"

using namespace engine;
using engine::testing::SceneStage;
using engine::testing::TickNode;

namespace {

TEST(ActionCallback, RemovingItsOwnNodeEndsTheNodeAfterTheStep) {
  SceneStage stage;
  WeakRef<Node> splash(stage.addTicker());
  Node* other = stage.addTicker();
  bool after = false;
  bool sawParentInCallback = false;
  splash->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                        // Removal clears the parent at once, but the node has to
                                        // live until the step is over, as the rest of this
                                        // callback still uses it.
                                        n->removeFromParent();
                                        sawParentInCallback = n->parent() != nullptr;
                                        n->setPosition(1, 1);  // the node is still alive here
                                      }),
                                      CallFunc::create([&] { after = true; })}));
  other->runAction(MoveBy::create(0.2f, {10, 0}));
  stage.frames(5);
  EXPECT_FALSE(splash);
  EXPECT_FALSE(sawParentInCallback);
  // Removal also ends the sequence, so the callback after this one never runs.
  EXPECT_FALSE(after);
  // The other node's 0.2 s move needs nine frames, and its end shows that the removal did not
  // disturb the actions of other nodes.
  stage.frames(4);
  EXPECT_FLOAT_EQ(other->position().x, 10);
}

TEST(RemoveSelf, TakesTheNodeOutAtTheEndOfItsSequence) {
  SceneStage stage;
  Node* sprite = stage.addTicker();
  WeakRef<Node> gone(sprite);
  sprite->runAction(Sequence::create({ScaleBy::create(0.1f, 2), RemoveSelf::create()}));
  // After four frames the scaling has run 0.075 s; the fifth finishes it and runs the removal in
  // the same step.
  stage.frames(4);
  EXPECT_EQ(stage.layer->children().size(), 1u);
  stage.frames(1);
  EXPECT_TRUE(stage.layer->children().empty());
  EXPECT_FALSE(gone);
}

TEST(RemoveSelf, InsideARepeatEndsTheRepeat) {
  SceneStage stage;
  Node* blinker = stage.addTicker();
  WeakRef<Node> gone(blinker);
  // The repeat must not start another round on a node that its own sequence has just removed.
  blinker->runAction(RepeatForever::create(Sequence::create({Blink::create(0.2f, 2), RemoveSelf::create()})));
  stage.frames(20);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(stage.layer->children().empty());
}

TEST(ActionCallback, RemovingANodeWhoseActionsComeLaterStopsThem) {
  SceneStage stage;
  Node* first = stage.addTicker();
  Node* second = stage.addTicker();
  WeakRef<Node> secondAlive(second);
  bool secondCalled = false;
  first->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { second->removeFromParent(); })}));
  // Both callbacks are due in the same frame, and the first node's comes first, so the removal has
  // to take effect within that step.
  second->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { secondCalled = true; })}));
  stage.frames(10);
  EXPECT_FALSE(secondAlive);
  EXPECT_FALSE(secondCalled);
}

TEST(ActionCallback, ReplacingTheSceneLetsTheOldLayerFinishAndReleasesIt) {
  SceneStage stage;
  WeakRef<Node> oldLayer(stage.layer);
  Node* node = stage.addTicker();
  Layer* next = nullptr;
  int laterCalls = 0;
  node->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                      next = stage.runNewScene();
                                      n->setVisible(false);
                                    }),
                                    CallFunc::create([&] { ++laterCalls; })}));
  // This would count if the old node's actions still ran once the new scene is running.
  node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] {
                                                            if (next && next->isRunning()) ++laterCalls;
                                                          })})));
  stage.frames(5);
  EXPECT_TRUE(oldLayer);
  // The single call comes from the sequence, in the same step that asked for the new scene.
  EXPECT_EQ(laterCalls, 1) << "the rest of the sequence runs on the old, still-alive layer";
  stage.frames(1);
  EXPECT_FALSE(oldLayer);
  EXPECT_TRUE(next->isRunning());
  stage.frames(40);
  EXPECT_EQ(laterCalls, 1);
}

TEST(Tick, RemovingItsOwnNodeOrAnotherIsSafe) {
  SceneStage stage;
  TickNode* self = stage.addTicker();
  TickNode* victim = stage.addTicker();
  TickNode* killer = stage.addTicker();
  // The test's raw pointers dangle once the nodes are removed, so the later checks go through
  // these weak references.
  WeakRef<Node> selfAlive(self), victimAlive(victim);
  bool victimCalled = false;
  // Due in the frame of the victim's removal: that frame's ticks run first.
  victim->runAction(Sequence::create({DelayTime::create(0.075f), CallFunc::create([&] { victimCalled = true; })}));
  self->onTick = [](TickNode* n) {
    n->removeFromParent();
    n->ticks += 100;  // still alive for the rest of its tick
  };
  killer->onTick = [&](TickNode*) {
    // The killer goes on ticking after the victim is gone, so without this check its second tick
    // would use a dead pointer.
    if (victimAlive) victim->removeFromParent();
  };
  self->schedule(0.1f);
  victim->schedule(0.1f);
  killer->schedule(0.1f);
  stage.frames(20);
  EXPECT_FALSE(selfAlive);
  EXPECT_FALSE(victimAlive);
  EXPECT_FALSE(victimCalled);
  // Ticks every 0.1 s in 20 frames of 0.025 s make five, so removing its neighbours cost the
  // killer none.
  EXPECT_EQ(killer->ticks, 5);
}

TEST(Tick, ReplacingTheSceneStopsTheOldScenesTicksAndReleasesIt) {
  SceneStage stage;
  WeakRef<Node> oldLayer(stage.layer);
  TickNode* node = stage.addTicker();
  TickNode* fresh = nullptr;
  node->onTick = [&](TickNode* self) {
    // The second tick falls in the eighth frame, which is why the old layer must be alive after 8
    // frames and gone after 9.
    if (self->ticks != 2) return;
    Layer* next = stage.runNewScene();
    fresh = stage.addTicker(next);
    fresh->schedule(0.1f);
  };
  node->schedule(0.1f);
  stage.frames(8);
  ASSERT_TRUE(oldLayer);
  stage.frames(1);
  EXPECT_FALSE(oldLayer);
  stage.frames(39);
  // The new node was scheduled in the eighth frame, and the 40 frames since then are 1 s, or ten
  // ticks.
  EXPECT_EQ(fresh->ticks, 10);
}

TEST(TouchHandler, RemovingItsNodeAndReplacingTheSceneIsSafe) {
  SceneStage stage;
  WeakRef<Node> oldLayer(stage.layer);
  TickNode* button = stage.addTicker();
  WeakRef<Node> buttonAlive(button);
  bool ended = false;
  auto listener = TouchOneByOneListener::create();
  // Returning true claims the touch, so its end would normally come to this listener; here the
  // node it belongs to is already gone.
  listener->onTouchBegan = [&](Touch*) {
    button->removeFromParent();
    stage.runNewScene();
    return true;
  };
  listener->onTouchEnded = [&](Touch*) { ended = true; };
  stage.engine.input().addListener(listener, button);
  stage.frames(1);
  stage.engine.director().touch(TouchPhase::Began, 1, {10, 10});
  // The button is released as soon as the touch has been handled, without a frame; the old layer
  // needs one for the scene change.
  EXPECT_FALSE(buttonAlive);
  stage.frames(1);
  stage.engine.director().touch(TouchPhase::Ended, 1, {10, 10});
  EXPECT_FALSE(oldLayer);
  EXPECT_FALSE(ended);
}

TEST(ActionCallback, CanStartActionsOnItsNodeAndOnNewNodes) {
  SceneStage stage;
  Node* node = stage.addTicker();
  Node* added = nullptr;
  node->runAction(Sequence::create({DelayTime::create(0.05f), CallFuncN::create([&](Node* n) {
                                      // Both the node being stepped and a node made during the
                                      // step get new actions, and both actions must run to their
                                      // end.
                                      n->runAction(MoveBy::create(0.05f, {20, 0}));
                                      added = stage.addTicker();
                                      added->runAction(RotateBy::create(0.05f, 90));
                                    })}));
  stage.frames(3);
  ASSERT_NE(added, nullptr);
  stage.frames(3);
  EXPECT_FLOAT_EQ(node->position().x, 20);
  EXPECT_FLOAT_EQ(added->rotation(), 90);
}

TEST(Node, RemovedOrReleasedWhileBlinkingIsSafeAndRemovalRestoresVisibility) {
  SceneStage stage;
  {
    // This reference keeps the node alive after its removal, so its visibility can still be
    // checked.
    RefPtr<Node> loose = Node::create();
    loose->runAction(RepeatForever::create(Blink::create(1.0f, 2)));
    stage.layer->addChild(loose.get());
    stage.frames(3);
    loose->removeFromParent();
    // Blinking may have hidden the node at this moment; removal has to make it visible again.
    EXPECT_TRUE(loose->isVisible());
  }
  RefPtr<Node> dropped = Node::create();
  dropped->runAction(Blink::create(1.0f, 2));
  // The node never had a parent, so this drops the test's only reference while its action is
  // unfinished; the frames that follow must not touch the dead node.
  dropped = nullptr;
  stage.frames(50);
  EXPECT_EQ(stage.layer->children().size(), 0u);
}

}  // namespace
