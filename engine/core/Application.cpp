#include "engine/core/Application.h"

namespace engine {

namespace {
GLContextAttrs requested;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { requested = attrs; }

GLContextAttrs Application::glContextAttrs() { return requested; }

}  // namespace engine
