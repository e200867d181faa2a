#include "engine/render/RendererFactory.h"

#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

std::unique_ptr<Renderer> createHeadlessRenderer(Size size) {
  if (auto r = SdlRenderer::createHeadless(size)) return r;
  log(LogPriority::Warn, "render", "no renderer could start; nothing will be drawn");
  return std::make_unique<NullRenderer>(size);
}

}  // namespace engine
