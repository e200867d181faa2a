#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

// Cartoon pictures of things children name: fruit, animals, the sky, toys. Each is drawn into a
// square of the given edge centred on (cx, cy).
void drawIcon(cairo_t* cr, const std::string& kind, double cx, double cy, double size);

// Every kind drawIcon knows, in a fixed order.
const std::vector<std::string>& iconKinds();

}  // namespace assetgen
