#include "engine/render/sdl/SurfaceImage.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

Image copyRgba(SDL_Surface* rgba) {
  Image img(rgba->w, rgba->h);
  if (!img.empty() && SDL_LockSurface(rgba) == 0) {
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(img.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_UnlockSurface(rgba);
  }
  return img;
}

}  // namespace

Image imageFromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  // Decoded PNGs with alpha come in this layout already: copying them once is enough.
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return copyRgba(surface);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Image img = copyRgba(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

}  // namespace engine
