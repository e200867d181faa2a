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

// JPGs, and PNGs with neither alpha, nor a transparent colour, nor a palette entry with alpha.
bool holdsNoTransparency(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (SDL_ISPIXELFORMAT_ALPHA(format->format) || SDL_HasColorKey(surface) == SDL_TRUE) return false;
  if (!SDL_ISPIXELFORMAT_INDEXED(format->format)) return true;
  if (!format->palette) return false;
  for (int i = 0; i < format->palette->ncolors; ++i)
    if (format->palette->colors[i].a != 255) return false;
  return true;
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
  img.setOpaque(holdsNoTransparency(surface));
  return img;
}

}  // namespace engine
