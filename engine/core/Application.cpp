/*
 * Keeps the newest application and the GL attributes last set in process-wide variables.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
GLContextAttrs requested;
Application* living = nullptr;
}  // namespace

Application::Application() {
  living = this;
}

Application::~Application() {
  // An application destroyed after a newer one was made must leave the newer one registered.
  if (living == this) living = nullptr;
}

Application* Application::current() {
  return living;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
  requested = attrs;
}

GLContextAttrs Application::glContextAttrs() {
  return requested;
}

}  // namespace engine
