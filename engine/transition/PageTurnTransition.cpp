#include "engine/transition/PageTurnTransition.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kStrips = 24;
}

RefPtr<PageTurnTransition> PageTurnTransition::create(float duration, const RefPtr<Scene>& scene, bool backwards) {
  if (!scene) return nullptr;
  return RefPtr<PageTurnTransition>(new PageTurnTransition(duration, scene, backwards));
}

void PageTurnTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  if (backwards_)
    drawTurn(renderer, toWindow, incoming(), outgoing(), 1 - t);
  else
    drawTurn(renderer, toWindow, outgoing(), incoming(), t);
}

void PageTurnTransition::drawTurn(Renderer& renderer, const AffineTransform& toWindow, Scene* page, Scene* under,
                                  float turned) {
  const Size size = contentSize();
  Texture* picture = capture_.capture(renderer, page, size);
  drawScene(under, renderer, toWindow);
  if (!picture) {
    if (turned < 0.5f) drawScene(page, renderer, toWindow);
    return;
  }
  const float w = size.width, h = size.height;
  // The fold runs from the right edge (flat page) to beyond the left edge (page gone); left of it
  // the page lies flat, and the part past the fold is folded back over, mirrored and shaded.
  const float fold = w * (1 - turned);
  if (fold > 0) drawPiece(renderer, toWindow, picture, {0, 0, fold, h}, {0, 0, fold, h});
  const float flap = std::min(w - fold, fold);
  const float sw = flap / kStrips;
  for (int i = 0; i < kStrips && sw > 0; ++i) {
    // Strip i of the turned part lies i strips past the fold and shows mirrored i strips before it.
    const float srcX = fold + i * sw;
    const float shade = 0.55f + 0.4f * (static_cast<float>(i) / kStrips);
    const auto g = static_cast<uint8_t>(255 * shade);
    Quad q;
    q.texture = picture;
    q.source = {srcX, 0, sw, h};
    // Mirror horizontally: x' = 2 * fold - x.
    q.dest = {0, 0, sw, h};
    q.toWindow = toWindow * AffineTransform{-1, 0, 0, 1, fold - i * sw, 0};
    q.color = {g, g, g, 255};
    q.blend = BlendMode::Premultiplied;
    renderer.drawQuad(q);
  }
}

}  // namespace engine
