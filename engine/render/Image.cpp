/*
 * Keeps a picture as packed rows of four bytes per pixel, red, green, blue and alpha, and decodes,
 * blends, measures, crops and shrinks it. Colours are not premultiplied, so drawOver() and
 * shrunk() weight them by alpha themselves. The opaque_ flag lets inkBounds() answer without
 * scanning, so code that writes an alpha below 255 has to clear it; cropped() and shrunk() hand it
 * on to their results. Input that cannot be used gives an empty image or size instead of an error.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

#include "engine/render/sdl/SurfaceImage.h"

namespace engine {

namespace {
void initDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}
}  // namespace

Image::Image(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  // Widened before multiplying: 30000 by 30000 pixels take 3.6 billion bytes, more than an int
  // holds. Zeros make each pixel transparent black.
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Image Image::fromRGBA(int width, int height, const uint8_t* rgba) {
  if (!rgba) return {};
  Image img(width, height);
  // The length comes from the image, so `rgba` must hold at least byteSize() bytes.
  if (!img.empty()) std::memcpy(img.data(), rgba, img.byteSize());
  return img;
}

Image Image::decode(const std::string& bytes) {
  if (bytes.empty()) return {};
  initDecoders();
  // SDL reads straight from `bytes` without copying, so the string has to stay alive until the
  // load is done.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return {};
  // The 1 makes SDL_image close rw itself, even when loading fails.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  Image img;
  try {
    img = imageFromSurface(loaded);
  } catch (const std::bad_alloc&) {
    // A picture too large to hold is as good as a broken one.
  }
  // Placed after the try block so that the surface is freed even when the copy ran out of memory.
  if (loaded) SDL_FreeSurface(loaded);
  return img;
}

Color4B Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // The flag is only ever cleared here: writing 255 over the last clear pixel does not bring it
  // back.
  if (c.a != 255) opaque_ = false;
  uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::drawOver(const Image& src, int x, int y, int srcX, int srcY, int srcW, int srcH) {
  // A flag that is false without need costs inkBounds() a scan; one wrongly true would give wrong
  // bounds.
  opaque_ = false;
  if (srcW <= 0 || srcH <= 0) {
    srcX = 0;
    srcY = 0;
    srcW = src.width();
    srcH = src.height();
  }
  // Cut the source rectangle to the source, then to this image.
  const int x0 = std::max({0, srcX, srcX - x}), y0 = std::max({0, srcY, srcY - y});
  // A 10 pixel wide source drawn at x = -3 on an 8 pixel wide image has x0 = 3 and x1 = min(10,
  // 10, 11) = 10, so columns 3 to 9 land on 0 to 6.
  const int x1 = std::min({src.width(), srcX + srcW, srcX + (width_ - x)});
  const int y1 = std::min({src.height(), srcY + srcH, srcY + (height_ - y)});
  for (int sy = y0; sy < y1; ++sy) {
    const uint8_t* s = src.data() + (static_cast<size_t>(sy) * src.width() + x0) * 4;
    uint8_t* d = data() + (static_cast<size_t>(sy - srcY + y) * width_ + (x0 - srcX + x)) * 4;
    for (int sx = x0; sx < x1; ++sx, s += 4, d += 4) {
      const unsigned sa = s[3];
      if (sa == 0) continue;
      // The part of the old pixel that still shows through. White at alpha 128 over opaque black
      // gives da = 127 and oa = 255, and each colour becomes (255 * 128 + 127) / 255 = 128. oa
      // cannot be zero, since clear source pixels were skipped.
      const unsigned da = d[3] * (255 - sa) / 255;
      const unsigned oa = sa + da;
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * sa + d[k] * da + oa / 2) / oa);
      d[3] = static_cast<uint8_t>(oa);
    }
  }
}

Size Image::pngSize(const std::string& header) {
  static const unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  static_assert(sizeof kStart + 13 == kPngHeaderBytes);
  if (header.size() < kPngHeaderBytes ||
      header.compare(0, sizeof kStart, reinterpret_cast<const char*>(kStart), sizeof kStart) != 0)
    return {};
  auto word = [&header](size_t at) {
    uint32_t v = 0;
    // PNG stores the high byte first: 0, 0, 1, 44 reads as 300. The cast keeps bytes from 0x80 up
    // from being sign-extended where char is signed.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(header[at + i]);
    return v;
  };
  // Larger than any texture a renderer takes, and than an int holds as a byte count.
  constexpr uint32_t kLargest = 1 << 14;
  const uint32_t width = word(sizeof kStart), height = word(sizeof kStart + 4);
  const auto colourType = static_cast<uint8_t>(header[sizeof kStart + 9]);
  // PNG defines the colour types 0, 2, 3, 4 and 6 only.
  if (width == 0 || height == 0 || width > kLargest || height > kLargest || colourType > 6 || colourType == 1 ||
      colourType == 5)
    return {};
  return {static_cast<float>(width), static_cast<float>(height)};
}

Rect Image::inkBounds() const {
  if (empty()) return {};
  if (opaque_) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  auto inked = [this](int x, int y) { return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3] != 0; };
  // Whole rows are tested eight bytes (two pixels) at a time: big, mostly empty drawings are
  // measured on the main thread.
  auto rowInked = [this](int y) {
    const uint8_t* row = pixels_.data() + static_cast<size_t>(y) * width_ * 4;
    const size_t bytes = static_cast<size_t>(width_) * 4;
    uint64_t any = 0;
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
      uint64_t two = 0;
      // memcpy avoids an unaligned read. On a little-endian machine the two alpha bytes land in
      // bits 24 to 31 and 56 to 63, the ones the mask below keeps.
      std::memcpy(&two, row + i, 8);
      any |= two;
    }
    // An odd width leaves one pixel over; its alpha is shifted to where the mask looks.
    if (i < bytes) any |= static_cast<uint64_t>(row[i + 3]) << 24;
    return (any & 0xFF000000FF000000ULL) != 0;
  };
  int top = 0;
  while (top < height_ && !rowInked(top)) ++top;
  // Also guarantees that the search for the bottom row meets an inked row and stops.
  if (top == height_) return {};
  int bottom = height_ - 1;
  while (!rowInked(bottom)) --bottom;
  int left = width_, right = -1;
  // Each row is searched only outside the bounds found so far, so the work shrinks as they widen.
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < left; ++x)
      if (inked(x, y)) left = x;
    for (int x = width_ - 1; x > right; --x)
      if (inked(x, y)) right = x;
  }
  // Leaves a margin of one pixel where the image has room: ink in columns 5 to 9 of 20 gives 4 to
  // 10, a width of 7.
  left = std::max(0, left - 1);
  top = std::max(0, top - 1);
  right = std::min(width_ - 1, right + 1);
  bottom = std::min(height_ - 1, bottom + 1);
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
          static_cast<float>(bottom - top + 1)};
}

Image Image::cropped(const Rect& area) const {
  // Cutting to the image first keeps the row copies inside both buffers; the casts then drop
  // fractions, so a left edge of 2.7 starts at column 2.
  const Rect cut = area.intersection({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
  const int x0 = static_cast<int>(cut.minX()), y0 = static_cast<int>(cut.minY());
  Image out(static_cast<int>(cut.size.width), static_cast<int>(cut.size.height));
  const size_t row = static_cast<size_t>(out.width()) * 4;
  for (int y = 0; y < out.height(); ++y)
    std::memcpy(out.data() + row * y, data() + (static_cast<size_t>(y0 + y) * width_ + x0) * 4, row);
  out.opaque_ = opaque_;
  return out;
}

Image Image::shrunk(int factor) const {
  if (factor < 2) return *this;
  // Rounds up so that edge pixels are kept: width 10 by factor 4 gives 3 columns, the last one
  // averaging only 2.
  Image out((width_ + factor - 1) / factor, (height_ + factor - 1) / factor);
  for (int oy = 0; oy < out.height(); ++oy)
    for (int ox = 0; ox < out.width(); ++ox) {
      uint32_t r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int y = oy * factor; y < std::min(height_, (oy + 1) * factor); ++y)
        for (int x = ox * factor; x < std::min(width_, (ox + 1) * factor); ++x) {
          const uint8_t* p = data() + (static_cast<size_t>(y) * width_ + x) * 4;
          // Weighting by alpha keeps clear pixels from darkening edges: opaque red beside a clear
          // pixel stays red 255, with alpha (255 + 1) / 2 = 128. The sums fit in 32 bits up to a
          // factor of 257.
          r += p[0] * p[3];
          g += p[1] * p[3];
          b += p[2] * p[3];
          a += p[3];
          ++n;
        }
      // A block with no ink stays transparent, and the divisions below never see zero.
      if (a == 0) continue;
      out.setPixel(ox, oy,
                   {static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
                    static_cast<uint8_t>((a + n / 2) / n)});
    }
  // Averaging an opaque block gives 255 again, so the flag still holds for the result.
  out.opaque_ = opaque_;
  return out;
}

}  // namespace engine
