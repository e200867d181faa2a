#pragma once

#include <cstdint>

// A colour as four bytes in memory order.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Packs a colour into a pixel word whose bytes in memory read r, g, b, a (RGBA8888).
constexpr uint32_t packPixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | r;
}

// A plain buffer of width x height 32-bit RGBA pixels, row after row from the top, no padding.
class Bitmap {
 public:
  Bitmap() = default;
  virtual ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int width = 0;
  int height = 0;

  // Allocates (uninitialised) pixels for the current size; a size that cannot be allocated
  // leaves the bitmap without pixels.
  void allocateBitmap();
  void resetBitmap();
  bool hasData() const { return pixels != nullptr; }
  bool isValid() const { return width != 0 && height != 0 && pixels != nullptr; }
  int getPixelLenth() const { return width * height; }
  uint32_t* getRGBA() const { return pixels; }
  uint32_t* getAddr(int x, int y) const { return pixels + static_cast<long>(y) * width + x; }
  // Fills every pixel; a colour that is not opaque is premultiplied by its alpha first.
  void eraseColor(Rgba c);
  void swap(Bitmap* other);

 private:
  uint32_t* pixels = nullptr;
};
