#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GifBuilder.h"
#include "GifWalk.h"
#include "engine/core/Engine.h"
#include "gif/Bitmap.h"

namespace giftest {

using gifbuild::Rgb;

// Index 0 is the usual background; 1 to 3 are the frame colours.
inline const std::vector<Rgb> kPalette = {{10, 20, 30}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
constexpr uint32_t kBg = packPixel(10, 20, 30, 255);
constexpr uint32_t kRed = packPixel(255, 0, 0, 255);
constexpr uint32_t kGreen = packPixel(0, 255, 0, 255);
constexpr uint32_t kBlue = packPixel(0, 0, 255, 255);
constexpr uint32_t kClear = 0;

inline uint32_t at(const Bitmap* bm, int x, int y) {
  return *bm->getAddr(x, y);
}

inline std::vector<uint32_t> pixelsOf(const Bitmap* bm) {
  if (!bm || !bm->isValid()) return {};
  return std::vector<uint32_t>(bm->getRGBA(), bm->getRGBA() + bm->getPixelLenth());
}

// An engine whose asset root is a fresh temporary folder; GIFs are written there by name.
class GifFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tintaroo-gif-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    engine::EngineOptions options;
    options.assetRoots = {dir};
    options.dataDir = dir + "/data";
    eng = std::make_unique<engine::Engine>(options);
  }
  // Every GIF a test wrote is also walked every way; the files that do not decode are skipped.
  void TearDown() override {
    for (const std::string& path : written) {
      GIFMovieData movie;
      if (movie.init(path.c_str())) expectSameFramesEveryWay(path);
    }
    eng.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Writes the bytes as an asset and gives its full path.
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    written.push_back(path);
    return path;
  }
  std::string write(const std::string& name, const gifbuild::Gif& layout) {
    const std::string bytes = gifbuild::encode(layout);
    EXPECT_FALSE(bytes.empty()) << "the encoder refused " << name;
    return write(name, bytes);
  }

  std::string dir;
  std::unique_ptr<engine::Engine> eng;
  std::vector<std::string> written;
};

}  // namespace giftest
