/*
 * Plays a GIF from a stdio handle: init checks the signature, lets a movie decode the file and
 * starts the sprite, and updateGif then steps that movie. The texture name is built from the path
 * and the serial taken at construction.
 */
#include "gif/InstantGif.h"

#include "engine/core/Engine.h"
#include "gif/GifUtils.h"

InstantGif::InstantGif() : instantSerial(takeSerial(instantGifSerial)) {}

engine::RefPtr<InstantGif> InstantGif::create(const char* path) {
  engine::RefPtr<InstantGif> sprite(new InstantGif());
  if (!sprite->init(path)) return nullptr;
  return sprite;
}

engine::RefPtr<InstantGif> InstantGif::create(FILE* f, const char* path) {
  engine::RefPtr<InstantGif> sprite(new InstantGif());
  if (!sprite->init(f, path)) return nullptr;
  return sprite;
}

InstantGif::~InstantGif() {
  movie.reset();
  // The texture cache is reached through the engine, so it is touched only while an engine is
  // current.
  if (engine::hasCurrent()) engine::current().textures().remove(getGifFrameName(0));
}

bool InstantGif::init(const char* path) {
  return init(path ? std::fopen(path, "rb") : nullptr, path);
}

bool InstantGif::init(FILE* f, const char* path) {
  name = path ? path : "";
  if (!GifUtils::isGifFile(f)) {
    if (f) std::fclose(f);
    return false;
  }
  auto decoded = std::make_unique<GIFMovie>();
  // From here the handle is the movie's, so a failure returns without an fclose.
  if (!decoded->init(f)) return false;
  movie = std::move(decoded);
  return startInstant(*movie, movie->frameCount());
}

void InstantGif::updateGif(unsigned int ms) {
  if (movie) stepInstant(*movie, ms);
}

std::string InstantGif::getGifFrameName(int) {
  return instantFrameName(name, instantSerial);
}
