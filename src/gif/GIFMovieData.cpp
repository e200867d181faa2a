#include "gif/GIFMovieData.h"

#include <gif_lib.h>

#include "engine/core/Engine.h"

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
  data.SetData(reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<long>(bytes->size()));
  return gif.open(&data, readFromData);
}

GifFrame GIFMovieData::getGifFrameByIndex(unsigned i) {
  if (!gif.isOpen() || i >= static_cast<unsigned>(gif.frameCount())) return {};
  gif.setCurrentIndex(static_cast<int>(i));
  onGetBitmap(&movieBitmap);
  return {&movieBitmap, gif.frameDelay(static_cast<int>(i)), static_cast<int>(i)};
}

bool GIFMovieData::onGetInfo(Info* info) { return gif.getInfo(info); }

bool GIFMovieData::onSetTime(uint32_t time) { return gif.setTime(time); }

bool GIFMovieData::onGetBitmap(Bitmap* bm) { return gif.draw(bm); }
