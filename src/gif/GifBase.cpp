/*
 * Turns scene updates into animation steps and bitmaps into textures held by the engine's caches.
 * Instant sprites redraw their movie and replace one texture as time passes, while cached sprites
 * make a sprite frame once per key and find it again later. The keys here are built from name, so
 * it must be set before the first texture is made.
 */
#include "gif/GifBase.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "gif/Movie.h"

GifBase::~GifBase() = default;

void GifBase::update(float dt) {
  if (dt > 1.0f) return;
  // The fraction of a millisecond is dropped: 0.0167 s counts as 16 ms.
  updateGif(static_cast<unsigned int>(dt * 1000));
}

std::string GifBase::getGifFrameName(int) {
  return name;
}

engine::Texture* GifBase::createTexture(Bitmap* bm, int index, bool useCache) {
  engine::TextureCache& cache = engine::current().textures();
  const std::string key = getGifFrameName(index);
  if (useCache) {
    // The lookup comes before the bitmap checks, so a cached texture is returned even for a null
    // bitmap.
    if (engine::Texture* cached = cache.find(key)) return cached;
  }
  if (!bm || index == -1 || !bm->isValid()) return nullptr;
  engine::Image image = engine::Image::fromRGBA(bm->width, bm->height, reinterpret_cast<const uint8_t*>(bm->getRGBA()));
  if (image.empty()) return nullptr;
  // Removed only once the new image exists, so a failed conversion leaves the old entry in place.
  cache.remove(key);
  return cache.addImage(std::move(image), key);
}

bool GifBase::hasGifExtension(const char* path) {
  if (!path) return false;
  const size_t n = std::strlen(path);
  // Four characters are enough: ".gif" alone passes.
  if (n < 4) return false;
  const char* end = path + n - 4;
  return end[0] == '.' && (end[1] == 'g' || end[1] == 'G') && end[2] == 'i' && end[3] == 'f';
}

bool GifBase::initWithTexture(engine::Texture* texture) {
  if (!texture) return false;
  setTexture(texture);
  return true;
}

bool GifBase::initWithSpriteFrame(engine::SpriteFrame* frame) {
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

bool GifBase::startInstant(Movie& movie, int frames) {
  if (frames == 0) return false;
  if (frames > 1) scheduleUpdate();
  movie.setTime(0);
  // The cache is bypassed because the key can be the same for every frame, and a hit would show an
  // old picture.
  return initWithTexture(createTexture(movie.bitmap(), 0, false));
}

void GifBase::stepInstant(Movie& movie, unsigned int ms) {
  if (!movie.appendTime(ms)) return;
  // A frame that cannot become a texture leaves the sprite blank until the next change succeeds.
  setTexture(createTexture(movie.bitmap(), 0, false));
}

uint32_t GifBase::takeSerial(uint32_t& counter) {
  // A counter of 0 gives 1, and 0xFFFFFFFE wraps to 0.
  uint32_t serial = counter + 1;
  if (serial == 0xFFFFFFFF) serial = 0;
  counter = serial;
  return serial;
}

std::string GifBase::instantFrameName(const std::string& name, uint32_t serial) {
  return name + "_instant_" + std::to_string(serial);
}

std::string GifBase::cachedFrameName(const std::string& name, int index) {
  return name + "_" + std::to_string(index);
}

engine::SpriteFrame* GifBase::cachedSpriteFrame(Bitmap* bm, int index) {
  engine::SpriteFrameCache& frames = engine::current().spriteFrames();
  const std::string key = cachedFrameName(name, index);
  if (engine::SpriteFrame* cached = frames.find(key)) return cached;
  // The texture may already be cached under this key even when its sprite frame is not.
  engine::Texture* texture = createTexture(bm, index, true);
  if (!texture) return nullptr;
  const engine::Size size = texture->contentSize();
  engine::RefPtr<engine::SpriteFrame> frame =
      engine::SpriteFrame::create(texture, {0, 0, size.width, size.height}, key);
  frames.add(frame.get(), key);
  // Looked up again because the local reference ends here, and the plain pointer returned has to
  // be one the cache holds.
  return frames.find(key);
}
