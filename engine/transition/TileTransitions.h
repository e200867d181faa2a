#pragma once

#include "engine/scene/TransitionScene.h"
#include "engine/transition/SceneCapture.h"

namespace engine {

// The outgoing screen breaks into tiles that shrink away in a wave, showing the incoming screen
// beneath. The wave's order is the subclass's: each tile has a delay in [0, 1].
class TileTransition : public TransitionScene {
 protected:
  TileTransition(float duration, const RefPtr<Scene>& scene) : TransitionScene(duration, scene) {}
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;
  // The tile's place in the wave, from its centre as fractions of the window (y up).
  virtual float delayOf(float fx, float fy) const = 0;

 private:
  SceneCapture capture_;
};

// Tiles go from the top row down.
class FadeDownTransition : public TileTransition {
 public:
  static RefPtr<FadeDownTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  using TileTransition::TileTransition;
  float delayOf(float, float fy) const override { return 1 - fy; }
};

// Tiles go from the bottom-left corner toward the top right.
class FadeTopRightTransition : public TileTransition {
 public:
  static RefPtr<FadeTopRightTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  using TileTransition::TileTransition;
  float delayOf(float fx, float fy) const override { return (fx + fy) / 2; }
};

}  // namespace engine
