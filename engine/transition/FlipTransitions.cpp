/*
 * Draws one scene per frame, squeezed along one axis about the centre, and swaps scenes at half
 * time when the width or height is zero.
 */
#include "engine/transition/FlipTransitions.h"

#include <cmath>
#include <numbers>

#include "engine/transition/SceneCapture.h"

namespace engine {

RefPtr<FlipXTransition> FlipXTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<FlipXTransition>(new FlipXTransition(duration, scene));
}

RefPtr<FlipYTransition> FlipYTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<FlipYTransition>(new FlipYTransition(duration, scene));
}

void FlipTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  // Goes 1, 0, 1 as t goes 0, 0.5, 1, so the swap is hidden; the absolute value keeps the second
  // half from appearing mirrored.
  const float k = std::abs(std::cos(t * static_cast<float>(std::numbers::pi)));
  const Vec2 centre{contentSize().width / 2, contentSize().height / 2};
  const AffineTransform squeeze = aboutVertical_ ? aboutPoint(centre, k, 1) : aboutPoint(centre, 1, k);
  drawScene(t < 0.5f ? outgoing() : incoming(), renderer, toWindow * squeeze);
}

}  // namespace engine
