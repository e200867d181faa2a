/*
 * Carries a picture from its source to the renderer's upload. Pixels are there from the start, cut
 * down to their ink, or produced by a decode function that pendingPixels() runs or awaits;
 * attachBackend() then drops whatever is still held on this side. The decoding state changes
 * inside const methods and has no lock, so a worker touches only its own task, never the texture.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/render/ImageLoader.h"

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
  // A blank image, or one inked edge to edge, gains nothing from cutting. Otherwise only stored_
  // shrinks: a 100x80 image with 20x10 of ink still measures 100x80.
  if (ink.size.width <= 0 || ink.size.height <= 0 || ink == whole) return create(std::move(image));
  RefPtr<Texture> t(new Texture(image.width(), image.height()));
  t->opaque_ = image.opaque();
  t->ink_ = ink;
  t->stored_ = ink;
  t->pixels_ = image.cropped(ink);
  return t;
}

RefPtr<Texture> Texture::createDeferred(int width, int height, std::function<Image()> decode,
                                        std::function<void()> broken) {
  if (width <= 0 || height <= 0 || !decode) return nullptr;
  RefPtr<Texture> t(new Texture(width, height));
  t->decode_ = std::make_shared<const std::function<Image()>>(std::move(decode));
  t->broken_ = std::move(broken);
  return t;
}

void Texture::decodeAhead(ImageLoader& loader) {
  if (!decode_ || ahead_.valid()) return;
  // The task shares the decode function, so it can still run after the texture is gone.
  auto task = std::make_shared<std::packaged_task<Image()>>([decode = decode_] { return (*decode)(); });
  ahead_ = task->get_future();
  loader.submit([task] { (*task)(); });
}

// The worker's result when it decoded ahead; decoded here otherwise, or when the loader went
// before the worker started.
Image Texture::takeDecoded() const {
  // Cleared before decoding, so later calls to pendingPixels() don't decode again.
  const std::shared_ptr<const std::function<Image()>> decode = std::exchange(decode_, nullptr);
  if (ahead_.valid()) {
    try {
      return ahead_.get();
    } catch (const std::future_error&) {
    }
  }
  return (*decode)();
}

const Image& Texture::pendingPixels() const {
  if (decode_) {
    Image decoded = takeDecoded();
    if (decoded.width() == width_ && decoded.height() == height_) {
      opaque_ = decoded.opaque();
      ink_ = decoded.inkBounds();
      pixels_ = std::move(decoded);
    } else {
      // With pixels_ left empty the texture keeps its announced size but has no ink; broken_ is
      // emptied as it is called, so it fires once.
      ink_ = {};
      if (broken_) std::exchange(broken_, nullptr)();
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
  broken_ = nullptr;
  ahead_ = {};
}

}  // namespace engine
