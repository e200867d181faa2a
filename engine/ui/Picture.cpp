/*
 * Draws one sprite's texture region straight through the renderer, so a widget can show it without
 * a child node. Loading makes the sprite, and sizing and drawing read its texture region afresh on
 * each call. Both drawing methods fill in a quad with source and destination rectangles, the blend
 * mode following from whether the texture is premultiplied. Without a texture they draw nothing.
 */
#include "engine/ui/Picture.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

// These four are defined here, where Sprite is a complete type; the header only forward-declares
// it.
Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;

void Picture::load(const std::string& name) {
  name_ = name;
  sprite_ = name.empty() ? nullptr : Sprite::create(name);
}

bool Picture::empty() const {
  return !sprite_ || !sprite_->texture();
}

Size Picture::size() const {
  return empty() ? Size{} : sprite_->textureRect().size;
}

void Picture::prepareToShow() const {
  if (sprite_) sprite_->prepareToShow();
}

void Picture::draw(Renderer& renderer, const AffineTransform& toWindow, const Rect& dest, Color4B color,
                   bool nineSlice) const {
  if (empty() || dest.size.width <= 0 || dest.size.height <= 0) return;
  const Rect src = sprite_->textureRect();
  Quad quad;
  quad.texture = sprite_->texture();
  quad.toWindow = toWindow;
  quad.color = color;
  quad.blend = quad.texture->premultiplied() ? BlendMode::Premultiplied : BlendMode::Alpha;
  // At its own size a nine-slice would look the same as the plain picture, so one quad does.
  if (!nineSlice || (dest.size == src.size)) {
    quad.source = src;
    quad.dest = dest;
    renderer.drawQuad(quad);
    return;
  }
  // Columns and rows of the source (y down, from the picture's top) and of the destination (y up).
  const float sw[3] = {src.size.width / 3, src.size.width / 3, src.size.width / 3};
  const float sh[3] = {src.size.height / 3, src.size.height / 3, src.size.height / 3};
  // Corners shrink when the box is too small for two of them. A 30x30 picture over 100x16 gets
  // corners 10 wide and 8 high, columns of 10, 80, 10 and rows of 8, 0, 8.
  const float cornerW = std::min(sw[0], dest.size.width / 2), cornerH = std::min(sh[0], dest.size.height / 2);
  const float dw[3] = {cornerW, dest.size.width - 2 * cornerW, cornerW};
  const float dh[3] = {cornerH, dest.size.height - 2 * cornerH, cornerH};
  float sy = src.minY();
  float dy = dest.maxY();
  for (int row = 0; row < 3; ++row) {
    float sx = src.minX();
    float dx = dest.minX();
    // The source is walked downwards and the destination from its top edge down, so dy must drop
    // by the row's height before the row is drawn.
    dy -= dh[row];
    for (int col = 0; col < 3; ++col) {
      quad.source = {sx, sy, sw[col], sh[row]};
      quad.dest = {dx, dy, dw[col], dh[row]};
      // Skips a middle strip that the corners have squeezed to nothing; sx and dx must still
      // advance.
      if (dw[col] > 0 && dh[row] > 0) renderer.drawQuad(quad);
      sx += sw[col];
      dx += dw[col];
    }
    sy += sh[row];
  }
}

void Picture::drawLeftPart(Renderer& renderer, const AffineTransform& toWindow, const Rect& dest, float fraction,
                           Color4B color) const {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (empty() || fraction <= 0) return;
  const Rect src = sprite_->textureRect();
  Quad quad;
  quad.texture = sprite_->texture();
  quad.toWindow = toWindow;
  quad.color = color;
  quad.blend = quad.texture->premultiplied() ? BlendMode::Premultiplied : BlendMode::Alpha;
  // Cutting source and destination by the same fraction reveals the picture instead of squashing
  // it: at 0.25, 50 of 200 source units go over 25 of 100.
  quad.source = {src.minX(), src.minY(), src.size.width * fraction, src.size.height};
  quad.dest = {dest.minX(), dest.minY(), dest.size.width * fraction, dest.size.height};
  renderer.drawQuad(quad);
}

Color4B pictureColor(Color3B color, uint8_t opacity, bool dimmed) {
  auto dim = [dimmed](uint8_t c) { return static_cast<uint8_t>(dimmed ? c / 2 : c); };
  return {dim(color.r), dim(color.g), dim(color.b), opacity};
}

}  // namespace engine::ui
