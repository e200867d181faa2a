#include "engine/nodes/RenderTexture.h"

#include "engine/base/Log.h"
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

bool RenderTexture::saveToFile(const std::string& name, SaveCallback callback) {
  Engine& e = current();
  if (name.empty() || !e.files().isInsideWritable(name)) {
    log(LogPriority::Warn, "render", "refused to save a canvas outside the data directory");
    return false;
  }
  RefPtr<RenderTexture> self(this);
  const std::string path = e.files().writablePath() + name;
  Files* files = &e.files();
  e.renderer().enqueue([self, path, files, callback = std::move(callback)] {
    const std::string png = encodePng(self->readPixels());
    const bool written = !png.empty() && files->writeFile(path, png);
    if (!written) log(LogPriority::Warn, "render", "a canvas could not be saved");
    if (callback) callback(self.get(), path, written);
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
