/*
 * Opens the SDL window, hands its renderer to the engine and runs the frame loop. openWindow()
 * leaves the window in a file-wide pointer that runWindow() uses at its end, so it has to succeed
 * first. Each turn of the loop updates the text input, empties the event queue through handle(),
 * advances the engine by the measured time, draws, and sleeps for what is left of the frame
 * interval.
 */
#include "WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/sdl/SdlTextInput.h"

namespace {

SDL_Window* window = nullptr;
// Began, Moved and Ended all carry this one id, so a press, its drag and its release form a single
// touch.
constexpr int kMouseFinger = 0;
// A frame that took longer than this (a stall, a drag of the window) counts as this long, so
// the game does not jump ahead.
constexpr double kLongestFrame = 0.25;

// SDL applies these attributes when it creates a window, so they have to be set before
// SDL_CreateWindow().
void requestGLContext() {
  const engine::GLContextAttrs a = engine::Application::glContextAttrs();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
}

// One SDL event; false when the window was closed.
bool handle(engine::Engine& engine, engine::ui::SdlTextInput& text, const SDL_Event& e) {
  engine::Director& director = engine.director();
  // An event the text input consumes stops here; otherwise a Backspace meant for an edit box would
  // also act as the back key.
  if (text.handleEvent(e)) return true;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_LOWMEMORY:
      engine.releaseMemory();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        director.touch(engine::TouchPhase::Began, kMouseFinger, {float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // Motion without the left button held is hovering, which a finger cannot do, so it is
      // dropped.
      if (e.motion.state & SDL_BUTTON_LMASK)
        director.touch(engine::TouchPhase::Moved, kMouseFinger, {float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        director.touch(engine::TouchPhase::Ended, kMouseFinger, {float(e.button.x), float(e.button.y)});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)
        director.key(engine::keys::Back, e.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      if (engine::Application* app = engine::Application::current()) {
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app->applicationDidEnterBackground();
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) app->applicationWillEnterForeground();
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

bool openWindow(engine::Engine& engine, const char* title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "tintaroo: no window can be opened: %s\n", SDL_GetError());
    return false;
  }
  // The app's hook runs before requestGLContext() reads the attributes, so that values it sets
  // there can count.
  if (engine::Application* app = engine::Application::current()) app->initGLContextAttrs();
  requestGLContext();
  const engine::Size size = engine.director().windowSize();
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width), int(size.height),
                            SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL);
  // Without an OpenGL window, a plain one still gives createForWindow() something to draw on.
  if (!window)
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width), int(size.height),
                              SDL_WINDOW_SHOWN);
  if (!window) {
    std::fprintf(stderr, "tintaroo: no window can be opened: %s\n", SDL_GetError());
    return false;
  }
  auto renderer = engine::SdlRenderer::createForWindow(window);
  if (!renderer) {
    std::fprintf(stderr, "tintaroo: the window has no renderer: %s\n", SDL_GetError());
    return false;
  }
  engine.setRenderer(std::move(renderer));
  return true;
}

int runWindow(engine::Engine& engine, const char*) {
  engine::ui::SdlTextInput text(engine.textInput());
  engine::Director& director = engine.director();
  bool open = true;
  double last = engine.clock().monotonicSeconds();
  while (open && !director.hasEnded()) {
    text.update();
    // Once an event closes the window, the short circuit leaves later events polled but unhandled;
    // the current turn still runs its frame.
    SDL_Event e;
    while (SDL_PollEvent(&e)) open = open && handle(engine, text, e);
    const double now = engine.clock().monotonicSeconds();
    // After the background the first frame counts nothing, so no ticks are caught up in a burst.
    const double dt = director.isAnimating() ? std::min(now - last, kLongestFrame) : 0;
    // Updated on paused turns too, so time spent in the background is not counted when animation
    // resumes.
    last = now;
    engine.frame(static_cast<float>(dt));
    engine::drawFrame(engine);
    // With a 0.0167 s interval and 0.005 s of work, 0.0117 s is spare and the cast makes that 11
    // ms; a frame that ran over does not sleep.
    const double spare = director.animationInterval() - (engine.clock().monotonicSeconds() - now);
    if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000));
  }
  SDL_DestroyWindow(window);
  return 0;
}
