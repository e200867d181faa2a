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
  texture_ = nullptr;
  if (!font_) {
    setContentSize({});
    return;
  }
  Size size;
  Image image = renderText(*font_, text_, style_, size);
  ++renderCount_;
  texture_ = Texture::create(std::move(image));
  setContentSize(size);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity) {
  if (!texture_) return;
  const Color3B c = color();
  Quad q;
  q.texture = texture_.get();
  q.dest = {0, 0, static_cast<float>(texture_->pixelsWide()), static_cast<float>(texture_->pixelsHigh())};
  // The picture's top sits at the top of the content box.
  q.dest.origin.y = contentSize().height - q.dest.size.height;
  q.toWindow = nodeToWindow;
  q.color = {c.r, c.g, c.b, opacity};
  renderer.drawQuad(q);
}

std::string Label::describe() const {
  return "text=" + quotedText(text_);
}

}  // namespace engine
