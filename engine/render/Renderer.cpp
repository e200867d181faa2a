#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

PixelBox pixelBoxOf(const Rect& area, int targetWidth, int targetHeight) {
  const int x0 = std::max(0, static_cast<int>(std::floor(area.minX())));
  const int x1 = std::min(targetWidth, static_cast<int>(std::ceil(area.maxX())));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.minY())));
  const int y1 = std::min(targetHeight, static_cast<int>(std::ceil(area.maxY())));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, targetHeight - y1, x1 - x0, y1 - y0};
}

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

void copyBox(const Image& src, const PixelBox& box, Image& dst, int x, int y) {
  const size_t rowBytes = static_cast<size_t>(box.width) * 4;
  for (int row = 0; row < box.height; ++row) {
    const uint8_t* from = src.data() + (static_cast<size_t>(box.y + row) * src.width() + box.x) * 4;
    uint8_t* to = dst.data() + (static_cast<size_t>(y + row) * dst.width() + x) * 4;
    std::memcpy(to, from, rowBytes);
  }
}

Image Renderer::readPixelArea(Texture* target, const Rect& area) {
  const Image whole = readPixels(target);
  const PixelBox box = pixelBoxOf(area, whole.width(), whole.height());
  if (box.empty()) return {};
  Image part(box.width, box.height);
  copyBox(whole, box, part, 0, 0);
  return part;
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
