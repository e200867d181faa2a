#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// RGBA8 pixels, rows from the top, colours not premultiplied by alpha. A plain value: images are
// decoded on worker threads and handed to the main thread by moving them.
class Image {
 public:
  Image() = default;
  // A transparent image; a size that is not positive gives an empty image.
  Image(int width, int height);
  // Copies width * height * 4 bytes; an empty image when the size or the data is missing.
  static Image fromRGBA(int width, int height, const uint8_t* rgba);
  // PNG or JPG bytes; an empty image when they cannot be decoded.
  static Image decode(const std::string& bytes);
  // The width and height a PNG's header gives, from its first kPngHeaderBytes bytes; 0 x 0 when
  // they are not a PNG's: the signature, then an image header chunk of 13 bytes with a size no
  // renderer's texture exceeds and a known colour type.
  static constexpr size_t kPngHeaderBytes = 29;
  static Size pngSize(const std::string& header);
  // The smallest rectangle (origin top-left) holding every pixel that is not fully transparent,
  // grown by a pixel on each side within the image so that smooth scaling keeps its soft edge;
  // an empty rectangle when every pixel is transparent.
  Rect inkBounds() const;
  // A copy of the pixels inside `area` (origin top-left, whole pixels), cut to the image.
  Image cropped(const Rect& area) const;
  // Each factor x factor block of pixels averaged into one (weighted by alpha, so transparent
  // pixels do not darken the edges); a factor below 2 gives a copy.
  Image shrunk(int factor) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  size_t byteSize() const { return pixels_.size(); }
  // Every pixel is known to be fully opaque: the decoded file had no alpha. Such a picture can be
  // drawn without blending. Writing a pixel that is not opaque clears it.
  bool opaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  // (0, 0) is the top-left pixel; outside the image gives transparent black.
  Color4B pixel(int x, int y) const;
  void setPixel(int x, int y, Color4B c);
  // Draws a rectangle of `src` (all of it when the rect is empty) over this image with its top-left
  // corner at (x, y), blending straight alpha; what falls outside is cut.
  void drawOver(const Image& src, int x, int y, int srcX = 0, int srcY = 0, int srcW = 0, int srcH = 0);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  bool opaque_ = false;
};

}  // namespace engine
