#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(int width, int height)
    : width_(width), height_(height), ink_{0, 0, static_cast<float>(width), static_cast<float>(height)} {}

Texture::~Texture() = default;

RefPtr<Texture> Texture::create(Image image) {
  if (image.empty()) return nullptr;
  RefPtr<Texture> t(new Texture(image.width(), image.height()));
  t->opaque_ = image.opaque();
  t->ink_ = image.inkBounds();
  t->pixels_ = std::move(image);
  return t;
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
}

}  // namespace engine
