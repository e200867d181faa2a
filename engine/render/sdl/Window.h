#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/sdl/SdlRenderer.h"

struct SDL_Window;

namespace engine {

// The desktop program's window: made once, with the GL context the app asks for, and drawn by an
// accelerated SDL renderer.
class Window {
 public:
  // Null when the video system or the window cannot be had.
  static std::unique_ptr<Window> create(const std::string& title, Size size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  // The window's size in pixels (the scene's coordinate space).
  Size pixelSize() const;
  // A renderer for this window (accelerated, else software); null when none can be made. The
  // renderer must be gone before the window is.
  std::unique_ptr<SdlRenderer> createRenderer() const;

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
};

}  // namespace engine
