#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

// The outgoing screen spins twice while shrinking to nothing, then the incoming one spins in
// while growing, over black.
class RotateZoomTransition : public TransitionScene {
 public:
  static RefPtr<RotateZoomTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  using TransitionScene::TransitionScene;
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;
};

// The outgoing screen shrinks to half and jumps out to the left while the incoming one jumps in
// from the right at half size, then grows to fill the window, over black.
class JumpZoomTransition : public TransitionScene {
 public:
  static RefPtr<JumpZoomTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  using TransitionScene::TransitionScene;
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;
};

}  // namespace engine
