#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

AffineTransform translation(float x, float y);
// Scales by (sx, sy) and turns by `degrees` clockwise about a point.
AffineTransform aboutPoint(Vec2 centre, float sx, float sy, float degrees = 0);

// A window-sized canvas that a transition draws a scene into, so that it can cut the picture
// into tiles, columns or a turning page. Kept between frames; made again when the renderer or the
// size changes.
class SceneCapture {
 public:
  // The scene as the window would show it (black where it draws nothing); null when the renderer
  // has no render targets.
  Texture* capture(Renderer& renderer, Scene* scene, Size size);

 private:
  RefPtr<Texture> target_;
  const Renderer* owner_ = nullptr;
};

// Draws the part `source` (window pixels, y up) of a captured picture onto `dest` (window pixels,
// y up, then under `toWindow`) tinted by `color`.
void drawPiece(Renderer& renderer, const AffineTransform& toWindow, Texture* picture, const Rect& source,
               const Rect& dest, Color4B color = {});

}  // namespace engine
