#include <gtest/gtest.h>

#include "PictureFixtures.h"

using namespace engine;

namespace {

// The encoder cuts tall pictures into bands compressed apart; every shape must still come back
// exactly, through libpng and through SDL_image.
struct Shape {
  const char* name;
  int width;
  int height;
  // 0: a gradient with varying alpha; 1: a transparent canvas with strokes; 2: noise that does
  // not compress.
  int kind;
};

Image picture(const Shape& s) {
  Image img(s.width, s.height);
  uint32_t seed = 12345;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      Color4B c{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x * y),
                static_cast<uint8_t>((x + y) * 5)};
      if (s.kind == 1) c = std::abs(x - y / 2 - 300) < 6 || std::abs(y - 400) < 3 ? Color4B{0, 0, 0, 255} : Color4B{};
      if (s.kind == 2) {
        seed = seed * 1664525u + 1013904223u;
        c = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8),
             static_cast<uint8_t>(seed)};
      }
      img.setPixel(x, y, c);
    }
  return img;
}

TEST(PngEncoder, EveryShapeRoundTripsThroughIndependentDecoders) {
  const Shape shapes[] = {
      {"small gradient", 37, 23, 0},   {"one pixel", 1, 1, 0},       {"window-sized canvas", 1280, 768, 1},
      {"tall and narrow", 3, 1001, 0}, {"wide noise", 1280, 130, 2}, {"one row", 500, 1, 2},
  };
  fixtures::TempDir dir;
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const Image img = picture(s);
    const std::string bytes = encodePng(img);
    ASSERT_FALSE(bytes.empty());
    fixtures::writeBytes(dir.file("r.png"), bytes);
    const Image viaLibpng = fixtures::readPngWithLibpng(dir.file("r.png"));
    ASSERT_EQ(viaLibpng.width(), s.width);
    ASSERT_EQ(viaLibpng.height(), s.height);
    EXPECT_EQ(std::memcmp(viaLibpng.data(), img.data(), img.byteSize()), 0);
    const Image viaSdlImage = Image::decode(bytes);
    ASSERT_EQ(viaSdlImage.byteSize(), img.byteSize());
    EXPECT_EQ(std::memcmp(viaSdlImage.data(), img.data(), img.byteSize()), 0);
  }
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
