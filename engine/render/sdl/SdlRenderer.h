#pragma once

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

// The renderer on SDL_Renderer: triangles through SDL_RenderGeometry. In a window it uses the
// accelerated driver; headless it uses SDL's offscreen video driver with OpenGL, or SDL's
// software renderer on a surface where no GL context can be had.
class SdlRenderer final : public Renderer {
 public:
  enum class Headless { Auto, OpenGL, Software };
  // Shared by the renderer and its textures (defined with the backend).
  struct Device;

  // Null when the backend asked for cannot start (Auto tries OpenGL, then software).
  static std::unique_ptr<SdlRenderer> createHeadless(Size size, Headless which = Headless::Auto);
  // createHeadless() in two steps, so that the GL driver starts on a worker thread while the caller
  // goes on: startHeadless() begins it, finishHeadless() waits for it and gives the renderer, on the
  // thread that began it.
  struct HeadlessStart {
    Size size;
    Headless which;
    std::future<std::shared_ptr<Device>> gl;
  };
  static HeadlessStart startHeadless(Size size, Headless which = Headless::Auto);
  static std::unique_ptr<SdlRenderer> finishHeadless(HeadlessStart& start);
  // Draws into an existing window (not owned); null when no renderer can be made for it.
  static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
  ~SdlRenderer() override;

  std::string backendName() const override;
  Size frameSize() const override;
  int maxTextureSize() const override;
  void beginFrame(Color4B clear) override;
  void endFrame() override;
  void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, BlendMode blend) override;
  void pushClip(const Rect& rect) override;
  void popClip() override;
  RefPtr<Texture> createTarget(int width, int height) override;
  bool pushTarget(Texture* target) override;
  void popTarget() override;
  void clear(Color4B color) override;
  Image readPixels(Texture* target) override;
  Image readPixelArea(Texture* target, const Rect& area) override;

  // Asks for the GL context the app wants (RGBA 8 bits each, no depth or stencil buffer, no
  // multisampling); call before the window is made.
  static void requestContextAttributes();

 protected:
  void flush() override;
  // The software renderer's triangles place texels up to one off, so rectangles that are only
  // moved, scaled, turned or mirrored go through SDL_RenderCopyEx there.
  void submitQuad(const Quad& quad) override;
  Rect visibleArea() const override;

 private:
  struct Layer {
    RefPtr<Texture> target;
    SDL_Texture* sdl = nullptr;
    int width = 0;
    int height = 0;
    std::vector<Rect> clips;
  };
  SdlRenderer(std::shared_ptr<Device> device, int width, int height);
  // The software fallback where `device` is null and `which` allows it.
  static std::unique_ptr<SdlRenderer> finishHeadless(Size size, Headless which, std::shared_ptr<Device> device);
  SDL_Texture* sdlTexture(Texture* texture);
  bool copyQuad(const Quad& quad);
  void applyTarget();
  void applyClip();
  int blendFor(BlendMode mode) const;
  bool coversHalfTheFrame() const;
  void startGpu();

  std::shared_ptr<Device> device_;
  // Every call into SDL's renderer happens on the thread that made it.
  std::thread::id thread_ = std::this_thread::get_id();
  int width_;
  int height_;
  std::vector<Layer> layers_;
  std::vector<SDL_Vertex> scratch_;
  // Whether this frame's work has been handed to the GPU before its end.
  bool gpuStarted_ = false;
};

}  // namespace engine
