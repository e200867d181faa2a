/*
 * Splits the work on a text in two: refresh() measures it at once, and render() makes the picture
 * later. Every setter that changes something goes through refresh(), which drops the old tiles and
 * marks the label stale. texture(), tileCount(), prepareToShow() and draw() all call render()
 * first, so whichever comes first pays for the picture and the rest reuse it.
 */
#include "engine/nodes/Label.h"

#include "engine/base/TextEscapes.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

Label::Label(std::shared_ptr<Font> font, const std::string& text, const TextStyle& style)
    : font_(std::move(font)), text_(text), style_(style) {
  refresh();
}

RefPtr<Label> Label::createWithSystemFont(const std::string& text, const std::string& family, float size,
                                          Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return RefPtr<Label>(new Label(current().fonts().systemFont(family, size), text, {dimensions, hAlign, vAlign}));
}

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float size, Size dimensions,
                                   TextHAlignment hAlign, TextVAlignment vAlign) {
  return RefPtr<Label>(new Label(current().fonts().trueTypeFont(fontFile, size), text, {dimensions, hAlign, vAlign}));
}

RefPtr<Label> Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                                      float maxLineWidth) {
  return RefPtr<Label>(
      new Label(current().fonts().bitmapFont(fntFile), text, {{maxLineWidth, 0}, hAlign, TextVAlignment::Top}));
}

void Label::setString(const std::string& text) {
  // Setting the same text again keeps the finished picture.
  if (text == text_) return;
  text_ = text;
  refresh();
}

void Label::setDimensions(Size dimensions) {
  if (dimensions == style_.dimensions) return;
  style_.dimensions = dimensions;
  refresh();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
  if (hAlign == style_.hAlign && vAlign == style_.vAlign) return;
  style_.hAlign = hAlign;
  style_.vAlign = vAlign;
  refresh();
}

void Label::refresh() {
  tiles_.clear();
  // Stale only with a font, which is why render() can use font_ without checking it.
  stale_ = font_ != nullptr;
  setContentSize(font_ ? measureText(*font_, text_, style_) : Size{});
}

void Label::render() {
  if (!stale_) return;
  // Cleared before the work, so a text that yields no tiles is not set again on every draw.
  stale_ = false;
  Size size;
  Image image = renderText(*font_, text_, style_, size);
  ++renderCount_;
  if (image.width() <= maxTileSize && image.height() <= maxTileSize) {
    // A null texture adds no tile, here and in cutIntoTiles(), so tiles_ may be empty or have
    // gaps.
    if (RefPtr<Texture> whole = Texture::createInkOnly(std::move(image))) tiles_.push_back({whole, 0, 0});
  } else {
    cutIntoTiles(image);
  }
}

Texture* Label::texture() {
  render();
  return tiles_.empty() ? nullptr : tiles_.front().texture.get();
}

int Label::tileCount() {
  render();
  return static_cast<int>(tiles_.size());
}

void Label::cutIntoTiles(const Image& image) {
  const auto side = static_cast<float>(maxTileSize);
  // A picture of 5000 by 100 pixels is cut at x = 0, 2048 and 4096. The last square reaches past
  // the picture's edge, so draw() takes each tile's size from its texture, not from maxTileSize.
  for (int y = 0; y < image.height(); y += maxTileSize) {
    for (int x = 0; x < image.width(); x += maxTileSize) {
      Image part = image.cropped({static_cast<float>(x), static_cast<float>(y), side, side});
      if (RefPtr<Texture> tile = Texture::createInkOnly(std::move(part))) tiles_.push_back({tile, x, y});
    }
  }
}

void Label::prepareToShow() {
  render();
  Node::prepareToShow();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity) {
  render();
  const Color3B c = color();
  // The picture's top sits at the top of the content box.
  const float top = contentSize().height;
  for (const Tile& tile : tiles_) {
    Quad q;
    q.texture = tile.texture.get();
    const float w = static_cast<float>(tile.texture->pixelsWide());
    const float h = static_cast<float>(tile.texture->pixelsHigh());
    // Tile rows count down from the top while node coordinates count up, hence the subtraction. In
    // a box 3000 high, a tile at y = 0 that is 2048 high has its bottom at 952, and the next, at y
    // = 2048 and 952 high, has its bottom at 0.
    q.dest = {static_cast<float>(tile.x), top - static_cast<float>(tile.y) - h, w, h};
    q.toWindow = nodeToWindow;
    q.color = {c.r, c.g, c.b, opacity};
    renderer.drawQuad(q);
  }
}

std::string Label::describe() const {
  return "text=" + quotedText(text_);
}

}  // namespace engine
