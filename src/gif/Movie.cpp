/*
 * Keeps the time and caches info and bitmap, while hooks supply the content: setTime marks the
 * bitmap stale and bitmap() renders it on demand.
 */
#include "gif/Movie.h"

Movie::Movie() {
  info.duration = kUnset;
}

void Movie::ensureInfo() {
  if (info.duration != kUnset) return;
  // A failed query leaves a duration of 0, not kUnset, so the hook is not asked again.
  if (!onGetInfo(&info)) info = Info{};
}

uint32_t Movie::duration() {
  ensureInfo();
  return info.duration;
}

int Movie::width() {
  ensureInfo();
  return info.width;
}

int Movie::height() {
  ensureInfo();
  return info.height;
}

bool Movie::isOpaque() {
  ensureInfo();
  return info.isOpaque;
}

bool Movie::setTime(uint32_t t) {
  ensureInfo();
  // With a duration of 1000, 2300 becomes 300, while 1000 itself stays.
  if (t > info.duration && info.duration != 0) t %= info.duration;
  if (t == currentTime) return false;
  currentTime = t;
  const bool changed = onSetTime(t);
  // A pending redraw survives a later setTime that reports no change.
  needBitmap = needBitmap || changed;
  return changed;
}

bool Movie::appendTime(uint32_t dt) {
  return setTime(currentTime + dt);
}

Bitmap* Movie::bitmap() {
  if (currentTime == kUnset) setTime(0);
  if (needBitmap) {
    if (!onGetBitmap(&movieBitmap)) return nullptr;
    needBitmap = false;
  }
  return &movieBitmap;
}
