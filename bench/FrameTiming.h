#pragma once

#include <SDL.h>

#include <chrono>

// What the whole-screen benchmarks share: wall-clock milliseconds, and waiting until the GPU has
// drawn everything asked of it, so that a frame's time is all of it.
namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Looked up each time: the GL library goes when a renderer shuts the video subsystem down.
inline void finishGl() {
  using Finish = void (*)();
  if (auto glFinish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) glFinish();
}

}  // namespace bench
