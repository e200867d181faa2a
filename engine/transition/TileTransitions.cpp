/*
 * Draws one frame of a tile transition: the outgoing screen is captured to a texture, the incoming
 * screen is drawn whole, and what remains of each tile goes on top. The subclass's delayOf alone
 * decides the order in which tiles shrink.
 */
#include "engine/transition/TileTransitions.h"

#include <cmath>

namespace engine {

namespace {
constexpr int kColumns = 16;
constexpr int kRows = 12;
}  // namespace

RefPtr<FadeDownTransition> FadeDownTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<FadeDownTransition>(new FadeDownTransition(duration, scene));
}

RefPtr<FadeTopRightTransition> FadeTopRightTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<FadeTopRightTransition>(new FadeTopRightTransition(duration, scene));
}

void TileTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  const Size size = contentSize();
  Texture* old = capture_.capture(renderer, outgoing(), size);
  drawScene(incoming(), renderer, toWindow);
  // With no capture there is nothing to cut into tiles, so the incoming screen stands alone.
  if (!old) return;
  const float tw = size.width / kColumns, th = size.height / kRows;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // With delay 1 - fy, at t = 0.5 the top row (fy = 0.958) has shrunk by 0.958, the bottom row
      // by only 0.042.
      const float fx = (c + 0.5f) / kColumns, fy = (r + 0.5f) / kRows;
      // A tile starts shrinking at half its delay and is gone at the end of its half of the run.
      const float shrink = std::clamp(t * 2 - delayOf(fx, fy), 0.0f, 1.0f);
      if (shrink >= 1) continue;
      const Rect source{c * tw, r * th, tw, th};
      const float k = 1 - shrink;
      // Shrinks about the tile's own centre, so gaps open evenly on all sides.
      const Rect dest{source.midX() - tw * k / 2, source.midY() - th * k / 2, tw * k, th * k};
      drawPiece(renderer, toWindow, old, source, dest);
    }
}

}  // namespace engine
