/*
 * Loads a whole asset into memory and has gif_lib read it from there through a callback. Frames
 * can then be taken by index as a bitmap, or as an engine texture by moving the movie's clock.
 * Both ways draw into the same bitmap, so a frame must be used before another is drawn.
 */
#include "gif/GIFMovieData.h"

#include <gif_lib.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

namespace {

int readFromData(GifFileType* gif, GifByteType* dst, int len) {
  return static_cast<int>(static_cast<FileData*>(gif->UserData)->ReadData(dst, len));
}

}  // namespace

GIFMovieData::~GIFMovieData() = default;

bool GIFMovieData::init(const char* path) {
  if (!path) return false;
  const engine::Files& files = engine::current().files();
  const std::string full = files.fullPath(path);
  if (full.empty()) return false;
  const std::optional<std::string> bytes = files.readAll(full);
  if (!bytes) return false;
  // The decoder reads through a pointer to this member, so it must be filled before gif.open.
  data.SetData(reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<long>(bytes->size()));
  return gif.open(&data, readFromData);
}

GifFrame GIFMovieData::getGifFrameByIndex(unsigned i) {
  // Before a successful init, or past the last frame, the caller gets a default GifFrame.
  if (!gif.isOpen() || i >= static_cast<unsigned>(gif.frameCount())) return {};
  gif.setCurrentIndex(static_cast<int>(i));
  onGetBitmap(&movieBitmap);
  return {&movieBitmap, gif.frameDelay(static_cast<int>(i)), static_cast<int>(i)};
}

bool GIFMovieData::onGetInfo(Info* info) {
  return gif.getInfo(info);
}

bool GIFMovieData::onSetTime(uint32_t time) {
  return gif.setTime(time);
}

bool GIFMovieData::onGetBitmap(Bitmap* bm) {
  return gif.draw(bm);
}

engine::RefPtr<engine::Texture> GIFMovieData::GetTexture(int frame) {
  const int frames = gif.frameCount();
  // The clamp below needs an upper bound of at least 0.
  if (frames == 0) return nullptr;
  // The first millisecond of the frame: its start time alone still belongs to the frame before.
  const int index = std::clamp(frame, 0, frames - 1);
  // With delays 100 and 50, frame 1 gets time 101: the first sum, 100, falls short and the second,
  // 150, reaches it. Frame 0 needs no extra millisecond.
  uint32_t time = index > 0 ? 1 : 0;
  for (int i = 0; i < index; ++i) time += static_cast<uint32_t>(gif.frameDelay(i));
  const uint32_t previous = getTime();
  setTime(time);
  const Bitmap* bm = bitmap();
  engine::RefPtr<engine::Texture> texture;
  if (bm && bm->isValid()) {
    // Made before the time is put back, while the bitmap still shows the requested frame.
    texture = engine::Texture::create(
        engine::Image::fromRGBA(bm->width, bm->height, reinterpret_cast<const uint8_t*>(bm->getRGBA())));
  }
  // A movie whose time was never set has nothing to go back to and stays at the requested frame.
  if (previous != kUnset) setTime(previous);
  return texture;
}

engine::RefPtr<engine::Texture> GIFMovieData::StaticGetTexture(const char* path, int frame) {
  GIFMovieData movie;
  if (!movie.init(path)) return nullptr;
  return movie.GetTexture(frame);
}
