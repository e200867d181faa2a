/*
 * Checks node geometry and tree behaviour through the scene API: bounding boxes in the parent's
 * space, conversion to world space and back, sibling order, and what removal does to actions and
 * ticks. Each test builds its own Engine before it creates nodes. The tests hold nodes in RefPtr
 * and pass raw pointers to addChild.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

struct BoxCase {
  const char* name;
  Vec2 anchor;
  float sx, sy, rotation;
  Rect expected;
};

class NodeBoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(NodeBoundingBox, FollowsAnchorScaleAndRotation) {
  Engine e(EngineOptions{});
  const BoxCase& c = GetParam();
  RefPtr<Node> n = Node::create();
  n->setContentSize({100, 50});
  n->setPosition(200, 100);
  n->setAnchorPoint(c.anchor);
  n->setScale(c.sx, c.sy);
  n->setRotation(c.rotation);
  Rect box = n->boundingBox();
  EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3);
  EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3);
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// With the anchor at a corner the box is not centred on the position. In quarterTurnOffAnchor the
// 100 by 50 node turns clockwise about (200, 100), so its width points down: x runs from 200 to
// 250 and y from 0 to 100.
INSTANTIATE_TEST_SUITE_P(Cases, NodeBoundingBox,
                         ::testing::Values(BoxCase{"centre", {0.5f, 0.5f}, 1, 1, 0, {150, 75, 100, 50}},
                                           BoxCase{"bottomLeft", {0, 0}, 1, 1, 0, {200, 100, 100, 50}},
                                           BoxCase{"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 87.5f, 200, 25}},
                                           BoxCase{"anchorScaled", {0, 0.5f}, 2, 2, 0, {200, 50, 200, 100}},
                                           BoxCase{"quarterTurn", {0.5f, 0.5f}, 1, 1, 90, {175, 50, 50, 100}},
                                           BoxCase{"quarterTurnOffAnchor", {0, 0}, 1, 1, 90, {200, 0, 50, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NodeTransform, WorldAndNodeSpaceRoundTripThroughParents) {
  Engine e(EngineOptions{});
  RefPtr<Node> parent = Node::create();
  parent->setContentSize({800, 480});
  parent->setAnchorPoint({0.5f, 0.5f});
  parent->setPosition(400, 240);
  parent->setScale(0.5f);
  RefPtr<Node> child = Node::create();
  child->setContentSize({10, 10});
  child->setPosition(400, 240);
  parent->addChild(child.get());
  // The child's anchor is not set, so the expected point relies on a fresh node being anchored at
  // its centre. Then (5, 5) lies at the parent's centre, which half scale leaves at (400, 240). A
  // corner anchor would give x = 402.5.
  Vec2 world = child->convertToWorldSpace({5, 5});
  EXPECT_NEAR(world.x, 400, 1e-3);
  EXPECT_NEAR(world.y, 240, 1e-3);
  Vec2 back = child->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 5, 1e-3);
  EXPECT_NEAR(back.y, 5, 1e-3);
}

TEST(NodeTree, EqualZKeepsInsertionOrderAndZSorts) {
  Engine e(EngineOptions{});
  RefPtr<Node> root = Node::create();
  RefPtr<Node> a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
  root->addChild(a.get(), 1);
  root->addChild(b.get(), 0);
  root->addChild(c.get(), 1);
  root->addChild(d.get(), -1);
  std::vector<Node*> order = root->sortedChildren();
  EXPECT_EQ(order, (std::vector<Node*>{d.get(), b.get(), a.get(), c.get()}));
  // Moves the node past its former equal, so a stale order would still end in c.
  a->setLocalZOrder(2);
  order = root->sortedChildren();
  EXPECT_EQ(order.back(), a.get());
}

}  // namespace

#include "engine/action/Actions.h"

namespace {

TEST(NodeTree, RemovingANodeStopsTheActionsAndTicksOfItsWholeSubtree) {
  Engine e(EngineOptions{});
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Node> panel = Node::create();
  RefPtr<Node> child = Node::create();
  scene->addChild(panel.get());
  panel->addChild(child.get());
  e.director().runWithScene(scene);
  int ticks = 0;
  child->schedule("count", 0.1f, [&](float) { ++ticks; });
  child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  e.frame(0.1f);
  panel->removeFromParent();
  // Asked of the child, not of the removed panel, to show that removal reaches descendants.
  EXPECT_EQ(child->numberOfRunningActions(), 0u);
  scene->addChild(panel.get());
  // Read after the panel is back, so any later increase must come from a schedule that survived
  // removal.
  const int before = ticks;
  for (int i = 0; i < 10; ++i) e.frame(0.1f);
  EXPECT_EQ(ticks, before) << "a tick of a removed subtree does not come back with it";
}

}  // namespace
