/*
 * Decodes an asset through a GIFMovieData that lives only during init, leaving the sprite with the
 * cached frames.
 */
#include "gif/CacheGifData.h"

#include "engine/core/Engine.h"
#include "gif/GIFMovieData.h"

engine::RefPtr<CacheGifData> CacheGifData::create(const char* path) {
  engine::RefPtr<CacheGifData> sprite(new CacheGifData());
  if (!sprite->init(path)) return nullptr;
  return sprite;
}

bool CacheGifData::init(const char* path) {
  if (!hasGifExtension(path)) return false;
  // The resolved path prefixes the cache keys, so sprites whose paths resolve alike share frames.
  name = engine::current().files().fullPath(path);
  GIFMovieData movie;
  if (!movie.init(name.c_str())) return false;
  return showFrames(movie);
}
