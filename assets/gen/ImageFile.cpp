/*
 * Saves a cairo surface to disk, choosing the format from the end of the path. PNG goes straight
 * through cairo, while JPEG is fed to libjpeg row by row after each row is flattened on white.
 * Parent folders are made before either writer opens the file.
 */
#include "ImageFile.h"

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// The length test comes first because the unsigned subtraction would wrap for a short text. Case
// counts, so ".JPG" is written as PNG.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Cairo keeps premultiplied native-endian pixels; JPEG wants plain RGB rows.
std::vector<unsigned char> rgbRow(const unsigned char* row, int width) {
  std::vector<unsigned char> out(static_cast<size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    double alpha = ((pixel >> 24) & 0xFF) / 255.0;
    for (int c = 0; c < 3; ++c) {
      double premultiplied = ((pixel >> (16 - 8 * c)) & 0xFF) / 255.0;
      // White shows through by 1 - alpha. For pixel 0x80800000, red gives 128 + 127 = 255 and
      // green 0 + 127 = 127. Adding 0.5 rounds to nearest.
      out[x * 3 + c] = static_cast<unsigned char>((premultiplied + (1 - alpha)) * 255.0 + 0.5);
    }
  }
  return out;
}

void writeJpeg(cairo_surface_t* surface, const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = cairo_image_surface_get_width(surface);
  info.image_height = cairo_image_surface_get_height(surface);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that must be set before this call.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (unsigned y = 0; y < info.image_height; ++y) {
    // Rows are found by stride, not width * 4, since cairo may pad them.
    std::vector<unsigned char> row = rgbRow(data + static_cast<size_t>(y) * stride, info.image_width);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

}  // namespace

void makeParentDirs(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, so there is no folder to make.
  if (!parent.empty()) {
    std::filesystem::create_directories(parent);
  }
}

void writeImage(cairo_surface_t* surface, const std::string& path) {
  makeParentDirs(path);
  if (endsWith(path, ".jpg")) {
    writeJpeg(surface, path);
    return;
  }
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace assetgen
