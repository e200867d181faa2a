/*
 * Owns a pixel array sized from width and height when it is allocated, so a new size needs a new
 * allocation before the pixels are used.
 */
#include "gif/Bitmap.h"

#include <algorithm>
#include <new>
#include <utility>

Bitmap::~Bitmap() {
  resetBitmap();
}

void Bitmap::allocateBitmap() {
  resetBitmap();
  if (width <= 0 || height <= 0) return;
  pixels = new (std::nothrow) uint32_t[static_cast<size_t>(width) * static_cast<size_t>(height)];
}

void Bitmap::resetBitmap() {
  delete[] pixels;
  pixels = nullptr;
}

void Bitmap::eraseColor(Rgba c) {
  // Opaque colours skip the scaling because its shift by 8 would turn 255 into 254. With alpha
  // 128, a red of 200 becomes 25600 >> 8 = 100.
  if (c.a != 255) {
    c.r = static_cast<uint8_t>((c.r * c.a) >> 8);
    c.g = static_cast<uint8_t>((c.g * c.a) >> 8);
    c.b = static_cast<uint8_t>((c.b * c.a) >> 8);
  }
  if (!pixels) return;
  std::fill_n(pixels, static_cast<size_t>(width) * static_cast<size_t>(height), packPixel(c.r, c.g, c.b, c.a));
}

void Bitmap::swap(Bitmap* other) {
  std::swap(pixels, other->pixels);
  std::swap(width, other->width);
  std::swap(height, other->height);
}
