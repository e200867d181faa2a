/*
 * Stacks three steps, drawing, reading back and writing, so every capture also draws a new frame.
 */
#include "engine/nodes/FrameCapture.h"

#include "engine/core/Engine.h"
#include "engine/render/PngEncoder.h"

namespace engine {

void drawFrame(Engine& engine) {
  Renderer& r = engine.renderer();
  r.beginFrame({0, 0, 0, 255});
  engine.director().draw(r);
  r.endFrame();
}

Image captureFrame(Engine& engine) {
  drawFrame(engine);
  return engine.renderer().readPixels(nullptr);
}

bool captureScreenshot(Engine& engine, const std::string& path) {
  // Checked first, so an empty path costs no drawing.
  if (path.empty()) return false;
  const std::string png = encodePng(captureFrame(engine));
  return !png.empty() && engine.files().writeFile(path, png);
}

}  // namespace engine
