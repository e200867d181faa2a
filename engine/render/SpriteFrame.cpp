/*
 * Builds frames through create(), which cuts the rectangle to the texture before the constructor
 * stores it.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {}

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect, std::string name) {
  if (!texture) return nullptr;
  const float w = static_cast<float>(texture->pixelsWide()), h = static_cast<float>(texture->pixelsHigh());
  Rect r = rect;
  if (r.size.width <= 0 || r.size.height <= 0) r = {0, 0, w, h};
  const float x0 = std::clamp(r.minX(), 0.0f, w), y0 = std::clamp(r.minY(), 0.0f, h);
  // Clamping from x0 and y0 keeps sizes from going negative: on a texture 100 wide, x 90 with
  // width 30 becomes width 10.
  const float x1 = std::clamp(r.maxX(), x0, w), y1 = std::clamp(r.maxY(), y0, h);
  if (name.empty()) name = texture->key();
  return RefPtr<SpriteFrame>(new SpriteFrame(texture, {x0, y0, x1 - x0, y1 - y0}, std::move(name)));
}

}  // namespace engine
