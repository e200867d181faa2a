#include <gtest/gtest.h>

#include "PictureFixtures.h"

using namespace engine;

namespace {

TEST(PngEncoder, RoundTripsEveryPixelThroughAnIndependentDecoder) {
  fixtures::TempDir dir;
  Image img(37, 23);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y,
                   {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x * y),
                    static_cast<uint8_t>((x + y) * 5)});
  fixtures::writePng(dir.file("r.png"), img);
  Image back = fixtures::readPngWithLibpng(dir.file("r.png"));
  ASSERT_EQ(back.width(), 37);
  ASSERT_EQ(back.height(), 23);
  EXPECT_EQ(std::memcmp(back.data(), img.data(), img.byteSize()), 0);
  std::ifstream in(dir.file("r.png"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  Image decoded = Image::decode(bytes);
  ASSERT_EQ(decoded.byteSize(), img.byteSize());
  EXPECT_EQ(std::memcmp(decoded.data(), img.data(), img.byteSize()), 0);
}

TEST(PngEncoder, EmptyImageGivesNoBytes) {
  EXPECT_TRUE(encodePng(Image()).empty());
}

TEST(Image, DecodeOfGarbageIsEmpty) {
  EXPECT_TRUE(Image::decode("").empty());
  EXPECT_TRUE(Image::decode("\x89PNG\r\n\x1a\n truncated").empty());
}

TEST(Image, DrawOverBlendsStraightAlphaAndCutsAtTheEdges) {
  Image dst = fixtures::solid(4, 4, {0, 0, 255, 255});
  Image src = fixtures::solid(3, 3, {255, 0, 0, 128});
  dst.drawOver(src, 2, -1);
  EXPECT_TRUE(fixtures::near(dst.pixel(3, 0), {128, 0, 127, 255}, 1)) << fixtures::show(dst.pixel(3, 0));
  EXPECT_EQ(dst.pixel(1, 0), (Color4B{0, 0, 255, 255}));
  EXPECT_EQ(dst.pixel(3, 2), (Color4B{0, 0, 255, 255}));
  Image clear(2, 2);
  clear.drawOver(src, 0, 0);
  EXPECT_EQ(clear.pixel(0, 0), (Color4B{255, 0, 0, 128}));
}

}  // namespace
