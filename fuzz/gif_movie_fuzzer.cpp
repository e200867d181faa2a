// Feeds arbitrary bytes to GIFMovieData as a GIF file and composites every frame, then a spread of
// times forwards, backwards and past the end.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "gif/GIFMovieData.h"

namespace {

// Canvases up to the movie's own limit are valid, but a few million pixels per frame would bring
// the fuzzer to a crawl; larger ones are covered by the unit tests.
constexpr long kMaxFuzzPixels = 1L << 18;

struct Harness {
  Harness() {
    char pattern[] = "/tmp/tintaroo-fuzz-gif-XXXXXX";
    dir = mkdtemp(pattern) ? pattern : "/tmp";
    engine::EngineOptions options;
    options.dataDir = dir + "/data";
    eng = std::make_unique<engine::Engine>(options);
    path = dir + "/input.gif";
  }
  ~Harness() {
    eng.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
  std::unique_ptr<engine::Engine> eng;
  std::string path;
};

Harness& harness() {
  static Harness h;
  return h;
}

// Reads every pixel, so a bitmap that claims more than it holds shows up under AddressSanitizer.
uint32_t touch(const Bitmap* bm) {
  if (!bm || !bm->isValid()) return 0;
  uint32_t sum = 0;
  for (int i = 0; i < bm->getPixelLenth(); ++i) sum += bm->getRGBA()[i];
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 10) {
    const long w = data[6] | data[7] << 8;
    const long h = data[8] | data[9] << 8;
    if (w * h > kMaxFuzzPixels) return 0;
  }
  Harness& h = harness();
  {
    std::ofstream out(h.path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  GIFMovieData movie;
  if (!movie.init(h.path.c_str())) return 0;

  volatile uint32_t sink = 0;
  for (unsigned i = 0;; ++i) {
    const GifFrame frame = movie.getGifFrameByIndex(i);
    if (frame.index < 0) break;
    sink = sink + touch(frame.bitmap);
  }
  const uint32_t d = movie.duration();
  for (uint32_t t : {0u, d / 2, d, d + 1, d / 3, 1u, 0xFFFFFFFEu, d - 1}) {
    movie.setTime(t);
    sink = sink + touch(movie.bitmap());
  }
  for (int step = 0; step < 8; ++step) {
    movie.appendTime(d / 5 + 1);
    sink = sink + touch(movie.bitmap());
  }
  return 0;
}
