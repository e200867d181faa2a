/*
 * Checks the canvas that GIFMovieData shows after frames have been laid over each other, with
 * varied disposal, transparency, colour tables and positions. A test builds a layout in memory,
 * writes it through the fixture, loads the file and compares pixels with the fixture's palette
 * constants. The parameterised test derives its expected canvas from the case and holds it against
 * three routes: stepping, jumping and going back. Times choose the frame and bitmap() draws it, so
 * a test has to set the time before it reads pixels.
 */
#include <functional>

#include "GifFixture.h"
#include "gif/GIFMovie.h"
#include "gif/GIFMovieData.h"

namespace {

using namespace giftest;
using gifbuild::solid;

constexpr int kSide = 100;
// With frames of 100 ms, these times show frames 0, 1 and 2.
constexpr uint32_t kFrameTime[] = {0, 150, 250};

// The right and bottom edges are exclusive: for the rectangle at (5, 5) of 10 x 10, (14, 14) is
// inside and (15, 14) is not.
bool inside(int x, int y, int left, int top, int w, int h) {
  return x >= left && x < left + w && y >= top && y < top + h;
}

// Goes row by row, so the pixel (x, y) lands at y * kSide + x, the order in which pixelsOf lists a
// bitmap. Another loop order would break the direct comparison of the two vectors.
std::vector<uint32_t> expectedCanvas(const std::function<uint32_t(int, int)>& colourAt) {
  std::vector<uint32_t> out;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) out.push_back(colourAt(x, y));
  return out;
}

// The canvas after stepping through every frame up to `frame`.
std::vector<uint32_t> stepped(GIFMovieData& movie, int frame) {
  for (int i = 0; i <= frame; ++i) {
    movie.setTime(kFrameTime[i]);
    // Setting the time only selects a frame. Without this call the frames in between would never
    // be drawn, and the walk would turn into a jump to the last one.
    movie.bitmap();
  }
  return pixelsOf(movie.bitmap());
}

// What the third frame does to the area of the second: paints it blue, leaves it alone by painting
// one pixel elsewhere, or lays a wholly transparent frame over it.
enum class Next { Covering, NotCovering, CoveringTransparent };

struct DisposalCase {
  const char* name;
  int disposal;
  Next next;
  // Colour of the disposed frame's area once the next frame is shown.
  uint32_t area;
};

class GifDisposal : public GifFixture, public ::testing::WithParamInterface<DisposalCase> {
 protected:
  // Red over the whole canvas, then a green 10 x 10 frame at (5, 5) with the disposal under test,
  // then a blue frame that covers exactly that area, one that does not, or a transparent cover.
  gifbuild::Gif build() const {
    const DisposalCase& c = GetParam();
    gifbuild::Gif g;
    g.width = g.height = kSide;
    g.globalTable = kPalette;
    g.frames.push_back(solid(0, 0, kSide, kSide, 1));
    // The red frame is kept, so red surrounds the area and is also what a restore to the previous
    // canvas brings back.
    g.frames.back().disposal = 1;
    g.frames.push_back(solid(5, 5, 10, 10, 2));
    g.frames.back().disposal = c.disposal;
    if (c.next == Next::NotCovering) {
      g.frames.push_back(solid(50, 50, 1, 1, 3));
    } else if (c.next == Next::Covering) {
      g.frames.push_back(solid(5, 5, 10, 10, 3));
    } else {
      g.frames.push_back(solid(5, 5, 10, 10, 2));
      // The frame holds no index but 2, so making 2 transparent leaves nothing to paint. The area
      // then shows whatever the disposal left there, although a frame of the same size lies on it.
      g.frames.back().transparentIndex = 2;
    }
    return g;
  }
  // The area's colour comes from the case, since it depends on disposal and cover together. The
  // blue pixel at (50, 50) lies outside the area, so the order of the two checks does not affect
  // the result.
  uint32_t expectedAt(int x, int y) const {
    const DisposalCase& c = GetParam();
    if (inside(x, y, 5, 5, 10, 10)) return c.area;
    if (c.next == Next::NotCovering && x == 50 && y == 50) return kBlue;
    return kRed;
  }
};

TEST_P(GifDisposal, LeavesTheCanvasTheNextFrameExpects) {
  const std::string path = write("disposal.gif", build());
  const std::vector<uint32_t> expected = expectedCanvas([&](int x, int y) { return expectedAt(x, y); });

  GIFMovieData step;
  ASSERT_TRUE(step.init(path.c_str()));
  EXPECT_EQ(stepped(step, 2), expected) << "stepping frame by frame";

  GIFMovieData jump;
  ASSERT_TRUE(jump.init(path.c_str()));
  // No bitmap was asked for before this, so the movie has to work out the effect of the two
  // earlier frames by itself.
  jump.setTime(kFrameTime[2]);
  EXPECT_EQ(pixelsOf(jump.bitmap()), expected) << "jumping straight to the last frame";

  GIFMovieData fresh;
  ASSERT_TRUE(fresh.init(path.c_str()));
  // A movie that has never gone past frame 1 supplies the reference, while `step` has already
  // drawn frame 2 and must undo it.
  const std::vector<uint32_t> secondFrame = stepped(fresh, 1);
  step.setTime(kFrameTime[1]);
  EXPECT_EQ(pixelsOf(step.bitmap()), secondFrame) << "going back redraws from the first frame";
}

INSTANTIATE_TEST_SUITE_P(
    Methods, GifDisposal,
    ::testing::Values(DisposalCase{"unspecifiedCovered", 0, Next::Covering, kBlue},
                      DisposalCase{"unspecifiedNotCovered", 0, Next::NotCovering, kGreen},
                      DisposalCase{"unspecifiedTransparentCover", 0, Next::CoveringTransparent, kGreen},
                      DisposalCase{"keepCovered", 1, Next::Covering, kBlue},
                      DisposalCase{"keepNotCovered", 1, Next::NotCovering, kGreen},
                      DisposalCase{"keepTransparentCover", 1, Next::CoveringTransparent, kGreen},
                      DisposalCase{"backgroundCovered", 2, Next::Covering, kBlue},
                      DisposalCase{"backgroundNotCovered", 2, Next::NotCovering, kBg},
                      DisposalCase{"backgroundTransparentCover", 2, Next::CoveringTransparent, kBg},
                      DisposalCase{"previousCovered", 3, Next::Covering, kBlue},
                      DisposalCase{"previousNotCovered", 3, Next::NotCovering, kRed},
                      DisposalCase{"previousTransparentCover", 3, Next::CoveringTransparent, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GifFixture, BackgroundDisposalFillsExactlyTheFramesRectangle) {
  gifbuild::Gif g;
  g.width = g.height = kSide;
  g.globalTable = kPalette;
  g.frames = {solid(0, 0, kSide, kSide, 1), solid(5, 5, 10, 10, 2), solid(60, 60, 2, 2, 3)};
  g.frames[1].disposal = 2;
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("bg.gif", g).c_str()));
  const std::vector<uint32_t> canvas = stepped(movie, 2);
  // The erased area is 10 * 10 = 100 pixels and the last frame 2 * 2 = 4, which leaves 10000 - 104
  // = 9896 red ones. The counts catch an erase of the wrong size, the single pixels below one in
  // the wrong place.
  EXPECT_EQ(std::count(canvas.begin(), canvas.end(), kBg), 100);
  EXPECT_EQ(std::count(canvas.begin(), canvas.end(), kBlue), 4);
  EXPECT_EQ(std::count(canvas.begin(), canvas.end(), kRed), kSide * kSide - 104);
  EXPECT_EQ(canvas[5 * kSide + 5], kBg);
  EXPECT_EQ(canvas[14 * kSide + 14], kBg);
  // Row 15 is the first below the area, so an erase one row too tall would show here.
  EXPECT_EQ(canvas[15 * kSide + 14], kRed);
}

TEST_F(GifFixture, TransparentPixelsKeepWhatIsUnderneath) {
  gifbuild::Gif g;
  g.width = g.height = 4;
  g.globalTable = kPalette;
  gifbuild::Frame over = solid(0, 0, 4, 4, 2);
  // Index 3 goes into the left column only. The other three columns keep index 2, which becomes
  // transparent, so the red of the first frame has to show there.
  for (int y = 0; y < 4; ++y) over.pixels[y * 4] = 3;
  over.transparentIndex = 2;
  g.frames = {solid(0, 0, 4, 4, 1), over};
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("t.gif", g).c_str()));
  movie.setTime(150);
  Bitmap* bm = movie.bitmap();
  ASSERT_NE(bm, nullptr);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(at(bm, 0, y), kBlue);
    for (int x = 1; x < 4; ++x) EXPECT_EQ(at(bm, x, y), kRed);
  }
}

TEST_F(GifFixture, TransparentIndexComesFromTheLastBlockThatSetsIt) {
  gifbuild::Gif g;
  g.width = g.height = 2;
  g.globalTable = kPalette;
  gifbuild::Frame over = solid(0, 0, 2, 2, 2);
  over.pixels[0] = 3;
  // Two control blocks precede one frame: the first makes index 2 transparent, the second names no
  // transparent index. Red at (1, 0) shows that the second block does not cancel the first.
  over.rawControls = {{0x01, 10, 0, 2}, {0x00, 10, 0, 0}};
  g.frames = {solid(0, 0, 2, 2, 1), over};
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("t2.gif", g).c_str()));
  movie.setTime(150);
  Bitmap* bm = movie.bitmap();
  EXPECT_EQ(at(bm, 0, 0), kBlue);
  EXPECT_EQ(at(bm, 1, 0), kRed);
  EXPECT_EQ(at(bm, 1, 1), kRed);
}

TEST_F(GifFixture, ALocalTableReplacesTheGlobalOneForItsFrameOnly) {
  gifbuild::Gif g;
  g.width = g.height = 2;
  g.globalTable = kPalette;
  gifbuild::Frame local = solid(0, 0, 2, 1, 1);
  local.localTable = {{1, 2, 3}, {200, 100, 50}};
  // The second and third frames both use index 1, but only the second has its own table. The top
  // row therefore becomes (200, 100, 50) and the bottom row the global red.
  g.frames = {solid(0, 0, 2, 2, 2), local, solid(0, 1, 2, 1, 1)};
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("local.gif", g).c_str()));
  movie.setTime(250);
  Bitmap* bm = movie.bitmap();
  EXPECT_EQ(at(bm, 0, 0), packPixel(200, 100, 50, 255));
  EXPECT_EQ(at(bm, 1, 0), packPixel(200, 100, 50, 255));
  EXPECT_EQ(at(bm, 0, 1), kRed);
}

TEST_F(GifFixture, FramesReachingPastTheCanvasAreClipped) {
  gifbuild::Gif g;
  g.width = g.height = 10;
  g.globalTable = kPalette;
  // On a canvas of 10 x 10, the frame at (7, 8) keeps columns 7 to 9 and rows 8 and 9, which is 3
  // * 2 pixels. The one at (40, 40) lies wholly outside, so neither drawing nor erasing it may
  // touch a pixel.
  g.frames = {solid(0, 0, 10, 10, 1), solid(7, 8, 6, 6, 3), solid(40, 40, 3, 3, 2), solid(9, 9, 1, 1, 2)};
  g.frames[1].disposal = 2;
  g.frames[2].disposal = 2;
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("clip.gif", g).c_str()));
  movie.setTime(150);
  std::vector<uint32_t> canvas = pixelsOf(movie.bitmap());
  EXPECT_EQ(std::count(canvas.begin(), canvas.end(), kBlue), 3 * 2);
  EXPECT_EQ(at(movie.bitmap(), 9, 9), kBlue);
  // 350 ms falls in the fourth frame. By then the six blue pixels are erased to the background and
  // green covers one of them, which leaves five.
  movie.setTime(350);
  canvas = pixelsOf(movie.bitmap());
  EXPECT_EQ(std::count(canvas.begin(), canvas.end(), kBg), 3 * 2 - 1);
  EXPECT_EQ(at(movie.bitmap(), 9, 9), kGreen);
}

}  // namespace
