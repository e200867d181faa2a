#pragma once

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

// The surface's pixels as RGBA8 (any surface format); empty for a null surface.
Image imageFromSurface(SDL_Surface* surface);

}  // namespace engine
