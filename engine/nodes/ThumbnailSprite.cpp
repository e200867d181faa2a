#include "engine/nodes/ThumbnailSprite.h"

#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"

namespace engine {

ThumbnailSprite::ThumbnailSprite(std::string path, int factor) : path_(std::move(path)), factor_(factor) {}

RefPtr<ThumbnailSprite> ThumbnailSprite::create(const std::string& path, int factor) {
  RefPtr<ThumbnailSprite> s(new ThumbnailSprite(path, factor));
  std::ifstream in(path, std::ios::binary);
  std::string header(Image::kPngHeaderBytes, '\0');
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  header.resize(static_cast<size_t>(in.gcount()));
  s->fullSize_ = Image::pngSize(header);
  if (s->fullSize_.width > 0 && s->fullSize_.height > 0) {
    s->show(nullptr, {}, path);
    s->setContentSize(s->fullSize_);
  } else {
    s->requested_ = true;
    current().textures().reportMissing(path);
  }
  return s;
}

void ThumbnailSprite::visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity) {
  if (!requested_ && isVisible()) request();
  Sprite::visit(renderer, parentToWindow, parentOpacity);
}

void ThumbnailSprite::prepareToShow() {
  if (!requested_) request();
  Sprite::prepareToShow();
}

// Headless runs draw only the frames a command asks for (a screenshot), so they decode at once
// and the frame drawn shows the picture; real runs draw every frame and decode on a worker.
void ThumbnailSprite::request() {
  requested_ = true;
  TextureCache& cache = current().textures();
  if (current().options().headless) {
    showShrunk(cache.loadShrunk(path_, factor_));
    return;
  }
  WeakRef<ThumbnailSprite> self(this);
  cache.loadShrunkAsync(path_, factor_, [self](Texture* texture) {
    if (self) self->showShrunk(texture);
  });
}

void ThumbnailSprite::showShrunk(Texture* texture) {
  if (!texture) return;
  show(texture, {0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())}, path_);
  setContentSize(fullSize_);
}

}  // namespace engine
