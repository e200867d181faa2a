#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// A node that counts its ticks and can be told what to do in one.
class TickNode : public Node {
 public:
  static RefPtr<TickNode> create() { return RefPtr<TickNode>(new TickNode()); }
  void update(float dt) override {
    ++ticks;
    lastDt = dt;
    if (onTick) onTick(this);
  }
  int ticks = 0;
  float lastDt = 0;
  std::function<void(TickNode*)> onTick;
};

// A headless engine running one scene with one layer; frames are 0.025 s, the app's interval.
struct SceneStage {
  static constexpr float kFrame = 0.025f;

  SceneStage() : engine(options()) { layer = runNewScene(true); }

  static EngineOptions options() {
    EngineOptions o;
    o.dataDir = ::testing::TempDir() + "tintaroo-scene-tests";
    return o;
  }

  // Builds a scene with one layer; runs it at once the first time, else asks for a replacement.
  Layer* runNewScene(bool first = false) {
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Layer> root = Layer::create();
    scene->addChild(root.get());
    if (first)
      engine.director().runWithScene(scene);
    else
      engine.director().replaceScene(scene);
    return root.get();
  }

  TickNode* addTicker(Node* parent = nullptr) {
    RefPtr<TickNode> n = TickNode::create();
    (parent ? parent : layer)->addChild(n.get());
    return n.get();
  }

  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }

  Engine engine;
  Layer* layer = nullptr;
};

}  // namespace engine::testing
