#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/EventLog.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/Files.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererFactory.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/TextTable.h"

namespace engine {

struct EngineOptions {
  bool headless = true;
  Size windowSize{800, 480};
  // Headless runs start their virtual clock here (seconds since the Unix epoch).
  double epoch = 1700000000;
  // Where packaged assets are looked up, first match wins.
  std::vector<std::string> assetRoots;
  // The writable directory; empty means the XDG data directory of the app.
  std::string dataDir;
  // Hosts, CA bundle and time-outs, already read from the configuration file and overrides.
  AppConfig config;
  // No host program: every host-bridge lookup fails (--no-host).
  bool noHost = false;
  // A headless run that draws from its start: its renderer starts with the engine, on a worker
  // thread, instead of at its first frame. Runs that never draw leave it off and never pay for it.
  bool earlyRenderer = false;
};

// Owns every service of the engine layer. One exists at a time; the app reaches it through
// engine::current(). A test makes a fresh one and everything starts clean.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineOptions& options() const { return options_; }
  Clock& clock() { return *clock_; }
  // For worker threads that may outlive the engine: the clock and queue stay valid for them.
  std::shared_ptr<Clock> sharedClock() { return clock_; }
  std::shared_ptr<MainThreadQueue> sharedMainQueue() { return mainQueue_; }
  // Null in real runs.
  VirtualClock* virtualClock() { return virtualClock_; }
  EventLog& events() { return events_; }
  MainThreadQueue& mainQueue() { return *mainQueue_; }
  SceneRuntime& sceneRuntime() { return runtime_; }
  InputDispatcher& input() { return input_; }
  TextInputFocus& textInput() { return textInput_; }
  Director& director() { return director_; }
  Files& files() { return *files_; }
  Audio& audio() { return *audio_; }
  TextureCache& textures() { return *textures_; }
  SpriteFrameCache& spriteFrames() { return spriteFrames_; }
  FontLibrary& fonts() { return *fonts_; }
  // "settings.sqlite" in the writable directory, opened on first use so that an engine that never
  // reads a setting leaves no file behind.
  SettingsStore& settings();
  // Empty until the app loads "strings.plist" into it.
  TextTable& texts() { return *texts_; }
  const AppConfig& config() const { return options_.config; }
  // Verified HTTPS with the configured CA bundle and time-outs; responses come back on the main
  // thread. A response callback must hold only a WeakRef to its screen (HttpClient::bindTo).
  HttpClient& http() { return *http_; }
  // The system browser in a window; headless runs only log the address.
  UrlOpener& urls() { return *urls_; }
  // The desktop records host calls as event lines; with noHost every lookup fails.
  HostBridge& host() { return *host_; }
  // Made on first use when none was installed (or taken from the early start): headless OpenGL,
  // else software. The desktop installs its window's renderer with setRenderer().
  Renderer& renderer();
  bool hasRenderer() const { return renderer_ != nullptr; }
  void setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

  // The host or the desktop is short of memory: pictures no node shows and fonts no label holds
  // are let go, and the heap's free pages go back to the system. The same happens each time a
  // screen has been replaced.
  void releaseMemory();

  // One frame: advances the virtual clock (headless) and the audio, then runs the director's frame.
  void frame(float dt);

 private:
  EngineOptions options_;
  std::shared_ptr<Clock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  EventLog events_;
  std::shared_ptr<MainThreadQueue> mainQueue_ = std::make_shared<MainThreadQueue>();
  SceneRuntime runtime_;
  InputDispatcher input_;
  TextInputFocus textInput_;
  Director director_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<TextureCache> textures_;
  SpriteFrameCache spriteFrames_;
  std::unique_ptr<FontLibrary> fonts_;
  std::once_flag settingsOpened_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<TextTable> texts_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<HeadlessRendererStart> rendererStart_;
  // Declared after the main queue and the event log, so the worker is stopped before they go.
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<HostBridge> host_;
  Engine* previous_;
};

// The engine that exists now. Calling it with none alive is a programming error.
Engine& current();
bool hasCurrent();

}  // namespace engine
