#include "engine/render/Texture.h"

#include <utility>

namespace engine {

Texture::Texture(int width, int height)
    : width_(width),
      height_(height),
      ink_{0, 0, static_cast<float>(width), static_cast<float>(height)},
      stored_(ink_) {}

Texture::~Texture() = default;

RefPtr<Texture> Texture::create(Image image) {
  if (image.empty()) return nullptr;
  RefPtr<Texture> t(new Texture(image.width(), image.height()));
  t->opaque_ = image.opaque();
  t->ink_ = image.inkBounds();
  t->pixels_ = std::move(image);
  return t;
}

RefPtr<Texture> Texture::createInkOnly(Image image) {
  const Rect ink = image.inkBounds();
  const Rect whole{0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())};
  if (ink.size.width <= 0 || ink.size.height <= 0 || ink == whole) return create(std::move(image));
  RefPtr<Texture> t(new Texture(image.width(), image.height()));
  t->opaque_ = image.opaque();
  t->ink_ = ink;
  t->stored_ = ink;
  t->pixels_ = image.cropped(ink);
  return t;
}

RefPtr<Texture> Texture::createDeferred(int width, int height, std::function<Image()> decode) {
  if (width <= 0 || height <= 0 || !decode) return nullptr;
  RefPtr<Texture> t(new Texture(width, height));
  t->decode_ = std::move(decode);
  return t;
}

const Image& Texture::pendingPixels() const {
  if (decode_) {
    Image decoded = std::exchange(decode_, nullptr)();
    if (decoded.width() == width_ && decoded.height() == height_) {
      opaque_ = decoded.opaque();
      ink_ = decoded.inkBounds();
      pixels_ = std::move(decoded);
    } else {
      ink_ = {};
    }
  }
  return pixels_;
}

RefPtr<Texture> Texture::createForBackend(int width, int height, std::unique_ptr<Backend> backend, const void* owner) {
  if (width <= 0 || height <= 0 || !backend) return nullptr;
  RefPtr<Texture> t(new Texture(width, height));
  t->premultiplied_ = true;
  t->attachBackend(std::move(backend), owner);
  return t;
}

void Texture::attachBackend(std::unique_ptr<Backend> backend, const void* owner) {
  backend_ = std::move(backend);
  owner_ = owner;
  pixels_ = Image();
  decode_ = nullptr;
}

}  // namespace engine
