#include "engine/nodes/RenderTexture.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Engine.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(RefPtr<Texture> texture) : texture_(std::move(texture)) {
  setContentSize(texture_->contentSize());
}

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
  RefPtr<Texture> t = current().renderer().createTarget(width, height);
  if (!t) return nullptr;
  return RefPtr<RenderTexture>(new RenderTexture(std::move(t)));
}

void RenderTexture::begin() {
  if (current().renderer().pushTarget(texture_.get())) ++depth_;
}

void RenderTexture::end() {
  if (depth_ == 0) return;
  --depth_;
  current().renderer().popTarget();
}

void RenderTexture::drawNode(Node* node) {
  if (!node) return;
  // A pixel of margin for the smoothing at the edges.
  const Rect box = node->subtreeBounds();
  if (box.size.width > 0 && box.size.height > 0)
    drawn_ = drawn_.united({box.minX() - 1, box.minY() - 1, box.size.width + 2, box.size.height + 2});
  begin();
  node->visit(current().renderer(), AffineTransform::identity(), 255);
  end();
}

void RenderTexture::clear(Color4B c) {
  // Nothing drawn since it was last transparent: it is transparent still.
  if (c.a == 0 && (drawn_.size.width <= 0 || drawn_.size.height <= 0)) return;
  drawn_ = c.a == 0 ? Rect{} : Rect{0, 0, contentSize().width, contentSize().height};
  begin();
  // The canvas keeps colours multiplied by alpha.
  current().renderer().clear({static_cast<uint8_t>(c.r * c.a / 255), static_cast<uint8_t>(c.g * c.a / 255),
                              static_cast<uint8_t>(c.b * c.a / 255), c.a});
  end();
}

Image RenderTexture::readPixels() {
  return current().renderer().readPixels(texture_.get());
}

RefPtr<Texture> RenderTexture::detachTexture() {
  if (depth_ != 0) return nullptr;
  reserveTexture();
  if (!reserve_) return nullptr;
  drawn_ = {};
  std::swap(reserve_, texture_);
  return std::move(reserve_);
}

void RenderTexture::reserveTexture() {
  if (!reserve_) reserve_ = current().renderer().createTarget(texture_->pixelsWide(), texture_->pixelsHigh());
}

namespace {

// What the main thread read back, and what the worker does with it.
struct SaveJob {
  Image drawn;
  PixelBox box;
  bool readBack = true;
  int width = 0;
  int height = 0;
  std::string path;
  const Files* files = nullptr;
  RenderTexture::AfterWrite afterWrite;
};

struct Saved {
  Image pixels;
  bool written = false;
};

// The untouched rest of the canvas is transparent, so the picture is put together here, off the
// main thread, from the box that was read. Nothing thrown here may reach the main thread: a save
// that cannot be finished is one that failed.
Saved encodeAndWrite(SaveJob job) {
  Saved s;
  if (!job.readBack) return s;
  try {
    s.pixels = Image(job.width, job.height);
    if (!job.box.empty()) copyBox(job.drawn, {0, 0, job.box.width, job.box.height}, s.pixels, job.box.x, job.box.y);
    const std::string png = encodePng(s.pixels);
    s.written = !png.empty() && job.files->writeFile(job.path, png);
    if (s.written && job.afterWrite && !job.afterWrite(job.path)) {
      job.files->removeFile(job.path);
      s.written = false;
    }
  } catch (const std::exception&) {
    s.written = false;
  }
  return s;
}

// Reports on the main thread, in the first frame after the worker is done. The result is moved
// out, not copied: it holds a whole canvas of pixels.
void reportWhenDone(MainThreadQueue& queue, std::shared_ptr<std::future<Saved>> done,
                    std::function<void(Saved&)> report) {
  queue.post([&queue, done = std::move(done), report = std::move(report)]() mutable {
    if (done->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      reportWhenDone(queue, std::move(done), std::move(report));
      return;
    }
    Saved saved = done->get();
    report(saved);
  });
}

}  // namespace

bool RenderTexture::saveToFile(const std::string& name, SaveCallback callback, AfterWrite afterWrite) {
  Engine& e = current();
  if (name.empty() || !e.files().isInsideWritable(name)) {
    log(LogPriority::Warn, "render", "refused to save a canvas outside the data directory");
    return false;
  }
  RefPtr<RenderTexture> self(this);
  SaveJob job;
  job.path = e.files().writablePath() + name;
  job.files = &e.files();
  job.afterWrite = std::move(afterWrite);
  MainThreadQueue* queue = &e.mainQueue();
  const bool inline_ = e.options().headless;
  auto report = [self, path = job.path, callback = std::move(callback)](Saved& saved) {
    if (!saved.written) log(LogPriority::Warn, "render", "a canvas could not be saved");
    if (callback) callback(self.get(), path, saved.written, saved.pixels);
  };
  // Only the box drawing has touched is read back on the main thread. Encoding and writing, the
  // slow part, run on a worker in real runs; headless runs, on the virtual clock, do them at once
  // so they repeat exactly.
  e.renderer().enqueue([self, queue, inline_, job = std::move(job), report = std::move(report)]() mutable {
    job.width = self->texture_->pixelsWide();
    job.height = self->texture_->pixelsHigh();
    job.box = pixelBoxOf(self->drawn_, job.width, job.height);
    if (!job.box.empty()) {
      job.drawn = current().renderer().readPixelArea(self->texture_.get(), self->drawn_);
      job.readBack = !job.drawn.empty();
    }
    if (inline_) {
      Saved saved = encodeAndWrite(std::move(job));
      report(saved);
      return;
    }
    auto done = std::make_shared<std::future<Saved>>(std::async(std::launch::async, encodeAndWrite, std::move(job)));
    reportWhenDone(*queue, std::move(done), std::move(report));
  });
  return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity) {
  const Color3B c = color();
  Quad q;
  q.texture = texture_.get();
  q.dest = {0, 0, contentSize().width, contentSize().height};
  q.toWindow = nodeToWindow;
  q.color = {c.r, c.g, c.b, opacity};
  q.blend = BlendMode::Premultiplied;
  renderer.drawQuad(q);
}

}  // namespace engine
