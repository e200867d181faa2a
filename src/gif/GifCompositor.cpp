#include "gif/GifCompositor.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

struct Rect {
  int left, top, width, height;
};

struct Span {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Rect frameRect(const SavedImage& image) {
  const GifImageDesc& d = image.ImageDesc;
  return {d.Left, d.Top, d.Width, d.Height};
}

// The part of r that lies on a canvas of w x h.
Span clip(const Rect& r, int w, int h) {
  const long x1 = std::min<long>(static_cast<long>(r.left) + r.width, w);
  const long y1 = std::min<long>(static_cast<long>(r.top) + r.height, h);
  return {std::max(r.left, 0), std::max(r.top, 0), static_cast<int>(x1), static_cast<int>(y1)};
}

bool covers(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left &&
         static_cast<long>(inner.left) + inner.width <= static_cast<long>(outer.left) + outer.width &&
         outer.top <= inner.top &&
         static_cast<long>(inner.top) + inner.height <= static_cast<long>(outer.top) + outer.height;
}

uint32_t opaque(const GifColorType& c) {
  return packPixel(c.Red, c.Green, c.Blue, 255);
}

Rgba unpack(uint32_t word) {
  return {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word >> 16),
          static_cast<uint8_t>(word >> 24)};
}

bool usable(const ColorMapObject* map) {
  return map && map->Colors && map->BitsPerPixel >= 1 && map->BitsPerPixel <= 8 &&
         map->ColorCount == 1 << map->BitsPerPixel;
}

}  // namespace

GifCompositor::~GifCompositor() {
  close();
}

bool GifCompositor::open(void* source, ReadFunction read) {
  close();
  int error = 0;
  gif = DGifOpen(source, read, &error);
  if (!gif) return false;
  if (DGifSlurp(gif) != GIF_OK) {
    close();
    return false;
  }
  readControls();
  return true;
}

void GifCompositor::close() {
  if (gif) {
    int error = 0;
    DGifCloseFile(gif, &error);
    gif = nullptr;
  }
  controls.clear();
  currentIndex = -1;
  lastDrawnIndex = -1;
}

int GifCompositor::frameCount() const {
  return gif ? std::max(gif->ImageCount, 0) : 0;
}

// Timing and disposal of every frame, from its graphics control blocks: the delay from the first
// one, the flags from the last well-formed one.
void GifCompositor::readControls() {
  controls.assign(static_cast<size_t>(frameCount()), FrameControl{});
  for (size_t i = 0; i < controls.size(); ++i) {
    const SavedImage& image = gif->SavedImages[i];
    FrameControl& c = controls[i];
    bool delaySeen = false;
    for (int k = 0; k < image.ExtensionBlockCount; ++k) {
      const ExtensionBlock& block = image.ExtensionBlocks[k];
      if (block.Function != GRAPHICS_EXT_FUNC_CODE || !block.Bytes) continue;
      if (!delaySeen) {
        delaySeen = true;
        if (block.ByteCount >= 4) c.delay = std::max((block.Bytes[1] + 256 * block.Bytes[2]) * 10, 50);
      }
      if (block.ByteCount != 4) continue;
      c.transparent = block.Bytes[0] & 1;
      c.disposal = (block.Bytes[0] >> 2) & 7;
      if (c.transparent) c.transparentIndex = block.Bytes[3];
    }
  }
}

bool GifCompositor::getInfo(Movie::Info* info) const {
  if (!gif) return false;
  uint32_t total = 0;
  for (const FrameControl& c : controls) total += static_cast<uint32_t>(c.delay);
  info->duration = total;
  info->width = gif->SWidth;
  info->height = gif->SHeight;
  info->isOpaque = false;
  return true;
}

bool GifCompositor::setTime(uint32_t t) {
  if (!gif) return false;
  uint64_t sum = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    sum += static_cast<uint64_t>(controls[i].delay);
    if (sum >= t) {
      currentIndex = static_cast<int>(i);
      return currentIndex != lastDrawnIndex;
    }
  }
  currentIndex = frameCount() - 1;
  return true;
}

uint32_t GifCompositor::backgroundColor() const {
  const ColorMapObject* global = gif->SColorMap;
  // An index outside the table names no colour at all.
  if (!global || !global->Colors || gif->SBackGroundColor < 0 || gif->SBackGroundColor >= global->ColorCount) {
    return 0;
  }
  return opaque(global->Colors[gif->SBackGroundColor]);
}

// Sizes bm to the logical screen; the first draw (or one after a lost buffer) allocates both
// canvases at that size.
bool GifCompositor::prepareCanvas(Bitmap* bm) {
  bm->width = gif->SWidth;
  bm->height = gif->SHeight;
  if (bm->width < 1 || bm->height < 1) return false;
  if (static_cast<long>(bm->width) * bm->height > kMaxCanvasPixels) return false;
  if (lastDrawnIndex >= 0 && bm->isValid() && backup.isValid()) return true;
  lastDrawnIndex = -1;
  backup.width = bm->width;
  backup.height = bm->height;
  bm->allocateBitmap();
  backup.allocateBitmap();
  if (bm->hasData() && backup.hasData()) return true;
  bm->resetBitmap();
  backup.resetBitmap();
  return false;
}

bool GifCompositor::draw(Bitmap* bm) {
  const int frames = frameCount();
  if (frames == 0) return false;
  if (!prepareCanvas(bm)) return false;
  const int last = std::clamp(currentIndex, 0, frames - 1);
  int start = 0;
  if (lastDrawnIndex == last) return true;
  if (lastDrawnIndex >= 0 && lastDrawnIndex < last) start = lastDrawnIndex + 1;

  const uint32_t background = backgroundColor();
  for (int i = start; i <= last; ++i) {
    if (i == 0) {
      if (gif->SColorMap && !controls[0].transparent) fillColor = background;
      bm->eraseColor(unpack(fillColor));
      backup.eraseColor(unpack(fillColor));
    } else {
      disposePrevious(i, bm);
      if (controls[i].disposal == 3) {
        std::memcpy(backup.getRGBA(), bm->getRGBA(), static_cast<size_t>(bm->getPixelLenth()) * sizeof(uint32_t));
      }
    }
    // A frame in between that is disposed of before the next one shows is never seen.
    if (i < last && controls[i].disposedAfterShowing()) continue;
    drawFrame(i, bm);
  }
  lastDrawnIndex = last;
  return true;
}

void GifCompositor::disposePrevious(int i, Bitmap* bm) {
  const FrameControl& previous = controls[i - 1];
  if (previous.disposal != 2 && previous.disposal != 3) return;
  const Rect r = frameRect(gif->SavedImages[i - 1]);
  // An opaque frame over the whole rectangle hides it anyway, unless that frame restores to the
  // canvas under it afterwards: then the canvas it saves must already be erased.
  const FrameControl& current = controls[i];
  if (!current.transparent && current.disposal != 3 && covers(frameRect(gif->SavedImages[i]), r)) return;
  if (previous.disposal == 3) {
    bm->swap(&backup);
    return;
  }
  const Span s = clip(r, bm->width, bm->height);
  if (s.empty()) return;
  for (int y = s.y0; y < s.y1; ++y) std::fill(bm->getAddr(s.x0, y), bm->getAddr(s.x1, y), fillColor);
}

void GifCompositor::drawFrame(int i, Bitmap* bm) const {
  const SavedImage& image = gif->SavedImages[i];
  const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
  if (!usable(map) || !image.RasterBits || image.ImageDesc.Width <= 0 || image.ImageDesc.Height <= 0) return;
  const Rect r = frameRect(image);
  const Span s = clip(r, bm->width, bm->height);
  if (s.empty()) return;

  // Opaque colours never pack to 0, so 0 marks an index that leaves the canvas as it is: the
  // transparent one, and any index the colour table does not reach.
  uint32_t lut[256] = {};
  for (int k = 0; k < map->ColorCount; ++k) lut[k] = opaque(map->Colors[k]);
  const int transparentIndex = controls[i].transparentIndex;
  if (transparentIndex >= 0) lut[transparentIndex] = 0;

  const int width = s.x1 - s.x0;
  for (int y = s.y0; y < s.y1; ++y) {
    const GifByteType* src =
        image.RasterBits + static_cast<size_t>(y - r.top) * static_cast<size_t>(r.width) + (s.x0 - r.left);
    uint32_t* dst = bm->getAddr(s.x0, y);
    for (int x = 0; x < width; ++x) {
      const uint32_t c = lut[src[x]];
      if (c) dst[x] = c;
    }
  }
}
