/*
 * Gives transitions their shared tools: transforms about a point, a scene drawn into a reusable
 * texture, and a way to draw part of that texture.
 */
#include "engine/transition/SceneCapture.h"

#include <cmath>
#include <numbers>

namespace engine {

AffineTransform translation(float x, float y) {
  return {1, 0, 0, 1, x, y};
}

AffineTransform aboutPoint(Vec2 centre, float sx, float sy, float degrees) {
  // Negated because a positive angle turns anticlockwise with y up.
  const double rad = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
  const AffineTransform turn{cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
  // Read from the right: the centre moves to the origin, the turn is applied, and the centre moves
  // back.
  return translation(centre.x, centre.y) * turn * translation(-centre.x, -centre.y);
}

Texture* SceneCapture::capture(Renderer& renderer, Scene* scene, Size size) {
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  if (!target_ || owner_ != &renderer || target_->pixelsWide() != w || target_->pixelsHigh() != h) {
    target_ = renderer.createTarget(w, h);
    owner_ = &renderer;
  }
  // Clearing and visiting must lie between push and pop to land in the texture and not on the
  // window.
  if (!target_ || !renderer.pushTarget(target_.get())) return nullptr;
  renderer.clear({0, 0, 0, 255});
  if (scene) scene->visit(renderer, AffineTransform::identity(), 255);
  renderer.popTarget();
  return target_.get();
}

void drawPiece(Renderer& renderer, const AffineTransform& toWindow, Texture* picture, const Rect& source,
               const Rect& dest, Color4B color) {
  if (!picture || source.size.width <= 0 || source.size.height <= 0) return;
  Quad q;
  q.texture = picture;
  // Texture rows run from the top.
  q.source = {source.minX(), static_cast<float>(picture->pixelsHigh()) - source.maxY(), source.size.width,
              source.size.height};
  q.dest = {0, 0, dest.size.width, dest.size.height};
  q.toWindow = toWindow * translation(dest.minX(), dest.minY());
  q.color = color;
  q.blend = BlendMode::Premultiplied;
  renderer.drawQuad(q);
}

}  // namespace engine
