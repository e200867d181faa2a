#pragma once

#include "engine/scene/TransitionScene.h"
#include "engine/transition/SceneCapture.h"

namespace engine {

// The outgoing screen splits into columns that slide out, alternately up and down; then the
// incoming screen's columns slide in the same way.
class SplitColumnsTransition : public TransitionScene {
 public:
  static RefPtr<SplitColumnsTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  using TransitionScene::TransitionScene;
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;

 private:
  SceneCapture capture_;
};

}  // namespace engine
