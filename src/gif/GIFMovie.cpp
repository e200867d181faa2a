/*
 * Feeds a C file to gif_lib through a read callback, then draws frames from the decoded result.
 * Access by index and by time share one compositor and its canvas.
 */
#include "gif/GIFMovie.h"

#include <gif_lib.h>

namespace {

int readFromFile(GifFileType* gif, GifByteType* dst, int len) {
  if (len <= 0) return 0;
  return static_cast<int>(std::fread(dst, 1, static_cast<size_t>(len), static_cast<FILE*>(gif->UserData)));
}

}  // namespace

GIFMovie::~GIFMovie() = default;

bool GIFMovie::init(const char* path) {
  return init(path ? std::fopen(path, "rb") : nullptr);
}

bool GIFMovie::init(FILE* f) {
  if (!f) return false;
  const bool ok = gif.open(f, readFromFile);
  // Opening has already read every frame, so the file is no longer needed.
  std::fclose(f);
  return ok;
}

GifFrame GIFMovie::getGifFrameByIndex(unsigned i) {
  if (!gif.isOpen() || i >= static_cast<unsigned>(gif.frameCount())) return {};
  // Moving forward draws only the frames after the last one drawn; moving back starts again from
  // frame 0.
  gif.setCurrentIndex(static_cast<int>(i));
  onGetBitmap(&movieBitmap);
  // The result points at the shared bitmap, which the next draw changes.
  return {&movieBitmap, gif.frameDelay(static_cast<int>(i)), static_cast<int>(i)};
}

bool GIFMovie::onGetInfo(Info* info) {
  return gif.getInfo(info);
}

bool GIFMovie::onSetTime(uint32_t time) {
  return gif.setTime(time);
}

bool GIFMovie::onGetBitmap(Bitmap* bm) {
  return gif.draw(bm);
}
