/*
 * Drives one-by-one touch listeners through a real Engine and checks who hears which phase, and in
 * what order. The fixture runs a small scene and steps one frame; each test then attaches
 * listeners with listen(), sends phases with touch() and compares the shared log with an exact
 * sequence. Whether a listener hears later phases depends on what its began handler returned.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/input/EventListener.h"

using namespace engine;

namespace {

// A scene of three nodes stacked in drawing order: back (z -1), the layer itself, front (z 1),
// each with a one-by-one listener that records what it hears.
class TouchDispatch : public ::testing::Test {
 protected:
  TouchDispatch() {
    EngineOptions o;
    // The process id keeps apart the data directories of test programs running at the same time.
    // The destructor builds the same path again, so the two expressions must stay equal.
    o.dataDir = (std::filesystem::temp_directory_path() / ("touch-" + std::to_string(::getpid()))).string();
    engine = std::make_unique<Engine>(o);
    scene = Scene::create();
    layer = Layer::create();
    scene->addChild(layer.get());
    back = Node::create();
    front = Node::create();
    layer->addChild(back.get(), -1);
    layer->addChild(front.get(), 1);
    engine->director().runWithScene(scene);
    engine->frame(0.025f);
  }
  ~TouchDispatch() override {
    // The engine goes first, so that it no longer uses the directory when that is deleted.
    engine.reset();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("touch-" + std::to_string(::getpid())));
  }

  // The claim value is what the began handler returns. The handlers write into the fixture's log
  // through this. No cancel handler is set, so a cancelled touch would leave no entry.
  RefPtr<TouchOneByOneListener> listen(Node* node, const std::string& name, bool claim, bool swallow) {
    auto l = TouchOneByOneListener::create();
    l->swallowTouches = swallow;
    l->onTouchBegan = [this, name, claim](Touch*) {
      heard.push_back(name + " began");
      return claim;
    };
    l->onTouchMoved = [this, name](Touch*) { heard.push_back(name + " moved"); };
    l->onTouchEnded = [this, name](Touch*) { heard.push_back(name + " ended"); };
    engine->input().addListener(l, node);
    return l;
  }
  // Same id and same point each time, so successive calls are phases of one finger's touch.
  void touch(TouchPhase phase) { engine->director().touch(phase, 0, {10, 10}); }

  std::unique_ptr<Engine> engine;
  RefPtr<Scene> scene;
  RefPtr<Layer> layer;
  RefPtr<Node> back, front;
  std::vector<std::string> heard;
};

TEST_F(TouchDispatch, FrontMostHearsFirstAndOnlyClaimersHearTheRest) {
  // Added from back to front, so the expected order cannot come from the order of adding. The
  // layer returns false from began and is therefore missing from moved and ended.
  listen(back.get(), "back", true, false);
  listen(layer.get(), "layer", false, false);
  listen(front.get(), "front", true, false);
  touch(TouchPhase::Began);
  touch(TouchPhase::Moved);
  touch(TouchPhase::Ended);
  EXPECT_EQ(heard, (std::vector<std::string>{"front began", "layer began", "back began", "front moved", "back moved",
                                             "front ended", "back ended"}));
}

TEST_F(TouchDispatch, ASwallowedTouchReachesNoListenerBehind) {
  // The layer would claim the touch too, so its silence is due to the swallowing in front of it.
  listen(layer.get(), "layer", true, false);
  listen(front.get(), "front", true, true);
  touch(TouchPhase::Began);
  touch(TouchPhase::Ended);
  EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front ended"}));
}

TEST_F(TouchDispatch, AListenerGoesWithItsNode) {
  listen(front.get(), "front", true, false);
  listen(layer.get(), "layer", true, false);
  touch(TouchPhase::Began);
  front->removeFromParent();
  // The parent's reference went with the line above and this drops the fixture's, all between
  // began and ended.
  front = nullptr;
  touch(TouchPhase::Ended);
  EXPECT_EQ(heard, (std::vector<std::string>{"front began", "layer began", "layer ended"}));
}

TEST_F(TouchDispatch, ATouchThatBeganBeforeAReplacementNeverReachesTheNewScreen) {
  listen(layer.get(), "old", true, false);
  touch(TouchPhase::Began);
  RefPtr<Scene> next = Scene::create();
  RefPtr<Layer> nextLayer = Layer::create();
  next->addChild(nextLayer.get());
  // This listener would claim a touch if it were offered one, but an ended without its own began
  // must not reach it.
  listen(nextLayer.get(), "new", true, false);
  engine->director().replaceScene(next);
  engine->frame(0.025f);
  touch(TouchPhase::Ended);
  EXPECT_EQ(heard, (std::vector<std::string>{"old began"}));
}

TEST_F(TouchDispatch, NothingIsHeardWhileTheFrameLoopIsStopped) {
  listen(layer.get(), "layer", true, false);
  engine->director().stopAnimation();
  // This began is lost while stopped, so the ended sent after the restart finds no listener that
  // claimed the touch.
  touch(TouchPhase::Began);
  engine->director().startAnimation();
  touch(TouchPhase::Ended);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
