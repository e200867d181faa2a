// A handwriting save at 1280 x 768 on the headless OpenGL renderer, run as a real (windowed) run
// runs it, on the wall clock: the longest main-thread frame from the tap on save until the saved
// picture is on disk and jumping, beside the mean frame of the same screen with no save and the
// longest of those (what the machine's own noise gives). The encoder's own time on that canvas
// beside IMG_SavePNG's is in bench/render_png.cpp.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "FrameTiming.h"
#include "engine/core/Engine.h"
#include "engine/input/Touch.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "games/study/GameSence301Write.h"
#include "store/SqliteManager.h"

namespace {

using namespace engine;
using bench::Clock;
using bench::millisSince;

constexpr Size kWindow{1280, 768};

double timedFrame(Engine& e) {
  const auto t = Clock::now();
  e.frame(0.025f);
  drawFrame(e);
  bench::finishGl();
  return millisSince(t);
}

void stroke(HandwritingSence* screen, int n) {
  for (int i = 0; i < 40; ++i) {
    Touch touch;
    touch.location = {900.5f + static_cast<float>(i * 4), 300.5f + static_cast<float>((i * 7 + n) % 200)};
    touch.previousLocation = touch.location + Vec2{-6, -3};
    screen->onTouchesMoved({&touch});
  }
}

void saveFrame(benchmark::State& state) {
  const std::string dataDir =
      (std::filesystem::temp_directory_path() / ("tintaroo-bench-save-" + std::to_string(getpid()))).string();
  double longestMs = 0, idleSum = 0, idleLongest = 0;
  int idleFrames = 0;
  {
    Engine e(bench::realRun(kWindow, dataDir));
    e.setRenderer(SdlRenderer::createHeadless(kWindow, SdlRenderer::Headless::OpenGL));
    e.texts().load("strings.plist");
    {
      SqliteManager store;
      if (store.openOrCreateSqliteDatebase()) store.createTable_font_game301();
      store.closeDataBase();
    }
    int round = 0;
    for (auto _ : state) {
      e.director().replaceScene(GameSence301Write::createScene(3));
      // The first frames of a screen upload its pictures.
      for (int i = 0; i < 3; ++i) timedFrame(e);
      for (int i = 0; i < 5; ++i) {
        const double ms = timedFrame(e);
        idleSum += ms;
        idleLongest = std::max(idleLongest, ms);
        ++idleFrames;
      }
      auto* screen = dynamic_cast<HandwritingSence*>(e.director().currentScene()->children().front().get());
      if (!screen) {
        state.SkipWithError("no handwriting screen");
        return;
      }
      stroke(screen, round++);
      // The tap on save comes in a later frame than the last stroke.
      timedFrame(e);
      const auto t = Clock::now();
      screen->saveImage();
      double longest = millisSince(t) + timedFrame(e);
      for (int i = 0; i < 200 && screen->savedPath().empty(); ++i) longest = std::max(longest, timedFrame(e));
      longest = std::max(longest, timedFrame(e));
      longestMs = std::max(longestMs, longest);
    }
  }
  std::filesystem::remove_all(dataDir);
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["idle_frame_ms"] = idleFrames ? idleSum / idleFrames : 0;
  state.counters["idle_longest_frame_ms"] = idleLongest;
}

}  // namespace

BENCHMARK(saveFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
