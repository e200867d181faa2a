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

namespace {

// Only the part of a picture with ink is drawn, so a backend neither blends empty margins nor
// reads texels that a texture holding only its inked part lacks. False when nothing is left.
bool trimToInk(Quad& q) {
  const Texture& t = *q.texture;
  const Rect whole{0, 0, static_cast<float>(t.pixelsWide()), static_cast<float>(t.pixelsHigh())};
  const Rect source = q.source.size.width > 0 && q.source.size.height > 0 ? q.source : whole;
  const Rect& ink = t.inkArea();
  q.source = source;
  if (ink.containsRect(source)) return true;
  const Rect cut = source.intersection(ink);
  if (cut.size.width <= 0 || cut.size.height <= 0) return false;
  // The source's top (texture rows run down) is the destination's top (scene y runs up).
  const float sx = q.dest.size.width / source.size.width, sy = q.dest.size.height / source.size.height;
  q.dest = {q.dest.minX() + (cut.minX() - source.minX()) * sx, q.dest.minY() + (source.maxY() - cut.maxY()) * sy,
            cut.size.width * sx, cut.size.height * sy};
  q.source = cut;
  return true;
}

}  // namespace

void Renderer::drawQuad(const Quad& quad) {
  Quad q = quad;
  if (q.texture && !trimToInk(q)) return;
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
  if (q.blend == BlendMode::Alpha && q.texture && q.texture->opaque() && q.color.a == 255) q.blend = BlendMode::Opaque;
  submitQuad(q);
}

void Renderer::submitQuad(const Quad& q) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (q.texture && q.source.size.width > 0 && q.source.size.height > 0) {
    // The texture holds only its stored area's pixels.
    const Rect& stored = q.texture->storedArea();
    const float w = stored.size.width, h = stored.size.height;
    u0 = (q.source.minX() - stored.minX()) / w;
    u1 = (q.source.maxX() - stored.minX()) / w;
    v0 = (q.source.minY() - stored.minY()) / h;
    v1 = (q.source.maxY() - stored.minY()) / h;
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
