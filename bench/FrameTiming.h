#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"

// What the whole-screen benchmarks share: how they run the app, wall-clock milliseconds, and
// waiting until the GPU has drawn everything asked of it, so that a frame's time is all of it.
namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The app as a real (windowed) run runs it, on the wall clock, with pictures decoding on workers,
// over the demo pack and a data folder of the benchmark's own; its sound goes to SDL's dummy device.
inline engine::EngineOptions realRun(engine::Size window, const std::string& dataDir) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::EngineOptions o;
  o.headless = false;
  o.windowSize = window;
  o.assetRoots = {TINTAROO_PACK_DIR};
  o.dataDir = dataDir;
  return o;
}

// Looked up each time: the GL library goes when a renderer shuts the video subsystem down.
inline void finishGl() {
  using Finish = void (*)();
  if (auto glFinish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) glFinish();
}

}  // namespace bench
