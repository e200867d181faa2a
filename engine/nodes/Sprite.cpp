/*
 * Turns a file name, a cached texture or a sprite frame into one textured quad. The factories and
 * setters that pick a picture end in show(), which sets texture, rectangle, name and content size
 * together so they agree. draw() later reads that shared state and skips a sprite with no texture
 * or an empty rectangle.
 */
#include "engine/nodes/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Rect wholeOf(const Texture* t) {
  return t ? Rect{0, 0, static_cast<float>(t->pixelsWide()), static_cast<float>(t->pixelsHigh())} : Rect{};
}
}  // namespace

Sprite::Sprite() = default;

RefPtr<Sprite> Sprite::create() {
  return RefPtr<Sprite>(new Sprite());
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
  RefPtr<Sprite> s = create();
  s->setTexture(file);
  return s;
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
  RefPtr<Sprite> s = create();
  Texture* t = current().textures().load(file);
  if (t) s->show(t, rect, file);
  return s;
}

RefPtr<Sprite> Sprite::createFromCache(const std::string& name) {
  RefPtr<Sprite> s = create();
  TextureCache& cache = current().textures();
  if (Texture* t = cache.find(name))
    s->show(t, wholeOf(t), name);
  else
    cache.reportMissing(name);
  return s;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
  return createWithTexture(texture, wholeOf(texture));
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  RefPtr<Sprite> s = create();
  if (texture) s->show(texture, rect, texture->key());
  return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  RefPtr<Sprite> s = create();
  s->setSpriteFrame(frame);
  return s;
}

// A null texture is allowed: ThumbnailSprite passes one to record just the name. The content size
// is overwritten here, so a caller wanting another size must set it afterwards.
void Sprite::show(Texture* texture, const Rect& rect, std::string picture) {
  // Cut the rectangle to the picture, so a bad rectangle never reads outside it.
  RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, rect);
  texture_ = texture;
  rect_ = frame ? frame->rect() : Rect{};
  // `picture` is the function's own copy, so this move holds even when setTextureRect() passes
  // picture_ itself.
  picture_ = std::move(picture);
  setContentSize(rect_.size);
}

void Sprite::setTexture(const std::string& file) {
  Texture* t = current().textures().load(file);
  if (!t) {
    texture_ = nullptr;
    rect_ = {};
    // The name stays although nothing loaded, so describe() still tells which picture was wanted.
    picture_ = file;
    setContentSize({});
    return;
  }
  show(t, wholeOf(t), file);
}

// Null drops texture and name but keeps the rectangle, which the next texture then takes over: a
// 32x32 rectangle stays 32x32 when a 128x128 texture arrives.
void Sprite::setTexture(Texture* texture) {
  if (!texture) {
    texture_ = nullptr;
    picture_.clear();
    return;
  }
  const bool hadRect = rect_.size.width > 0 && rect_.size.height > 0;
  show(texture, hadRect ? rect_ : wholeOf(texture), texture->key());
}

void Sprite::setTextureRect(const Rect& rect) {
  if (texture_) show(texture_.get(), rect, picture_);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  show(frame->texture(), frame->rect(), frame->name());
}

RefPtr<SpriteFrame> Sprite::spriteFrame() const {
  return SpriteFrame::create(texture_.get(), rect_, picture_);
}

// The filter belongs to the texture, so other sprites sharing it change too.
void Sprite::setAntiAliased(bool on) {
  if (texture_) texture_->setAntiAliased(on);
}

void Sprite::prepareToShow() {
  current().textures().decodeAhead(texture_.get());
  Node::prepareToShow();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity) {
  if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  const Color3B c = color();
  Quad q;
  q.texture = texture_.get();
  q.source = rect_;
  // The target is the content size, not the rectangle, so the two may differ: a 100x75 source
  // under a 400x300 content size is drawn four times larger.
  q.dest = {0, 0, contentSize().width, contentSize().height};
  q.toWindow = nodeToWindow;
  q.color = {c.r, c.g, c.b, opacity};
  // Premultiplied pixels already carry their alpha; blending them as plain alpha would apply it
  // twice and darken soft edges.
  q.blend = texture_->premultiplied() ? BlendMode::Premultiplied : BlendMode::Alpha;
  renderer.drawQuad(q);
}

std::string Sprite::describe() const {
  return picture_.empty() ? std::string() : "picture=" + picture_;
}

}  // namespace engine
