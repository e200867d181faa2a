#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// PNG with alpha through libpng, tuned for speed: a canvas the size of the window is saved while
// the child waits, so a fast compression level and the one "up" filter beat a smaller file
// (bench/render_png.cpp compares the candidates). Empty when the image is empty or cannot be
// encoded.
std::string encodePng(const Image& image);

}  // namespace engine
