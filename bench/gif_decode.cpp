// Decoding and compositing every frame of a 100-frame 320 x 240 GIF through GIFMovieData, beside
// giflib's DGifSlurp alone on the same bytes; prints how much the compositing adds.

#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "gif/GIFMovieData.h"
#include "tests/src/gif/GifBuilder.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFrames = 100;

// Moving diagonal bands, flat like the app's drawn animations: giflib decodes such frames fastest,
// so the compositing weighs the most. Every other frame is a smaller patch over the previous one,
// with a transparent colour.
gifbuild::Gif animation() {
  gifbuild::Gif g;
  g.width = kWidth;
  g.height = kHeight;
  for (int i = 0; i < 256; ++i) {
    // The third component wraps at 256: entry 40 gets 280 - 256 = 24.
    g.globalTable.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)});
  }
  for (int f = 0; f < kFrames; ++f) {
    const bool patch = f % 2 == 1;
    // The patch is centred, with 40 columns and 30 rows of the previous frame left visible on each
    // side.
    gifbuild::Frame frame = patch ? gifbuild::solid(40, 30, 240, 180, 0) : gifbuild::solid(0, 0, kWidth, kHeight, 0);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        // Bands are 6 pixels wide and the value grows by 3 per frame, which moves them. The mask
        // keeps it inside the 256 colours: the largest sum, 53 + 39 + 297 = 389 if a full frame
        // were last, would wrap to 133.
        const int value = (x / 6 + y / 6 + f * 3) & 0xFF;
        frame.pixels[static_cast<size_t>(y) * frame.width + x] = static_cast<uint8_t>(value);
      }
    }
    frame.delayCs = 4;
    // Holes appear where the value wraps to exactly 0. In a patch the bands add at most 39 + 29 =
    // 68, so this happens in odd frames 63 to 85.
    if (patch) frame.transparentIndex = 0;
    g.frames.push_back(std::move(frame));
  }
  return g;
}

// State shared by main and the benchmarks. The engine uses the directory, so it must be destroyed
// before the directory is removed.
struct Fixture {
  std::string dir;
  std::string bytes;
  std::unique_ptr<engine::Engine> eng;
};

// Benchmark functions receive just their state, so they reach the shared data through this one
// instance, which main fills before running them.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// Borrows the bytes, which must outlive it, and remembers how far giflib has read.
struct MemoryReader {
  const std::string* bytes;
  size_t position = 0;
};

int readMemory(GifFileType* gif, GifByteType* dst, int len) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  // Near the end this returns fewer bytes than asked for, and 0 once all are consumed, which
  // giflib sees as a short read.
  const size_t n = std::min(static_cast<size_t>(len), reader->bytes->size() - reader->position);
  std::memcpy(dst, reader->bytes->data() + reader->position, n);
  reader->position += n;
  return static_cast<int>(n);
}

void GiflibSlurpOnly(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh reader makes each iteration start at the first byte. Opening and closing are part of
    // the measured time.
    MemoryReader reader{&fixture().bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, readMemory, &error);
    if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount != kFrames) state.SkipWithError("giflib failed");
    benchmark::DoNotOptimize(gif);
    DGifCloseFile(gif, &error);
  }
}

void DecodeAndCompositeEveryFrame(benchmark::State& state) {
  for (auto _ : state) {
    // Built anew in each iteration, so that decoding is timed here as well and no frame carries
    // over from the iteration before.
    GIFMovieData movie;
    if (!movie.init("animation.gif")) state.SkipWithError("movie failed");
    for (unsigned i = 0; i < kFrames; ++i) {
      GifFrame frame = movie.getGifFrameByIndex(i);
      benchmark::DoNotOptimize(frame.bitmap->getRGBA()[0]);
    }
  }
}

BENCHMARK(GiflibSlurpOnly)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(DecodeAndCompositeEveryFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Remembers each benchmark's time per iteration (the median when repetitions are asked for), to
// print the ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A failed run leaves no time behind, so main prints no ratio for it.
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      // Single runs count until a median is known; after that the median stands.
      if (run.run_type == Run::RT_Iteration && !medians.count(name)) times[name] = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[name] = run.GetAdjustedRealTime();
        times[name] = medians[name];
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  // A writable array, because mkdtemp puts the final name into it.
  char pattern[] = "/tmp/tintaroo-bench-gif-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  Fixture& f = fixture();
  f.dir = pattern;
  f.bytes = gifbuild::encode(animation());
  std::ofstream(f.dir + "/animation.gif", std::ios::binary) << f.bytes;
  engine::EngineOptions options;
  options.assetRoots = {f.dir};
  options.dataDir = f.dir + "/data";
  // Created once the GIF is on disk and its directory is set as asset root; the movie benchmark
  // passes a bare file name.
  f.eng = std::make_unique<engine::Engine>(options);

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double slurp = reporter.times["GiflibSlurpOnly"];
  const double whole = reporter.times["DecodeAndCompositeEveryFrame"];
  // Looking up a benchmark that did not run, for example because of a filter, yields 0 and skips
  // the ratio. With 10 ms and 12 ms it prints 1.2 and 20%.
  if (slurp > 0 && whole > 0) {
    std::cout << "GIF of " << kFrames << " frames " << kWidth << "x" << kHeight << " (" << f.bytes.size()
              << " bytes): decode+composite / DGifSlurp = " << whole / slurp << " (compositing adds "
              << (whole / slurp - 1) * 100 << "%)\n";
  }
  // Done here because the static fixture would otherwise keep the engine alive until after the
  // directory is gone.
  f.eng.reset();
  std::error_code ec;
  // The error code overload keeps a failed clean-up from throwing.
  std::filesystem::remove_all(f.dir, ec);
  return 0;
}
