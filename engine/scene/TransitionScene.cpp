/*
 * Shows one of two scenes while advance() moves progress() from 0 to 1. Neither scene is a child
 * node: this class enters the incoming one, exits the outgoing one and visits them directly.
 * begin() supplies the outgoing scene; without it the incoming one is drawn from the start.
 */
#include "engine/scene/TransitionScene.h"

namespace engine {

TransitionScene::TransitionScene(float duration, const RefPtr<Scene>& incoming)
    : incoming_(incoming), duration_(duration) {}

RefPtr<TransitionScene> TransitionScene::create(float duration, const RefPtr<Scene>& incoming) {
  if (!incoming) return nullptr;
  return RefPtr<TransitionScene>(new TransitionScene(duration, incoming));
}

void TransitionScene::begin(const RefPtr<Scene>& outgoing) {
  outgoing_ = outgoing;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  if (!incoming_->isRunning()) incoming_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  // The incoming scene is not exited here, so it is still running once the transition has left.
  if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t) {
  drawTransition(renderer, parentToWindow, progress());
}

void TransitionScene::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  drawScene(t < 0.5f && outgoing_ ? outgoing_.get() : incoming_.get(), renderer, toWindow);
}

void TransitionScene::drawScene(Scene* scene, Renderer& renderer, const AffineTransform& toWindow) {
  if (scene) scene->visit(renderer, toWindow, 255);
}

}  // namespace engine
