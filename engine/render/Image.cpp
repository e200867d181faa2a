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
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Image Image::fromRGBA(int width, int height, const uint8_t* rgba) {
  if (!rgba) return {};
  Image img(width, height);
  if (!img.empty()) std::memcpy(img.data(), rgba, img.byteSize());
  return img;
}

Image Image::decode(const std::string& bytes) {
  if (bytes.empty()) return {};
  initDecoders();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return {};
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  Image img;
  try {
    img = imageFromSurface(loaded);
  } catch (const std::bad_alloc&) {
    // A picture too large to hold is as good as a broken one.
  }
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
  uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::drawOver(const Image& src, int x, int y, int srcX, int srcY, int srcW, int srcH) {
  if (srcW <= 0 || srcH <= 0) {
    srcX = 0;
    srcY = 0;
    srcW = src.width();
    srcH = src.height();
  }
  // Cut the source rectangle to the source, then to this image.
  const int x0 = std::max({0, srcX, srcX - x}), y0 = std::max({0, srcY, srcY - y});
  const int x1 = std::min({src.width(), srcX + srcW, srcX + (width_ - x)});
  const int y1 = std::min({src.height(), srcY + srcH, srcY + (height_ - y)});
  for (int sy = y0; sy < y1; ++sy) {
    const uint8_t* s = src.data() + (static_cast<size_t>(sy) * src.width() + x0) * 4;
    uint8_t* d = data() + (static_cast<size_t>(sy - srcY + y) * width_ + (x0 - srcX + x)) * 4;
    for (int sx = x0; sx < x1; ++sx, s += 4, d += 4) {
      const unsigned sa = s[3];
      if (sa == 0) continue;
      const unsigned da = d[3] * (255 - sa) / 255;
      const unsigned oa = sa + da;
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * sa + d[k] * da + oa / 2) / oa);
      d[3] = static_cast<uint8_t>(oa);
    }
  }
}

}  // namespace engine
