#pragma once

namespace engine {

// Colour, depth and stencil bits the app asks of the GL context.
struct GLContextAttrs {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamplingCount = 0;
};

// What the app supplies to the engine: called when launching has finished and when the app goes
// to the background or comes back.
// The engine knows the one that exists at a time, as the platform layer must call it.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // The application that exists now, or null.
  static Application* current();

  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs glContextAttrs();
};

}  // namespace engine
