#pragma once

#include "engine/scene/TransitionScene.h"
#include "engine/transition/SceneCapture.h"

namespace engine {

// A page turn. Forwards, the outgoing screen is a page turned over from its right edge to the
// left, uncovering the incoming screen; backwards, the incoming screen is a page turned back
// over the outgoing one, from the left.
class PageTurnTransition : public TransitionScene {
 public:
  static RefPtr<PageTurnTransition> create(float duration, const RefPtr<Scene>& scene, bool backwards);

 protected:
  PageTurnTransition(float duration, const RefPtr<Scene>& scene, bool backwards)
      : TransitionScene(duration, scene), backwards_(backwards) {}
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;

 private:
  // `page` turned over by `turned` (0 flat, 1 gone) on top of `under`.
  void drawTurn(Renderer& renderer, const AffineTransform& toWindow, Scene* page, Scene* under, float turned);
  bool backwards_;
  SceneCapture capture_;
};

}  // namespace engine
