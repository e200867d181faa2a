#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

// The outgoing screen fades to black, then the incoming one fades up from black.
class FadeTransition : public TransitionScene {
 public:
  static RefPtr<FadeTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  using TransitionScene::TransitionScene;
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;
};

}  // namespace engine
