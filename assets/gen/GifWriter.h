#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct GifFrame {
  cairo_surface_t* surface;  // opaque ARGB32 picture; not owned
  int delayCentiseconds;
};

// Writes an endlessly looping animated GIF with giflib's encoder; every frame is mapped onto one
// fixed 256-colour palette. Throws on failure.
void writeGif(const std::string& path, const std::vector<GifFrame>& frames);

}  // namespace assetgen
