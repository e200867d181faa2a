/*
 * Checks how GIFMovieData turns a time into a frame, and how it reads the frame delays that set
 * the length of the loop. The first half uses one GIF of three plain colours, so a single pixel
 * tells which frame is showing. The second half builds one-frame GIFs with varied control blocks
 * and reads back the resulting delay. Times and durations are in milliseconds, while the layouts
 * give delays in centiseconds.
 */
#include "GifFixture.h"
#include "gif/GIFMovieData.h"

namespace {

using namespace giftest;
using gifbuild::solid;

// Three full-canvas frames of 100 ms in red, green and blue.
gifbuild::Gif threeColours() {
  gifbuild::Gif g;
  g.width = 4;
  g.height = 3;
  g.globalTable = kPalette;
  for (uint8_t c = 1; c <= 3; ++c) g.frames.push_back(solid(0, 0, 4, 3, c));
  return g;
}

class GifTimeline : public GifFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it makes the folder that write() puts the file into.
    GifFixture::SetUp();
    path = write("three.gif", threeColours());
  }
  std::string path;
};

struct TimeCase {
  uint32_t time;
  uint32_t colour;
};

class GifTimeToFrame : public GifTimeline, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(GifTimeToFrame, ShowsTheFrameWhoseIntervalHoldsTheTime) {
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(path.c_str()));
  movie.setTime(GetParam().time);
  Bitmap* bm = movie.bitmap();
  ASSERT_NE(bm, nullptr);
  // Two opposite corners are read, so a frame drawn only in part would be noticed.
  EXPECT_EQ(at(bm, 0, 0), GetParam().colour);
  EXPECT_EQ(at(bm, 3, 2), GetParam().colour);
}

// A frame's interval excludes its start and includes its end: 100 is still red and 101 is green.
// Time 0 belongs to the first frame. Beyond 300 the time folds, so 301 becomes 1 and 401 becomes
// 101. 600 shows red, as 0 does, whereas 300 itself is not folded and shows blue.
INSTANTIATE_TEST_SUITE_P(Times, GifTimeToFrame,
                         ::testing::Values(TimeCase{0, kRed}, TimeCase{1, kRed}, TimeCase{100, kRed},
                                           TimeCase{101, kGreen}, TimeCase{200, kGreen}, TimeCase{201, kBlue},
                                           TimeCase{300, kBlue}, TimeCase{301, kRed}, TimeCase{401, kGreen},
                                           TimeCase{600, kRed}),
                         [](const auto& info) { return "t" + std::to_string(info.param.time); });

TEST_F(GifTimeline, DurationAndSizeComeFromTheFramesAndScreen) {
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(path.c_str()));
  EXPECT_EQ(movie.duration(), 300u);
  EXPECT_EQ(movie.width(), 4);
  EXPECT_EQ(movie.height(), 3);
  // The movie does not report itself opaque, even though each frame here covers the whole canvas.
  EXPECT_FALSE(movie.isOpaque());
}

TEST_F(GifTimeline, TimesBeyondTheDurationFoldBackIntoTheLoop) {
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(path.c_str()));
  movie.setTime(301);
  EXPECT_EQ(movie.getTime(), 1u);
  EXPECT_EQ(at(movie.bitmap(), 0, 0), kRed);
  // The duration itself is a valid time and stays as it is. Folding it to 0 would hide the end of
  // the last frame.
  movie.setTime(300);
  EXPECT_EQ(movie.getTime(), 300u);
  EXPECT_EQ(at(movie.bitmap(), 0, 0), kBlue);
}

TEST_F(GifTimeline, SetTimeReportsOnlyChangesOfFrame) {
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(path.c_str()));
  // Nothing has been drawn yet, so even a time in the first frame counts as a change.
  EXPECT_TRUE(movie.setTime(10));
  movie.bitmap();
  EXPECT_FALSE(movie.setTime(10));
  EXPECT_FALSE(movie.setTime(90));
  // The comparison is with the frame last drawn, not with the time last set. Frame 0 was drawn
  // above, so 150 ms is a change.
  EXPECT_TRUE(movie.setTime(150));
  // The frame changed but was not drawn yet, so going back to the drawn one is no change.
  EXPECT_FALSE(movie.setTime(20));
}

TEST_F(GifTimeline, FirstBitmapShowsTimeZero) {
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(path.c_str()));
  EXPECT_EQ(at(movie.bitmap(), 0, 0), kRed);
  EXPECT_EQ(movie.getTime(), 0u);
}

TEST_F(GifTimeline, AppendTimeOnAFreshMovieStartsOneBelowZero) {
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(path.c_str()));
  // -1 + 151 = 150. The two later steps give 250 and then 350, which folds to 50 in a loop of 300
  // ms.
  movie.appendTime(151);
  EXPECT_EQ(movie.getTime(), 150u);
  EXPECT_EQ(at(movie.bitmap(), 0, 0), kGreen);
  movie.appendTime(100);
  EXPECT_EQ(movie.getTime(), 250u);
  movie.appendTime(100);
  EXPECT_EQ(movie.getTime(), 50u);
  EXPECT_EQ(at(movie.bitmap(), 0, 0), kRed);
}

TEST_F(GifTimeline, FrameByIndexDrawsItWithoutMovingTheTime) {
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(path.c_str()));
  movie.setTime(50);
  GifFrame f = movie.getGifFrameByIndex(2);
  ASSERT_NE(f.bitmap, nullptr);
  EXPECT_EQ(f.index, 2);
  EXPECT_EQ(f.delay, 100);
  EXPECT_EQ(at(f.bitmap, 1, 1), kBlue);
  EXPECT_EQ(movie.getTime(), 50u);

  // Index 3 is one past the last frame, so the result holds no bitmap and -1 in both numbers.
  GifFrame none = movie.getGifFrameByIndex(3);
  EXPECT_EQ(none.bitmap, nullptr);
  EXPECT_EQ(none.delay, -1);
  EXPECT_EQ(none.index, -1);
}

struct DelayCase {
  const char* name;
  gifbuild::Frame frame;
  uint32_t expectedMs;
};

gifbuild::Frame withDelay(int cs) {
  gifbuild::Frame f = solid(0, 0, 1, 1, 1);
  f.delayCs = cs;
  return f;
}

// Each inner vector holds the bytes of one control block, which lets a case use blocks of unusual
// length or several for one frame.
gifbuild::Frame withRaw(std::vector<std::vector<uint8_t>> blocks) {
  gifbuild::Frame f = solid(0, 0, 1, 1, 1);
  f.rawControls = std::move(blocks);
  return f;
}

gifbuild::Frame withoutControl() {
  gifbuild::Frame f = solid(0, 0, 1, 1, 1);
  f.control = false;
  return f;
}

class GifFrameDelay : public GifFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(GifFrameDelay, ComesFromTheFirstControlBlockWithAFloorOf50ms) {
  gifbuild::Gif g;
  g.globalTable = kPalette;
  g.frames = {GetParam().frame};
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("d.gif", g).c_str()));
  // The only frame's delay is also the length of the whole loop, so both have to show the same
  // floor.
  EXPECT_EQ(movie.duration(), GetParam().expectedMs);
  EXPECT_EQ(movie.getGifFrameByIndex(0).delay, static_cast<int>(GetParam().expectedMs));
}

// 5 cs is exactly the floor and 6 the first value above it. 300 cs does not fit in one byte: its
// low byte alone, 44, would give 440 ms. A first block that is too short still counts as the
// first, so the 30 cs after it are ignored and the floor applies. In a block that is too long, the
// extra byte makes no difference.
INSTANTIATE_TEST_SUITE_P(Delays, GifFrameDelay,
                         ::testing::Values(DelayCase{"zero", withDelay(0), 50}, DelayCase{"five", withDelay(5), 50},
                                           DelayCase{"six", withDelay(6), 60},
                                           DelayCase{"oneSecond", withDelay(100), 1000},
                                           DelayCase{"highByte", withDelay(300), 3000},
                                           DelayCase{"noControlBlock", withoutControl(), 50},
                                           DelayCase{"shortBlock", withRaw({{0, 20, 0}}), 50},
                                           DelayCase{"firstBlockWins", withRaw({{0, 20, 0, 0}, {0, 30, 0, 0}}), 200},
                                           DelayCase{"shortFirstBlockWins", withRaw({{0, 20, 0}, {0, 30, 0, 0}}), 50},
                                           DelayCase{"longBlock", withRaw({{0, 20, 0, 0, 0}}), 200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
