#pragma once

namespace engine {

// Colour, depth and stencil bits the app asks of the GL context.
struct GLContextAttrs {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamplingCount = 0;
};

// What the app supplies to the engine: called when launching has finished and when the app goes
// to the background or comes back.
class Application {
 public:
  virtual ~Application() = default;
  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs glContextAttrs();
};

}  // namespace engine
