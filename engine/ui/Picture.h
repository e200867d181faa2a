#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

namespace engine::ui {

// A picture that a widget draws itself rather than as a child node, so widgets show in the
// driver's tree as one node each. Loaded through the texture cache; a missing picture is empty
// (size 0, draws nothing) and is reported by the cache.
class Picture {
 public:
  Picture();
  ~Picture();
  Picture(const Picture&);
  Picture& operator=(const Picture&);

  // "" clears the picture.
  void load(const std::string& name);
  bool empty() const;
  const std::string& name() const { return name_; }
  Size size() const;

  // Over `dest` in node space. Nine-slice keeps the corners at their own size (a third of the
  // picture each way) and stretches the edges and the middle, so a box of any size keeps its frame.
  void draw(Renderer& renderer, const AffineTransform& toWindow, const Rect& dest, Color4B color,
            bool nineSlice = false) const;
  // Node::prepareToShow() for the picture.
  void prepareToShow() const;
  // The left `fraction` of the picture over the left `fraction` of `dest` (a progress bar).
  void drawLeftPart(Renderer& renderer, const AffineTransform& toWindow, const Rect& dest, float fraction,
                    Color4B color) const;

 private:
  std::string name_;
  RefPtr<Sprite> sprite_;
};

// The colour a widget draws its pictures in: its node colour (dimmed when asked) and opacity.
Color4B pictureColor(Color3B color, uint8_t opacity, bool dimmed);

}  // namespace engine::ui
