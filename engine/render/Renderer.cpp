#include "engine/render/Renderer.h"

namespace engine {

Renderer::~Renderer() = default;

void Renderer::drawQuad(const Quad& q) {
  if (q.dest.size.width == 0 || q.dest.size.height == 0) return;
  const Rect onTarget = q.toWindow.applyToRect(q.dest);
  const Rect area = visibleArea();
  // Touching edges draw nothing either, so only a real overlap goes on.
  if (!onTarget.overlaps(area)) {
    ++counts_.culled;
    return;
  }
  ++counts_.submitted;
  // An opaque picture at full opacity covers what lies below whether it is blended or not, and
  // skipping the blend saves the backend reading the target back for every pixel.
  if (q.blend == BlendMode::Alpha && q.texture && q.texture->opaque() && q.color.a == 255) {
    Quad plain = q;
    plain.blend = BlendMode::Opaque;
    submitQuad(plain);
    return;
  }
  submitQuad(q);
}

void Renderer::submitQuad(const Quad& q) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (q.texture && q.source.size.width > 0 && q.source.size.height > 0) {
    const float w = static_cast<float>(q.texture->pixelsWide()), h = static_cast<float>(q.texture->pixelsHigh());
    u0 = q.source.minX() / w;
    u1 = q.source.maxX() / w;
    v0 = q.source.minY() / h;
    v1 = q.source.maxY() / h;
  }
  const Rect& d = q.dest;
  // The picture's top row goes to the rectangle's top edge (y up).
  const Vertex bl{q.toWindow.apply({d.minX(), d.minY()}), {u0, v1}, q.color};
  const Vertex br{q.toWindow.apply({d.maxX(), d.minY()}), {u1, v1}, q.color};
  const Vertex tl{q.toWindow.apply({d.minX(), d.maxY()}), {u0, v0}, q.color};
  const Vertex tr{q.toWindow.apply({d.maxX(), d.maxY()}), {u1, v0}, q.color};
  drawTriangles(q.texture, {tl, bl, tr, tr, bl, br}, q.blend);
}

void Renderer::enqueue(std::function<void()> work) {
  if (work) queued_.push_back(std::move(work));
}

void Renderer::renderNow() {
  flush();
  // Work may queue more work; that waits for the next call.
  std::vector<std::function<void()>> work;
  work.swap(queued_);
  for (auto& w : work) w();
}

}  // namespace engine
