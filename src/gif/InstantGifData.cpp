/*
 * Plays a packaged GIF: init resolves the asset name, lets a movie decode it and starts the
 * sprite, and updateGif then steps that movie. Until init has stored a movie, updateGif does
 * nothing.
 */
#include "gif/InstantGifData.h"

#include "engine/core/Engine.h"

InstantGifData::InstantGifData() : instantSerial(takeSerial(instantGifSerial)) {}

engine::RefPtr<InstantGifData> InstantGifData::create(const char* path) {
  engine::RefPtr<InstantGifData> sprite(new InstantGifData());
  if (!sprite->init(path)) return nullptr;
  return sprite;
}

InstantGifData::~InstantGifData() {
  movie.reset();
  if (engine::hasCurrent()) engine::current().textures().remove(getGifFrameName(0));
}

bool InstantGifData::init(const char* path) {
  if (!hasGifExtension(path)) return false;
  // The full path is both the file to decode and an input to the texture name.
  name = engine::current().files().fullPath(path);
  auto decoded = std::make_unique<GIFMovieData>();
  if (!decoded->init(name.c_str())) return false;
  movie = std::move(decoded);
  return startInstant(*movie, movie->frameCount());
}

void InstantGifData::updateGif(unsigned int ms) {
  if (movie) stepInstant(*movie, ms);
}

std::string InstantGifData::getGifFrameName(int) {
  return instantFrameName(name, instantSerial);
}
