/*
 * Tests an open handle, has a local GIFMovie decode it and turns the frames into cached sprite
 * frames. The movie ends with init, so playing needs neither the file nor the decoder.
 */
#include "gif/CacheGif.h"

#include "gif/GIFMovie.h"
#include "gif/GifUtils.h"

engine::RefPtr<CacheGif> CacheGif::create(const char* path) {
  engine::RefPtr<CacheGif> sprite(new CacheGif());
  if (!sprite->init(path)) return nullptr;
  return sprite;
}

engine::RefPtr<CacheGif> CacheGif::create(FILE* f, const char* path) {
  engine::RefPtr<CacheGif> sprite(new CacheGif());
  if (!sprite->init(f, path)) return nullptr;
  return sprite;
}

bool CacheGif::init(const char* path) {
  return init(path ? std::fopen(path, "rb") : nullptr, path);
}

bool CacheGif::init(FILE* f, const char* path) {
  // Set before showFrames, which builds the cache keys from it.
  name = path ? path : "";
  if (!GifUtils::isGifFile(f)) {
    // A handle that fails the test is closed here; past this point GIFMovie::init closes it.
    if (f) std::fclose(f);
    return false;
  }
  GIFMovie movie;
  if (!movie.init(f)) return false;
  return showFrames(movie);
}
