/*
 * Picks the renderer for a run without a window. The backend asked for in the environment goes to
 * SdlRenderer, either in one call or split between HeadlessRendererStart's constructor and take().
 * Both ways end in orNull, which turns a failed start into a NullRenderer of the same size.
 */
#include "engine/render/RendererFactory.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"

namespace engine {

namespace {

SdlRenderer::Headless askedBackend() {
  const char* asked = std::getenv("TINTAROO_RENDERER");
  const std::string which = asked ? asked : "";
  // The match is exact and in lower case; an unset or unknown value means Auto.
  return which == "software" ? SdlRenderer::Headless::Software
         : which == "opengl" ? SdlRenderer::Headless::OpenGL
                             : SdlRenderer::Headless::Auto;
}

std::unique_ptr<Renderer> orNull(std::unique_ptr<SdlRenderer> r, Size size) {
  if (r) return r;
  log(LogPriority::Warn, "render", "no renderer could start; nothing will be drawn");
  return std::make_unique<NullRenderer>(size);
}

}  // namespace

std::unique_ptr<Renderer> createHeadlessRenderer(Size size) {
  return orNull(SdlRenderer::createHeadless(size, askedBackend()), size);
}

HeadlessRendererStart::HeadlessRendererStart(Size size) : start_(SdlRenderer::startHeadless(size, askedBackend())) {}

std::unique_ptr<Renderer> HeadlessRendererStart::take() {
  return orNull(SdlRenderer::finishHeadless(start_), start_.size);
}

}  // namespace engine
