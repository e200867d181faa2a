#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

// A typeface at one size, able to measure and draw single lines. Text is drawn in white (or the
// bitmap font's own colours) so that a label tints it when it is drawn.
class Font {
 public:
  virtual ~Font() = default;
  // Distance from one line's top to the next line's top, in pixels.
  virtual int lineHeight() const = 0;
  // Width in pixels of a run of text set on one line.
  virtual int measure(const std::u32string& text) const = 0;
  // Draws the run onto the canvas with its line's top-left corner at (x, y) (y down).
  virtual void draw(const std::u32string& text, Image& canvas, int x, int y) const = 0;
};

}  // namespace engine
