/*
 * Feeds the GIF classes broken, truncated, missing and unusual input and checks what they show or
 * refuse. Small builder functions make the layouts, which are written into the fixture's asset
 * folder and opened by GIFMovieData, GIFMovie or both. Several tests read a pixel that no frame
 * covers, because it reveals how the canvas was filled before drawing. Others compare movies
 * opened one after another or side by side, to show that they share no fill colour.
 */
#include <cstdio>

#include "GifFixture.h"
#include "gif/GIFMovie.h"
#include "gif/GIFMovieData.h"

namespace {

using namespace giftest;
using gifbuild::solid;

// Sixteen entries whose first two are red and green; after shrinking the table to those two,
// the rasters still hold indices up to 15.
std::vector<Rgb> sixteen() {
  // The filler differs from both red and green, so a pixel painted with it could not pass for an
  // expected one.
  std::vector<Rgb> t(16, Rgb{7, 7, 7});
  t[0] = {255, 0, 0};
  t[1] = {0, 255, 0};
  return t;
}

TEST_F(GifFixture, IndicesBeyondTheColourTableLeaveTheCanvasAlone) {
  gifbuild::Gif g;
  g.width = 4;
  g.height = 1;
  g.globalTable = sixteen();
  gifbuild::Frame first = solid(0, 0, 4, 1, 0);
  // Indices 9 and 15 lie beyond the two remaining entries. The canvas is red already, so this
  // frame looks red throughout whether or not they are skipped.
  first.pixels = {0, 9, 0, 15};
  gifbuild::Frame second = solid(0, 0, 4, 1, 5);
  // Here a skipped index can be told from a painted one: 1 paints green at both ends, while 5 and
  // 12 leave the red of the canvas in the middle.
  second.pixels = {1, 5, 12, 1};
  g.frames = {first, second};
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("beyond.gif", gifbuild::shrinkGlobalTable(gifbuild::encode(g), 1)).c_str()));

  Bitmap* bm = movie.bitmap();
  ASSERT_NE(bm, nullptr);
  const uint32_t red = packPixel(255, 0, 0, 255);
  const uint32_t green = packPixel(0, 255, 0, 255);
  // The canvas starts filled with the background colour (index 0, red).
  EXPECT_EQ(pixelsOf(bm), (std::vector<uint32_t>{red, red, red, red}));
  movie.setTime(150);
  EXPECT_EQ(pixelsOf(movie.bitmap()), (std::vector<uint32_t>{green, red, red, green}));
}

// `background` is an index into the four entries of kPalette, so 3 is the last valid value and 4
// the first beyond it. `uncovered` is the colour expected at (2, 2), which the single 1 x 1 frame
// never reaches.
struct BackgroundCase {
  const char* name;
  int background;
  bool firstFrameTransparent;
  uint32_t uncovered;
};

class GifBackground : public GifFixture, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(GifBackground, FillsTheCanvasOnlyWithAColourTheTableHolds) {
  const BackgroundCase& c = GetParam();
  gifbuild::Gif g;
  g.width = g.height = 3;
  g.globalTable = kPalette;
  g.background = c.background;
  g.frames = {solid(0, 0, 1, 1, 3)};
  // The frame uses only index 3, so this changes none of its pixels and (0, 0) stays blue. What it
  // changes is the fill: the canvas starts clear although background 1 is in the table.
  if (c.firstFrameTransparent) g.frames[0].transparentIndex = 0;
  GIFMovieData movie;
  ASSERT_TRUE(movie.init(write("b.gif", g).c_str()));
  Bitmap* bm = movie.bitmap();
  ASSERT_NE(bm, nullptr);
  EXPECT_EQ(at(bm, 0, 0), kBlue);
  EXPECT_EQ(at(bm, 2, 2), c.uncovered);
}

INSTANTIATE_TEST_SUITE_P(Indices, GifBackground,
                         ::testing::Values(BackgroundCase{"inTable", 1, false, kRed},
                                           BackgroundCase{"lastInTable", 3, false, kBlue},
                                           BackgroundCase{"beyondTable", 4, false, kClear},
                                           BackgroundCase{"farBeyondTable", 255, false, kClear},
                                           BackgroundCase{"transparentFirstFrame", 1, true, kClear}),
                         [](const auto& info) { return std::string(info.param.name); });

// One GIF with a red background, then one whose first frame is transparent and one with no
// global table: neither may inherit the red.
gifbuild::Gif redBackground() {
  gifbuild::Gif g;
  g.width = g.height = 3;
  g.globalTable = kPalette;
  g.background = 1;
  g.frames = {solid(0, 0, 1, 1, 3)};
  return g;
}

// Keeps background index 1 and the global table, so only the transparency of the first frame
// stands between this layout and a red fill.
gifbuild::Gif transparentFirstFrame() {
  gifbuild::Gif g = redBackground();
  g.frames[0].transparentIndex = 0;
  return g;
}

// The frame paints (0, 0) with its own table. With no global table there is nothing to take a
// background colour from, so the rest has to stay clear.
gifbuild::Gif localTableOnly() {
  gifbuild::Gif g;
  g.width = g.height = 3;
  g.frames = {solid(0, 0, 1, 1, 1)};
  g.frames[0].localTable = kPalette;
  return g;
}

template <class M>
uint32_t cornerAfterShowing(const std::string& path) {
  M movie;
  // A fatal assertion needs a function returning void, so a failed load is only recorded here. The
  // null check below then returns a value that equals neither kRed nor kClear.
  EXPECT_TRUE(movie.init(path.c_str()));
  Bitmap* bm = movie.bitmap();
  return bm ? at(bm, 2, 2) : 0xDEADBEEF;
}

// The red GIF is shown before each of the other two, so a fill colour that outlived its movie
// would turn up as red in their corner. Each movie is destroyed before the next one opens.
template <class M>
void expectNoLeakBetweenMovies(const std::string& red, const std::string& transparent, const std::string& local) {
  EXPECT_EQ(cornerAfterShowing<M>(red), kRed);
  EXPECT_EQ(cornerAfterShowing<M>(transparent), kClear);
  EXPECT_EQ(cornerAfterShowing<M>(red), kRed);
  EXPECT_EQ(cornerAfterShowing<M>(local), kClear);
}

TEST_F(GifFixture, OneGifsBackgroundNeverShowsInTheNext) {
  const std::string red = write("red.gif", redBackground());
  const std::string transparent = write("transparent.gif", transparentFirstFrame());
  const std::string local = write("local.gif", localTableOnly());
  expectNoLeakBetweenMovies<GIFMovieData>(red, transparent, local);
  expectNoLeakBetweenMovies<GIFMovie>(red, transparent, local);
}

TEST_F(GifFixture, TwoMoviesAliveTogetherKeepTheirOwnFill) {
  GIFMovieData red;
  ASSERT_TRUE(red.init(write("red.gif", redBackground()).c_str()));
  GIFMovieData transparent;
  // Both movies are loaded before either draws. If they shared one fill colour, the later load
  // would decide it for both and the red corner would be lost.
  ASSERT_TRUE(transparent.init(write("transparent.gif", transparentFirstFrame()).c_str()));
  EXPECT_EQ(at(red.bitmap(), 2, 2), kRed);
  EXPECT_EQ(at(transparent.bitmap(), 2, 2), kClear);
}

TEST_F(GifFixture, EveryTruncationOfAFileIsRefused) {
  gifbuild::Gif g;
  g.width = g.height = 8;
  g.globalTable = kPalette;
  g.frames = {solid(0, 0, 8, 8, 1), solid(2, 2, 4, 4, 2), solid(1, 1, 3, 3, 3)};
  g.frames[1].disposal = 3;
  const std::string whole = gifbuild::encode(g);
  ASSERT_FALSE(whole.empty());
  // Every length from zero to one byte short of the whole is tried, so even a file that lacks only
  // its last byte must be refused.
  for (size_t n = 0; n < whole.size(); ++n) {
    GIFMovieData movie;
    EXPECT_FALSE(movie.init(write("cut.gif", whole.substr(0, n)).c_str())) << n << " bytes";
    EXPECT_EQ(movie.bitmap(), nullptr);
  }
  GIFMovieData movie;
  // The complete file has to load, which shows that the refusals above came from the cut and not
  // from the layout. It also overwrites the last cut, so the fixture's teardown finds a file that
  // decodes.
  EXPECT_TRUE(movie.init(write("cut.gif", whole).c_str()));
}

TEST_F(GifFixture, AMovieWithoutAGifHasNothingToShow) {
  write("text.gif", "this is not a picture");
  for (const char* path : {"missing.gif", "text.gif", ""}) {
    GIFMovieData movie;
    EXPECT_FALSE(movie.init(path)) << path;
    EXPECT_EQ(movie.duration(), 0u);
    EXPECT_EQ(movie.width(), 0);
    EXPECT_EQ(movie.bitmap(), nullptr);
    EXPECT_EQ(movie.getGifFrameByIndex(0).index, -1);
  }
  GIFMovieData none;
  EXPECT_FALSE(none.init(nullptr));
  GIFMovie file;
  // The cast picks the overload that takes a file handle; a bare nullptr would fit the path
  // overload as well.
  EXPECT_FALSE(file.init(static_cast<FILE*>(nullptr)));
  EXPECT_FALSE(file.init((dir + "/missing.gif").c_str()));
  EXPECT_EQ(file.bitmap(), nullptr);
}

TEST_F(GifFixture, AScreenWithoutAreaOrBeyondTheLimitGivesNoBitmap) {
  // A width of 0 gives a screen without area, and 5000 x 5000 one beyond the limit. The file
  // itself loads in both cases, and only the bitmap is refused.
  for (int side : {0, 5000}) {
    gifbuild::Gif g;
    g.width = side;
    g.height = 4;
    if (side == 5000) g.height = side;
    g.globalTable = kPalette;
    g.frames = {solid(0, 0, 1, 1, 1)};
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("flat.gif", g).c_str()));
    EXPECT_EQ(movie.bitmap(), nullptr) << side;
    // Asking by index still gives a bitmap object here, but an invalid one, whereas bitmap() gives
    // null. Callers of the two methods need different checks.
    EXPECT_EQ(movie.getGifFrameByIndex(0).bitmap->isValid(), false);
  }
}

TEST_F(GifFixture, AGifWithoutFramesHasNoBitmap) {
  gifbuild::Gif g;
  g.width = g.height = 4;
  g.globalTable = kPalette;
  GIFMovieData movie;
  // The result is left unchecked on purpose: whether or not such a file loads, it must have no
  // duration and no bitmap.
  movie.init(write("empty.gif", g).c_str());
  EXPECT_EQ(movie.duration(), 0u);
  EXPECT_EQ(movie.bitmap(), nullptr);
}

TEST_F(GifFixture, BothSourcesDecodeTheSameFrames) {
  gifbuild::Gif g;
  g.width = g.height = 6;
  g.globalTable = kPalette;
  g.frames = {solid(0, 0, 6, 6, 1), solid(1, 1, 2, 2, 2), solid(3, 3, 3, 3, 3)};
  g.frames[1].disposal = 2;
  const std::string path = write("same.gif", g);
  GIFMovieData fromData;
  // The bare name is looked up in the asset root, while GIFMovie gets the full path and then an
  // open handle to the same file.
  ASSERT_TRUE(fromData.init("same.gif"));
  GIFMovie fromFile;
  ASSERT_TRUE(fromFile.init(path.c_str()));
  GIFMovie fromHandle;
  ASSERT_TRUE(fromHandle.init(std::fopen(path.c_str(), "rb")));
  // The first three times show frames 0, 1 and 2. The last one, 120, goes back to frame 1, so
  // redrawing after a later frame is compared too.
  for (uint32_t t : {0u, 150u, 250u, 120u}) {
    fromData.setTime(t);
    fromFile.setTime(t);
    fromHandle.setTime(t);
    const std::vector<uint32_t> expected = pixelsOf(fromData.bitmap());
    // pixelsOf gives an empty vector for a missing bitmap, so without this check three movies
    // showing nothing would count as equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(pixelsOf(fromFile.bitmap()), expected) << t;
    EXPECT_EQ(pixelsOf(fromHandle.bitmap()), expected) << t;
  }
}

}  // namespace
