#include "engine/core/Engine.h"

#include <malloc.h>

#include <cassert>

namespace engine {

namespace {
Engine* installed = nullptr;

std::shared_ptr<Clock> makeClock(const EngineOptions& o) {
  if (o.headless) return std::make_shared<VirtualClock>(o.epoch);
  return std::make_shared<RealClock>();
}

HttpSettings httpSettings(const AppConfig& config) {
  return HttpSettings{config.caBundle(), config.connectTimeoutMs(), config.totalTimeoutMs(), config.exitGraceMs()};
}

std::unique_ptr<UrlOpener> makeUrlOpener(const EngineOptions& o, EventLog& events) {
  if (o.headless) return std::make_unique<LoggingUrlOpener>(events);
  return std::make_unique<DesktopUrlOpener>(events);
}

std::unique_ptr<HostBridge> makeHostBridge(const EngineOptions& o, EventLog& events) {
  if (o.noHost) return std::make_unique<NoHostBridge>();
  return std::make_unique<RecordingHostBridge>(events);
}
}  // namespace

Engine::Engine(const EngineOptions& options)
    : options_(options),
      clock_(makeClock(options)),
      virtualClock_(dynamic_cast<VirtualClock*>(clock_.get())),
      director_(runtime_, input_, *mainQueue_, events_),
      files_(std::make_unique<Files>(options.assetRoots,
                                     options.dataDir.empty() ? Files::defaultWritableDir("tintaroo") : options.dataDir,
                                     events_)),
      audio_(createAudio(options.headless ? AudioBackend::Simulated : AudioBackend::System, *files_, events_)),
      textures_(std::make_unique<TextureCache>(*files_, *mainQueue_, events_, options.headless)),
      fonts_(std::make_unique<FontLibrary>(*files_, events_)),
      texts_(std::make_unique<TextTable>(*files_, events_)),
      http_(std::make_unique<HttpClient>(httpSettings(options.config), events_, *mainQueue_)),
      urls_(makeUrlOpener(options, events_)),
      host_(makeHostBridge(options, events_)),
      previous_(installed) {
  // Freed memory goes back to the system when a screen is replaced (releaseMemory), not in the
  // middle of a frame: left to itself, the allocator trims a worker's heap in whatever free makes
  // it worth it, and the main thread dropping a picture a worker decoded then pays milliseconds in
  // the kernel. Pictures are big enough to be mapped and unmapped on their own all the same.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  runtime_.windowSize = options.windowSize;
  director_.setOnSceneGone([this] { releaseMemory(); });
  if (options.headless && options.earlyRenderer)
    rendererStart_ = std::make_unique<HeadlessRendererStart>(options.windowSize);
  installed = this;
}

void Engine::releaseMemory() {
  textures_->releaseUnused();
  fonts_->releaseUnused();
  // The pictures and fonts let go leave free pages inside the heap; they go back to the system
  // here, or the process would keep the largest screen's memory for the rest of its run.
  malloc_trim(0);
}

Engine::~Engine() {
  if (virtualClock_) virtualClock_->shutdown();
  // Work waiting for a worker (a canvas being written) is dropped while the services it uses
  // are still here; dropping it waits for its worker.
  mainQueue_->drop();
  installed = previous_;
}

void Engine::frame(float dt) {
  if (virtualClock_) virtualClock_->advance(dt);
  // Sound runs on whether or not the director animates: music is not paused in the background.
  audio_->update(dt);
  director_.frame(dt);
}

SettingsStore& Engine::settings() {
  std::call_once(settingsOpened_, [this] {
    settings_ = std::make_unique<SettingsStore>(files_->writablePath() + "settings.sqlite", events_);
  });
  return *settings_;
}

Renderer& Engine::renderer() {
  if (!renderer_) renderer_ = rendererStart_ ? rendererStart_->take() : createHeadlessRenderer(options_.windowSize);
  rendererStart_.reset();
  return *renderer_;
}

Engine& current() {
  assert(installed && "no engine exists");
  return *installed;
}

bool hasCurrent() {
  return installed != nullptr;
}

}  // namespace engine
