#pragma once

#include "Art.h"

namespace assetgen {

// The colour numbers of the colour games, matching the colour words of the text table
// (game582_color1..6: red, blue, yellow, purple, green, orange); 7 is pink.
inline Rgb gameColour(int c) {
  static const uint32_t colours[] = {0xE8E2D4, 0xE8413C, 0x3E8EDE, 0xFFD23F, 0x9B6BDE, 0x4CB84A, 0xFF8C2B, 0xFF7EB6};
  return hex(colours[c >= 0 && c <= 7 ? c : 0]);
}

}  // namespace assetgen
