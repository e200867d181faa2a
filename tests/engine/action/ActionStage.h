#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// A headless engine running one scene with one layer; frames are 0.025 s, the app's interval.
struct ActionStage {
  static constexpr float kFrame = 0.025f;

  ActionStage() : engine(options()) {
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Layer> root = Layer::create();
    scene->addChild(root.get());
    layer = root.get();
    engine.director().runWithScene(scene);
  }

  static EngineOptions options() {
    EngineOptions o;
    o.dataDir = ::testing::TempDir() + "tintaroo-action-tests";
    return o;
  }

  // A plain node on the layer at `position`.
  Node* addNode(Vec2 position = {}) {
    RefPtr<Node> n = Node::create();
    n->setContentSize({40, 40});
    n->setPosition(position);
    layer->addChild(n.get());
    return n.get();
  }

  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }

  Engine engine;
  Layer* layer = nullptr;
};

}  // namespace engine::testing
