#pragma once

#include <new>

#include "engine/scene/Scene.h"

// Two-phase creation of a screen layer: construct, run the set-up, and give null on failure.
template <class T>
engine::RefPtr<T> createSenceLayer() {
  engine::RefPtr<T> layer(new (std::nothrow) T());
  if (!layer || !layer->init()) return nullptr;
  return layer;
}

// A plain scene holding one new screen layer (nothing when the set-up fails).
template <class T>
engine::RefPtr<engine::Scene> sceneWithLayer() {
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  if (engine::RefPtr<T> layer = createSenceLayer<T>()) scene->addChild(layer.get());
  return scene;
}
