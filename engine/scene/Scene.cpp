/*
 * Makes scenes and layers as nodes anchored at (0, 0) that take the window size, from the current
 * runtime or a fallback, once at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
Size windowSize() {
  SceneRuntime* rt = SceneRuntime::current();
  return rt ? rt->windowSize : Size{800, 480};
}
}  // namespace

Scene::Scene() {
  setAnchorPoint({0, 0});
  setContentSize(windowSize());
}

RefPtr<Scene> Scene::create() {
  return RefPtr<Scene>(new Scene());
}

Layer::Layer() {
  setAnchorPoint({0, 0});
  setContentSize(windowSize());
}

bool Layer::init() {
  return true;
}

RefPtr<Layer> Layer::create() {
  RefPtr<Layer> layer(new Layer());
  // When init() reports failure the caller gets null and the new layer is released here.
  return layer->init() ? layer : nullptr;
}

}  // namespace engine
