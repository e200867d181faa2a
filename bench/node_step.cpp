// Frame cost of the action runtime: 10,000 nodes, each running the kinds of forever-actions the
// screens keep going (pulses, sways, spins, blinks), stepped at the app's 0.025 s frame interval.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// The remainder picks the kind, so callers passing 0, 1, 2 and so on get an even mix: 10,000 nodes
// give 2,500 of each. The two-step kinds pair an action with its reverse so that a loop ends back
// where it began.
RefPtr<Action> foreverAction(int kind) {
  switch (kind % 4) {
    case 0: {
      auto grow = ScaleBy::create(0.6f, 1.1f);
      return RepeatForever::create(Sequence::create({grow, grow->reverse()}));
    }
    case 1: {
      auto sway = MoveBy::create(2.0f, {-50, 0});
      return RepeatForever::create(Sequence::create({sway, sway->reverse()}));
    }
    case 2:
      return RepeatForever::create(RotateBy::create(0.9f, 180));
    default:
      return RepeatForever::create(Blink::create(1.0f, 2));
  }
}

void stepNodesWithActions(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  EngineOptions options;
  options.dataDir = "/tmp/tintaroo-bench";
  Engine engine(options);
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Layer> layer = Layer::create();
  scene->addChild(layer.get());
  for (int i = 0; i < nodes; ++i) {
    RefPtr<Node> node = Node::create();
    node->setContentSize({64, 64});
    // Positions wrap at 800 and 480, so node 801 lands at (1, 321).
    node->setPosition(static_cast<float>(i % 800), static_cast<float>(i % 480));
    layer->addChild(node.get());
    node->runAction(foreverAction(i));
  }
  engine.director().runWithScene(scene);
  // One frame runs before the clock starts, which keeps the scene's first step out of the figure.
  engine.frame(0.025f);

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine.frame(0.025f);
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  // The clock spans the whole loop, so the total is divided by frames times nodes: 1 ms a frame
  // over 10,000 nodes reads as 100 ns.
  state.counters["ns_per_node_frame"] = ns / (static_cast<double>(state.iterations()) * nodes);
  state.SetItemsProcessed(state.iterations() * nodes);
}

BENCHMARK(stepNodesWithActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
