#include "common/Navigation.h"

#include "engine/core/Engine.h"
#include "engine/scene/TransitionScene.h"

void replaceSence(const engine::RefPtr<engine::Scene>& scene, SenceTransition transition, float duration) {
  if (!scene) return;
  engine::Director& director = engine::current().director();
  if (transition == SenceTransition::None) {
    director.replaceScene(scene);
    return;
  }
  director.replaceScene(engine::TransitionScene::create(duration, scene));
}
