/*
 * Draws two zooming transitions straight from the live scenes, without a capture. Each frame is
 * worked out from t alone, so no state is kept between frames.
 */
#include "engine/transition/ZoomTransitions.h"

#include <cmath>
#include <numbers>

#include "engine/transition/SceneCapture.h"

namespace engine {

RefPtr<RotateZoomTransition> RotateZoomTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<RotateZoomTransition>(new RotateZoomTransition(duration, scene));
}

RefPtr<JumpZoomTransition> JumpZoomTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<JumpZoomTransition>(new JumpZoomTransition(duration, scene));
}

void RotateZoomTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  const bool first = t < 0.5f;
  // Distance from full size: 0 at both ends of the run, 1 in the middle. At t = 0.25 the old
  // screen is at half size after 360 degrees; at t = 0.75 the new one is there.
  const float away = first ? t * 2 : (1 - t) * 2;
  const float k = 1 - away;
  // At t = 0.5 the scale is zero and neither screen is drawn.
  if (k <= 0) return;
  const Vec2 centre{contentSize().width / 2, contentSize().height / 2};
  drawScene(first ? outgoing() : incoming(), renderer, toWindow * aboutPoint(centre, k, k, 720 * away));
}

void JumpZoomTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  const float w = contentSize().width, h = contentSize().height;
  const Vec2 centre{w / 2, h / 2};
  const float third = 1.0f / 3;
  // Thirds: the old screen shrinks; both jump (old out to the left, new in from the right); the new
  // one grows.
  const float shrink = std::clamp(t / third, 0.0f, 1.0f);
  const float jump = std::clamp((t - third) / third, 0.0f, 1.0f);
  const float grow = std::clamp((t - 2 * third) / third, 0.0f, 1.0f);
  // Two hops per jump: the height peaks at h / 4 when jump is 0.25 and 0.75, and is 0 at 0, 0.5
  // and 1.
  const float hop = h / 4 * std::abs(std::sin(jump * 2 * static_cast<float>(std::numbers::pi)));
  if (t < 2 * third) {
    const float k = 1 - 0.5f * shrink;
    // The scaling is applied before the shift, so the shift stays a full window width at half
    // size. At t = 0.5 the old screen is at -w / 2 and the new one at w / 2.
    drawScene(outgoing(), renderer, toWindow * translation(-w * jump, hop) * aboutPoint(centre, k, k));
  }
  if (t >= third) {
    const float k = 0.5f + 0.5f * grow;
    drawScene(incoming(), renderer, toWindow * translation(w * (1 - jump), hop) * aboutPoint(centre, k, k));
  }
}

}  // namespace engine
