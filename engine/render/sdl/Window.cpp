/*
 * Opens a desktop window that holds one start of SDL's video subsystem for as long as it lives,
 * and makes renderers that draw into it.
 */
#include "engine/render/sdl/Window.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<Window> Window::create(const std::string& title, Size size) {
  if (size.width < 1 || size.height < 1 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  SdlRenderer::requestContextAttributes();
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL);
  // Without OpenGL a plain window is tried, as createForWindow() can still fall back to software.
  if (!w)
    w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), 0);
  if (!w) {
    // SDL counts subsystem starts, so the successful one above is given back here, or by the
    // destructor once a Window exists.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(w));
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::unique_ptr<SdlRenderer> Window::createRenderer() const {
  return SdlRenderer::createForWindow(window_);
}

}  // namespace engine
