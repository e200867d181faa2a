#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// PNG with alpha (8-bit RGBA), tuned for speed: a canvas the size of the window is saved while
// the child waits. Every row takes the "up" filter and zlib's fastest level, and the picture is
// cut into bands compressed side by side on a few threads, joined into one standard deflate
// stream (bench/render_png.cpp compares the candidates). Empty when the image is empty or cannot
// be encoded. Safe to call from any thread.
std::string encodePng(const Image& image);

}  // namespace engine
