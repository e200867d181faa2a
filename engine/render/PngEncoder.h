#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// PNG with alpha (8 bits a channel, no interlace), every row behind the "up" filter and one
// IDAT chunk packed by libdeflate at its fastest level: a canvas the size of the window is saved
// while the child waits, and this is several times quicker than libpng or libspng at any setting
// (bench/render_png.cpp compares the candidates). Empty when the image is empty or cannot be
// encoded.
std::string encodePng(const Image& image);

}  // namespace engine
