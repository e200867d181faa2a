/*
 * Tests the PNG encoder and the image type behind it. Generated pictures of awkward shapes are
 * encoded, then decoded by libpng and by the engine's own decoder, and both results must match the
 * source byte for byte. Further tests cover input that is no picture, blending one image over
 * another, and the opaque flag. For that flag, small PNGs are written by libpng in several
 * layouts, so the decoder also meets files its own encoder did not make.
 */
#include <gtest/gtest.h>

#include <vector>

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
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  uint32_t seed = 12345;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // The casts keep the low eight bits, so the gradient wraps: at y = 24, 24 * 11 = 264 is
      // stored as 8.
      Color4B c{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x * y),
                static_cast<uint8_t>((x + y) * 5)};
      // The first stroke slants, moving one pixel right every two rows, and is 11 pixels wide:
      // columns 295 to 305 in row 0. The second is level and covers rows 398 to 402.
      if (s.kind == 1) c = std::abs(x - y / 2 - 300) < 6 || std::abs(y - 400) < 3 ? Color4B{0, 0, 0, 255} : Color4B{};
      if (s.kind == 2) {
        // The unsigned product wraps by definition, and the four bytes of the result become the
        // four channels, so alpha is noisy too.
        seed = seed * 1664525u + 1013904223u;
        c = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8),
             static_cast<uint8_t>(seed)};
      }
      img.setPixel(x, y, c);
    }
  return img;
}

TEST(PngEncoder, EveryShapeRoundTripsThroughIndependentDecoders) {
  // The sizes reach the extremes: a single pixel, a single row, rows of only three pixels, and
  // pictures with many rows.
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
    // The sizes are asserted first because the memcmp below reads img.byteSize() bytes from both
    // pictures.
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
  // This text starts with the real PNG signature, so it looks like a PNG and fails only in what
  // follows.
  EXPECT_TRUE(Image::decode("\x89PNG\r\n\x1a\n truncated").empty());
}

TEST(Image, DrawOverBlendsStraightAlphaAndCutsAtTheEdges) {
  Image dst = fixtures::solid(4, 4, {0, 0, 255, 255});
  Image src = fixtures::solid(3, 3, {255, 0, 0, 128});
  // Placed at (2, -1), the 3 x 3 source covers columns 2 to 4 and rows -1 to 1, of which columns 2
  // and 3 and rows 0 and 1 lie inside. There red gives 255 * 128 / 255 = 128 and the blue below
  // keeps 127. Pixels (1, 0) and (3, 2) are just outside.
  dst.drawOver(src, 2, -1);
  EXPECT_TRUE(fixtures::near(dst.pixel(3, 0), {128, 0, 127, 255}, 1)) << fixtures::show(dst.pixel(3, 0));
  EXPECT_EQ(dst.pixel(1, 0), (Color4B{0, 0, 255, 255}));
  EXPECT_EQ(dst.pixel(3, 2), (Color4B{0, 0, 255, 255}));
  Image clear(2, 2);
  clear.drawOver(src, 0, 0);
  // Over full transparency the source's colour comes through whole. Red stays 255 rather than 128
  // because the alpha is straight, not multiplied in.
  EXPECT_EQ(clear.pixel(0, 0), (Color4B{255, 0, 0, 128}));
}

// A 4 x 4 PNG in one of libpng's layouts, all pixels fully opaque grey; a colour map's entry may
// carry an alpha.
std::string pngOf(png_uint_32 format, uint8_t mapAlpha = 255) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 4;
  image.height = 4;
  image.format = format;
  const uint8_t map[4] = {90, 90, 90, mapAlpha};
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image), (format & PNG_FORMAT_FLAG_COLORMAP) ? 0 : 90);
  if (format & PNG_FORMAT_FLAG_ALPHA)
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  image.colormap_entries = 1;
  png_alloc_size_t size = 0;
  // Without a buffer libpng only reports the size needed, and the second call fills a string of
  // that size. A failure here gives an empty string, which the caller's check for an empty image
  // then catches.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map)) return {};
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, map);
  return bytes;
}

// Only a file that cannot hold transparency is taken as opaque: a PNG with an alpha channel is
// not, even when every pixel of it happens to be opaque.
TEST(Image, OnlyPicturesWithoutAlphaAreOpaqueAndStaySoWhenShrunk) {
  struct Case {
    const char* name;
    std::string bytes;
    bool opaque;
  };
  // The JPEG comes from the build folder, so the assets must be in place there before this test
  // runs. If the file is missing, the bytes are empty and the case fails at its first assertion.
  const std::string jpg = fixtures::readBytes(std::string(TINTAROO_BINARY_DIR) + "/assets/pack/game404_sm1.jpg");
  const Case cases[] = {
      {"rgb png", pngOf(PNG_FORMAT_RGB), true},
      {"grey png", pngOf(PNG_FORMAT_GRAY), true},
      {"jpg", jpg, true},
      {"rgba png", pngOf(PNG_FORMAT_RGBA), false},
      {"palette png with an alpha", pngOf(PNG_FORMAT_RGBA_COLORMAP, 0), false},
      {"made in memory", encodePng(fixtures::solid(4, 4, {1, 2, 3, 255})), false},
  };
  for (const Case& c : cases) {
    const Image image = Image::decode(c.bytes);
    ASSERT_FALSE(image.empty()) << c.name;
    EXPECT_EQ(image.opaque(), c.opaque) << c.name;
    // Shrinking makes a new image, which has to carry the flag over in both directions.
    EXPECT_EQ(image.shrunk(2).opaque(), c.opaque) << c.name;
  }
  Image rgb = Image::decode(pngOf(PNG_FORMAT_RGB));
  // Writing a pixel with alpha 255 keeps the flag, while a single one at 254 is enough to lose it.
  rgb.setPixel(0, 0, {0, 0, 0, 255});
  EXPECT_TRUE(rgb.opaque());
  rgb.setPixel(1, 0, {0, 0, 0, 254});
  EXPECT_FALSE(rgb.opaque()) << "a pixel written with some transparency";
}

}  // namespace
