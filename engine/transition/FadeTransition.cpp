/*
 * Draws one scene per frame and lays a black quad over it, swapping scenes at the halfway point
 * where the quad is opaque.
 */
#include "engine/transition/FadeTransition.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<FadeTransition> FadeTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<FadeTransition>(new FadeTransition(duration, scene));
}

void FadeTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  const bool first = t < 0.5f;
  drawScene(first ? outgoing() : incoming(), renderer, toWindow);
  // At t = 0.25 and again at 0.75 this is 0.5, which rounds to alpha 128 below.
  const float dark = first ? t * 2 : (1 - t) * 2;
  Quad q;
  q.dest = {0, 0, contentSize().width, contentSize().height};
  q.toWindow = toWindow;
  q.color = {0, 0, 0, static_cast<uint8_t>(std::clamp(dark, 0.0f, 1.0f) * 255 + 0.5f)};
  renderer.drawQuad(q);
}

}  // namespace engine
