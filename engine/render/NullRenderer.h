#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing: taken when no real backend can start, so the app runs on without pictures.
class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(Size size) : size_(size) {}
  std::string backendName() const override { return "null"; }
  Size frameSize() const override { return size_; }
  void beginFrame(Color4B) override {}
  void endFrame() override { renderNow(); }
  void drawTriangles(Texture*, const std::vector<Vertex>&, BlendMode) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
  RefPtr<Texture> createTarget(int, int) override { return nullptr; }
  bool pushTarget(Texture*) override { return false; }
  void popTarget() override {}
  void clear(Color4B) override {}
  Image readPixels(Texture*) override { return {}; }

 protected:
  void flush() override {}

 private:
  Size size_;
};

}  // namespace engine
