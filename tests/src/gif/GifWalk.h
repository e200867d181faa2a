#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gif/GIFMovieData.h"

namespace giftest {

inline std::vector<uint32_t> framePixels(const GifFrame& f) {
  if (!f.bitmap || !f.bitmap->isValid()) return {};
  return std::vector<uint32_t>(f.bitmap->getRGBA(), f.bitmap->getRGBA() + f.bitmap->getPixelLenth());
}

// Every frame of a GIF, drawn by a fresh movie that steps there frame by frame from the start.
inline std::vector<std::vector<uint32_t>> framesStepped(const std::string& path) {
  std::vector<std::vector<uint32_t>> out;
  GIFMovieData movie;
  if (!movie.init(path.c_str())) return out;
  for (int i = 0; i < movie.frameCount(); ++i) {
    out.push_back(framePixels(movie.getGifFrameByIndex(static_cast<unsigned>(i))));
  }
  return out;
}

// A frame must look the same however the movie got there: stepped to, jumped to from the start,
// or reached going backwards from the last frame.
inline void expectSameFramesEveryWay(const std::string& path) {
  const std::vector<std::vector<uint32_t>> stepped = framesStepped(path);
  const int count = static_cast<int>(stepped.size());
  for (int i = 0; i < count; ++i) {
    GIFMovieData jumper;
    ASSERT_TRUE(jumper.init(path.c_str()));
    EXPECT_EQ(framePixels(jumper.getGifFrameByIndex(static_cast<unsigned>(i))), stepped[i])
        << path << ": frame " << i << " jumped to";
  }
  GIFMovieData back;
  ASSERT_TRUE(back.init(path.c_str()));
  for (int i = count - 1; i >= 0; --i) {
    EXPECT_EQ(framePixels(back.getGifFrameByIndex(static_cast<unsigned>(i))), stepped[i])
        << path << ": frame " << i << " reached backwards";
  }
}

}  // namespace giftest
