// The character game's record list with 1,000 saved drawings (each a real 1280 x 768 PNG of a
// few strokes) beside the same list with none, at 1280 x 768 on the headless OpenGL renderer:
// the time to open it (build the screen, draw frames until every card in view shows its
// writing), the memory that costs (resident set after the open, less before), and the longest
// and mean frame of the open list while it scrolls. It runs as a real (windowed) run does, on the
// wall clock, so the cards' pictures decode on a worker while frames go on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "FrameTiming.h"
#include "engine/core/Engine.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/ListView.h"
#include "games/study/GameSence301Record.h"
#include "store/SqliteManager.h"

namespace {

using namespace engine;
using bench::Clock;
using bench::millisSince;

constexpr Size kWindow{1280, 768};

long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

Image strokes() {
  Image img(static_cast<int>(kWindow.width), static_cast<int>(kWindow.height));
  for (int y = 200; y < 600; ++y)
    for (int x = 800; x < 1100; ++x)
      if (std::abs(x - 950 - (y - 400) / 2) < 9 || std::abs(y - 420) < 8) img.setPixel(x, y, {0, 0, 0, 255});
  return img;
}

// Rows and pictures as a year of saves leaves them.
void fillRecords(const std::string& dataDir, int count) {
  SqliteManager store;
  if (!store.openOrCreateSqliteDatebase()) return;
  store.createTable_font_game301();
  const std::string png = encodePng(strokes());
  for (int i = 0; i < count; ++i) {
    const std::string path = dataDir + "/image_" + std::to_string(1700000000 + i) + "_7.png";
    std::ofstream(path, std::ios::binary) << png;
    store.insertTable_font_game301(1 + i % 98, "我的书写-> 2024-1-1 8:0", path);
  }
  store.closeDataBase();
}

void recordList(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const std::string dataDir =
      (std::filesystem::temp_directory_path() / ("tintaroo-bench-records-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dataDir);
  double openMs = 0, memoryMb = 0, longestMs = 0, meanMs = 0;
  {
    Engine e(bench::realRun(kWindow, dataDir));
    e.setRenderer(SdlRenderer::createHeadless(kWindow, SdlRenderer::Headless::OpenGL));
    if (!e.hasRenderer()) {
      state.SkipWithError("no OpenGL renderer");
      return;
    }
    e.texts().load("strings.plist");
    fillRecords(e.files().writablePath(), records);
    e.director().runWithScene(Scene::create());
    e.frame(0.025f);
    drawFrame(e);
    bench::finishGl();
    const long before = residentKb();
    const auto start = Clock::now();
    e.director().replaceScene(GameSence301Record::createScene(3));
    do {
      e.frame(0.025f);
      drawFrame(e);
      bench::finishGl();
    } while (e.textures().pendingLoads() > 0);
    openMs = millisSince(start);
    memoryMb = static_cast<double>(residentKb() - before) / 1024;
    auto* screen = dynamic_cast<RecordListSence*>(e.director().currentScene()->children().front().get());
    int frames = 0;
    for (auto _ : state) {
      if (screen && screen->strip()) {
        ui::ListView* strip = screen->strip();
        strip->setContentOffset(strip->contentOffset() - Vec2{12, 0});
      }
      const auto t = Clock::now();
      e.frame(0.025f);
      drawFrame(e);
      bench::finishGl();
      const double ms = millisSince(t);
      longestMs = std::max(longestMs, ms);
      meanMs += ms;
      ++frames;
    }
    meanMs /= std::max(1, frames);
  }
  std::filesystem::remove_all(dataDir);
  state.counters["open_ms"] = openMs;
  state.counters["memory_mb"] = memoryMb;
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["mean_frame_ms"] = meanMs;
}

}  // namespace

BENCHMARK(recordList)->ArgName("records")->Arg(0)->Arg(1000)->Iterations(200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
