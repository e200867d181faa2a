#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

// The renderer of a run with no window: OpenGL on SDL's offscreen driver, else SDL's software
// renderer, else one that draws nothing. TINTAROO_RENDERER=software or =opengl in the environment
// asks for that backend alone (to compare the two, or to take screenshots on each).
std::unique_ptr<Renderer> createHeadlessRenderer(Size size);

// createHeadlessRenderer() begun at once for a run that will draw soon: the GL driver, the slow
// part of a start, comes up on a worker thread while the app starts. take() waits for it, on the
// thread that made this; a start never taken is waited for and closed on destruction.
class HeadlessRendererStart {
 public:
  explicit HeadlessRendererStart(Size size);
  std::unique_ptr<Renderer> take();

 private:
  SdlRenderer::HeadlessStart start_;
};

}  // namespace engine
