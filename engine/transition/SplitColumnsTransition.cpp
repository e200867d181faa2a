/*
 * Captures one scene per frame and draws it as columns sliding apart vertically; the outgoing
 * scene leaves in the first half and the incoming one gathers in the second.
 */
#include "engine/transition/SplitColumnsTransition.h"

namespace engine {

namespace {
constexpr int kColumns = 3;
}

RefPtr<SplitColumnsTransition> SplitColumnsTransition::create(float duration, const RefPtr<Scene>& scene) {
  if (!scene) return nullptr;
  return RefPtr<SplitColumnsTransition>(new SplitColumnsTransition(duration, scene));
}

void SplitColumnsTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  const bool first = t < 0.5f;
  Scene* shown = first ? outgoing() : incoming();
  const Size size = contentSize();
  Texture* picture = capture_.capture(renderer, shown, size);
  if (!picture) {
    // Without a captured picture the scene is drawn whole, so the change still happens at half
    // time.
    drawScene(shown, renderer, toWindow);
    return;
  }
  // How far the columns are out of place: 0 when whole, 1 when gone.
  const float away = first ? t * 2 : (1 - t) * 2;
  const float cw = size.width / kColumns;
  for (int c = 0; c < kColumns; ++c) {
    // Neighbours move in opposite directions. With height 480 and t = 0.25, away is 0.5, so
    // columns 0 and 2 sit at 240 and column 1 at -240.
    const float dy = (c % 2 ? -1.0f : 1.0f) * size.height * away;
    const Rect source{c * cw, 0, cw, size.height};
    drawPiece(renderer, toWindow, picture, source, {source.minX(), dy, cw, size.height});
  }
}

}  // namespace engine
