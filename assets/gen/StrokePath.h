#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// Appends an SVG path of hanzi-writer-data (M, L, Q, C and Z in a 1024-unit box whose y axis
// points up, with the baseline at 900) to cairo's current path, scaled into a square of size.
// Throws on a command it does not know.
void appendStrokePath(cairo_t* cr, const std::string& svg, double size);

}  // namespace assetgen
