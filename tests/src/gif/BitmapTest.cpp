/*
 * Checks the pixel buffer behind the GIF code: filling it with a colour, when it counts as valid,
 * and swapping two buffers. A bitmap gets its size first and its pixels from allocateBitmap
 * afterwards, an order each test follows.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gif/Bitmap.h"

namespace {

struct EraseCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Rgba in;
  Rgba expected;
};

class BitmapErase : public ::testing::TestWithParam<EraseCase> {};

TEST_P(BitmapErase, FillsEveryPixelWithThePremultipliedColour) {
  const EraseCase& c = GetParam();
  Bitmap bm;
  bm.width = 3;
  bm.height = 2;
  bm.allocateBitmap();
  ASSERT_TRUE(bm.isValid());
  bm.eraseColor(c.in);
  // Compared byte by byte in memory order, red first. Half alpha turns 200 into 200 * 128 / 256 =
  // 100; 255 at alpha 254 gives 253, while full alpha leaves the colour unchanged.
  const uint8_t expected[4] = {c.expected.r, c.expected.g, c.expected.b, c.expected.a};
  for (int i = 0; i < bm.getPixelLenth(); ++i) {
    uint8_t bytes[4];
    std::memcpy(bytes, bm.getRGBA() + i, 4);
    EXPECT_EQ(std::memcmp(bytes, expected, 4), 0) << "pixel " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, BitmapErase,
                         ::testing::Values(EraseCase{"halfAlpha", {200, 100, 50, 128}, {100, 50, 25, 128}},
                                           EraseCase{"opaque", {200, 100, 50, 255}, {200, 100, 50, 255}},
                                           EraseCase{"clear", {200, 100, 50, 0}, {0, 0, 0, 0}},
                                           EraseCase{"nearlyOpaque", {255, 255, 255, 254}, {253, 253, 253, 254}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bitmap, StartsEmptyAndIsValidOnlyWithSizeAndPixels) {
  Bitmap bm;
  EXPECT_EQ(bm.width, 0);
  EXPECT_EQ(bm.height, 0);
  EXPECT_FALSE(bm.hasData());
  bm.width = 4;
  bm.height = 0;
  bm.allocateBitmap();
  EXPECT_FALSE(bm.isValid());
  bm.height = 5;
  bm.allocateBitmap();
  EXPECT_TRUE(bm.isValid());
  EXPECT_EQ(bm.getPixelLenth(), 20);
  // Row 2 of a bitmap 4 wide, column 3: pixel 2 * 4 + 3 = 11.
  EXPECT_EQ(bm.getAddr(3, 2), bm.getRGBA() + 2 * 4 + 3);
  bm.resetBitmap();
  EXPECT_FALSE(bm.hasData());
  EXPECT_EQ(bm.width, 4);
}

TEST(Bitmap, SwapExchangesPixelsAndSize) {
  Bitmap a;
  a.width = 2;
  a.height = 1;
  a.allocateBitmap();
  a.eraseColor({1, 2, 3, 255});
  Bitmap b;
  b.width = 1;
  b.height = 3;
  b.allocateBitmap();
  b.eraseColor({4, 5, 6, 255});
  uint32_t* aPixels = a.getRGBA();
  a.swap(&b);
  // The same pointer shows that the buffers changed owner without copying pixels.
  EXPECT_EQ(b.getRGBA(), aPixels);
  EXPECT_EQ(a.width, 1);
  EXPECT_EQ(a.height, 3);
  EXPECT_EQ(b.width, 2);
  EXPECT_EQ(*a.getRGBA(), packPixel(4, 5, 6, 255));
}

}  // namespace
