#pragma once

#include <SDL.h>

#include <future>
#include <memory>
#include <unordered_set>

#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

class SdlTextureBackend;

// What every texture of a renderer shares with it, so that a texture outliving its renderer knows
// its SDL texture is already gone. The SDL renderer goes with the last of them.
struct SdlRenderer::Device {
  SDL_Window* ownedWindow = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  // Drawing into a window: frames are presented.
  bool window = false;
  SDL_BlendMode premultiplied = SDL_BLENDMODE_BLEND;
  // The GL context's glFlush; null for the software renderer.
  void (*glFlush)() = nullptr;
  std::unordered_set<SdlTextureBackend*> live;

  ~Device();
};

// An SDL texture that a Texture holds once uploaded.
class SdlTextureBackend final : public Texture::Backend {
 public:
  SdlTextureBackend(SDL_Texture* t, std::shared_ptr<SdlRenderer::Device> d);
  ~SdlTextureBackend() override;
  SDL_Texture* texture = nullptr;
  std::shared_ptr<SdlRenderer::Device> device;
};

// OpenGL on SDL's offscreen video driver, or null.
std::shared_ptr<SdlRenderer::Device> openGlDevice(Size size);
// openGlDevice() begun now on a worker thread; the device comes with no context current, so the
// thread that takes it makes it its own. An empty future when the video subsystem cannot start.
std::future<std::shared_ptr<SdlRenderer::Device>> startGlDevice(Size size);
// SDL's software renderer on a surface, or null.
std::shared_ptr<SdlRenderer::Device> softwareDevice(Size size);
// Keeps the GL driver loaded for the rest of the process (see the definition).
void keepGlDriverLoaded();

}  // namespace engine
