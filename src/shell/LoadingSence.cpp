#include "shell/LoadingSence.h"

engine::RefPtr<engine::Scene> LoadingSence::createScene() {
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  if (engine::RefPtr<LoadingSence> layer = create()) scene->addChild(layer.get());
  return scene;
}

engine::RefPtr<LoadingSence> LoadingSence::create() {
  engine::RefPtr<LoadingSence> layer(new LoadingSence());
  return layer->init() ? layer : nullptr;
}

bool LoadingSence::init() { return engine::Layer::init(); }
