#include "engine/render/RendererFactory.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

std::unique_ptr<Renderer> createHeadlessRenderer(Size size) {
  const char* asked = std::getenv("TINTAROO_RENDERER");
  const std::string which = asked ? asked : "";
  const auto backend = which == "software" ? SdlRenderer::Headless::Software
                       : which == "opengl" ? SdlRenderer::Headless::OpenGL
                                           : SdlRenderer::Headless::Auto;
  if (auto r = SdlRenderer::createHeadless(size, backend)) return r;
  log(LogPriority::Warn, "render", "no renderer could start; nothing will be drawn");
  return std::make_unique<NullRenderer>(size);
}

}  // namespace engine
