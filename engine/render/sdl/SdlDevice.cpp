#include "engine/render/sdl/SdlDevice.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>

namespace engine {

SdlRenderer::Device::~Device() {
  for (SdlTextureBackend* b : live) {
    SDL_DestroyTexture(b->texture);
    b->texture = nullptr;
  }
  live.clear();
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (ownedWindow) SDL_DestroyWindow(ownedWindow);
}

SdlTextureBackend::SdlTextureBackend(SDL_Texture* t, std::shared_ptr<SdlRenderer::Device> d)
    : texture(t), device(std::move(d)) {
  device->live.insert(this);
}

SdlTextureBackend::~SdlTextureBackend() {
  if (texture) SDL_DestroyTexture(texture);
  device->live.erase(this);
}

namespace {

// The video subsystem stays up for the rest of the process once a headless renderer has started
// it: taking it down unloads the GL driver, which keeps allocations it never frees, and starting
// it again for every renderer costs more than the renderer itself.
bool startVideo() {
  static const bool started = [] {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }();
  return started;
}

}  // namespace

// Mesa unloads its GL driver when the process exits and leaves the driver's lifetime allocations
// behind unreachable, so a leak check at exit reports them; once loaded, the driver stays mapped.
void keepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string path = info->dlpi_name ? info->dlpi_name : "";
        for (const char* part : {"/dri/", "/libGL", "/libEGL", "/libglapi", "/libLLVM", "/libgbm"})
          if (path.find(part) != std::string::npos) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

namespace {

// SDL's index of its OpenGL render driver, or -1. Asked by index rather than through a hint, since
// hints are process-wide and the device may be made on a worker thread.
int openGlDriverIndex() {
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0) return i;
  }
  return -1;
}

// The window and the GL renderer on a started video subsystem, on the calling thread.
std::shared_ptr<SdlRenderer::Device> makeGlDevice(Size size) {
  const int driver = openGlDriverIndex();
  if (driver < 0) return nullptr;
  auto d = std::make_shared<SdlRenderer::Device>();
  d->ownedWindow = SDL_CreateWindow("tintaroo", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!d->ownedWindow) return nullptr;
  d->renderer = SDL_CreateRenderer(d->ownedWindow, driver, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!d->renderer) return nullptr;
  keepGlDriverLoaded();
  return d;
}

}  // namespace

std::shared_ptr<SdlRenderer::Device> openGlDevice(Size size) {
  if (!startVideo()) return nullptr;
  SdlRenderer::requestContextAttributes();
  return makeGlDevice(size);
}

std::future<std::shared_ptr<SdlRenderer::Device>> startGlDevice(Size size) {
  // SDL's subsystems and GL attributes are set here, on the caller's thread, as other subsystems
  // may start on it meanwhile; only the window and the GL driver's start run on the worker.
  if (!startVideo()) return {};
  SdlRenderer::requestContextAttributes();
  return std::async(std::launch::async, [size] {
    std::shared_ptr<SdlRenderer::Device> d = makeGlDevice(size);
    // The context leaves this thread; SDL's renderer makes it current on the thread that draws.
    if (d) SDL_GL_MakeCurrent(d->ownedWindow, nullptr);
    // SDL frees its per-thread data only for threads it made itself.
    SDL_TLSCleanup();
    return d;
  });
}

std::shared_ptr<SdlRenderer::Device> softwareDevice(Size size) {
  auto d = std::make_shared<SdlRenderer::Device>();
  d->software = true;
  d->surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32,
                                              SDL_PIXELFORMAT_RGBA32);
  if (!d->surface) return nullptr;
  d->renderer = SDL_CreateSoftwareRenderer(d->surface);
  if (!d->renderer) return nullptr;
  return d;
}

}  // namespace engine
