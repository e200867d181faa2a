#include "engine/nodes/RenderTexture.h"

#include <chrono>
#include <future>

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
  begin();
  node->visit(current().renderer(), AffineTransform::identity(), 255);
  end();
}

void RenderTexture::clear(Color4B c) {
  begin();
  // The canvas keeps colours multiplied by alpha.
  current().renderer().clear({static_cast<uint8_t>(c.r * c.a / 255), static_cast<uint8_t>(c.g * c.a / 255),
                              static_cast<uint8_t>(c.b * c.a / 255), c.a});
  end();
}

Image RenderTexture::readPixels() {
  return current().renderer().readPixels(texture_.get());
}

namespace {

struct Saved {
  Image pixels;
  bool written = false;
};

Saved encodeAndWrite(Image pixels, const std::string& path, const Files& files) {
  Saved s;
  const std::string png = encodePng(pixels);
  s.written = !png.empty() && files.writeFile(path, png);
  s.pixels = std::move(pixels);
  return s;
}

// Reports on the main thread, in the first frame after the worker is done.
void reportWhenDone(MainThreadQueue& queue, std::shared_future<Saved> done, std::function<void(Saved&)> report) {
  queue.post([&queue, done, report = std::move(report)]() mutable {
    if (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      reportWhenDone(queue, done, std::move(report));
      return;
    }
    Saved saved = done.get();
    report(saved);
  });
}

}  // namespace

bool RenderTexture::saveToFile(const std::string& name, SaveCallback callback) {
  Engine& e = current();
  if (name.empty() || !e.files().isInsideWritable(name)) {
    log(LogPriority::Warn, "render", "refused to save a canvas outside the data directory");
    return false;
  }
  RefPtr<RenderTexture> self(this);
  const std::string path = e.files().writablePath() + name;
  const Files* files = &e.files();
  MainThreadQueue* queue = &e.mainQueue();
  const bool inline_ = e.options().headless;
  auto report = [self, path, callback = std::move(callback)](Saved& saved) {
    if (!saved.written) log(LogPriority::Warn, "render", "a canvas could not be saved");
    if (callback) callback(self.get(), path, saved.written, saved.pixels);
  };
  // The pixels are read on the main thread. Encoding and writing, the slow part, run on a worker
  // in real runs; headless runs, on the virtual clock, do them at once so they repeat exactly.
  e.renderer().enqueue([self, path, files, queue, inline_, report = std::move(report)]() mutable {
    if (inline_) {
      Saved saved = encodeAndWrite(self->readPixels(), path, *files);
      report(saved);
      return;
    }
    std::shared_future<Saved> done =
        std::async(std::launch::async, encodeAndWrite, self->readPixels(), path, std::cref(*files)).share();
    reportWhenDone(*queue, done, std::move(report));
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
