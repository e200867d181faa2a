/*
 * Writes cairo image surfaces as an animated GIF with one palette shared by all frames. writeGif
 * opens the file, writes the screen descriptor and loop extension, then has putFrame reduce each
 * picture to palette indexes row by row. The format fixes this order of blocks. Library errors
 * become exceptions through check, and the file is closed on either path.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>

#include "ImageFile.h"

namespace assetgen {

namespace {

// A 6 x 7 x 6 colour cube (green gets the extra level) plus four greys.
constexpr int kRed = 6, kGreen = 7, kBlue = 6;

// The cube takes 6 * 7 * 6 = 252 entries and the greys 48, 96, 144 and 192 fill the rest. The loop
// order, blue fastest, must match the index formula in nearest.
ColorMapObject* makePalette() {
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  int i = 0;
  for (int r = 0; r < kRed; ++r) {
    for (int g = 0; g < kGreen; ++g) {
      for (int b = 0; b < kBlue; ++b, ++i) {
        map->Colors[i] = {static_cast<GifByteType>(r * 255 / (kRed - 1)),
                          static_cast<GifByteType>(g * 255 / (kGreen - 1)),
                          static_cast<GifByteType>(b * 255 / (kBlue - 1))};
      }
    }
  }
  for (int grey = 0; i < 256; ++i, ++grey) {
    GifByteType v = static_cast<GifByteType>(48 + grey * 48);
    map->Colors[i] = {v, v, v};
  }
  return map;
}

// Rounds each channel to its closest level without a search: red 200 gives (1000 + 127) / 255 = 4,
// which the palette stores as 204. Alpha is ignored.
GifByteType nearest(uint32_t pixel) {
  int r = (pixel >> 16) & 0xFF;
  int g = (pixel >> 8) & 0xFF;
  int b = pixel & 0xFF;
  int ri = (r * (kRed - 1) + 127) / 255;
  int gi = (g * (kGreen - 1) + 127) / 255;
  int bi = (b * (kBlue - 1) + 127) / 255;
  return static_cast<GifByteType>((ri * kGreen + gi) * kBlue + bi);
}

void check(int status, GifFileType* gif, const std::string& path) {
  if (status != GIF_OK) {
    throw std::runtime_error("cannot write " + path + ": " + GifErrorString(gif->Error));
  }
}

void putLoopExtension(GifFileType* gif, const std::string& path) {
  static const GifByteType name[] = "NETSCAPE2.0";
  static const GifByteType loop[] = {1, 0, 0};
  check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), gif, path);
  // The length of 11 leaves out the string's terminating zero.
  check(EGifPutExtensionBlock(gif, 11, name), gif, path);
  check(EGifPutExtensionBlock(gif, 3, loop), gif, path);
  check(EGifPutExtensionTrailer(gif), gif, path);
}

void putFrame(GifFileType* gif, const GifFrame& frame, const std::string& path) {
  int w = cairo_image_surface_get_width(frame.surface);
  int h = cairo_image_surface_get_height(frame.surface);
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, frame.delayCentiseconds, NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  // The delay applies to the image that follows, so this block has to precede the image
  // descriptor.
  check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension), gif, path);
  check(EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr), gif, path);
  cairo_surface_flush(frame.surface);
  const unsigned char* data = cairo_image_surface_get_data(frame.surface);
  int stride = cairo_image_surface_get_stride(frame.surface);
  std::vector<GifByteType> line(w);
  for (int y = 0; y < h; ++y) {
    // Rows are located by stride, in bytes, because cairo may pad them. The surface must use a
    // 32-bit pixel format.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      line[x] = nearest(row[x]);
    }
    check(EGifPutLine(gif, line.data(), w), gif, path);
  }
}

}  // namespace

void writeGif(const std::string& path, const std::vector<GifFrame>& frames) {
  if (frames.empty()) {
    throw std::runtime_error("no frames for " + path);
  }
  makeParentDirs(path);
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (gif == nullptr) {
    throw std::runtime_error("cannot open " + path + ": " + GifErrorString(error));
  }
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(makePalette(), GifFreeMapObject);
  auto close = [&] { EGifCloseFile(gif, &error); };
  try {
    // Extensions need the 89a version, which has to be chosen before the screen descriptor writes
    // the header.
    EGifSetGifVersion(gif, true);
    // The first frame sets the size of the whole animation.
    int w = cairo_image_surface_get_width(frames[0].surface);
    int h = cairo_image_surface_get_height(frames[0].surface);
    check(EGifPutScreenDesc(gif, w, h, 8, 0, palette.get()), gif, path);
    putLoopExtension(gif, path);
    for (const GifFrame& frame : frames) {
      putFrame(gif, frame, path);
    }
  } catch (...) {
    // The result of closing is ignored here so that the original error reaches the caller.
    close();
    throw;
  }
  // Closing writes the end of the file and can fail too. It also releases gif, so the reason is
  // read from error instead of through check.
  if (EGifCloseFile(gif, &error) != GIF_OK) {
    throw std::runtime_error("cannot finish " + path + ": " + GifErrorString(error));
  }
}

}  // namespace assetgen
