/*
 * Gives the picture tests their raw material: temporary folders, generated images, file helpers
 * and a ready engine. Images are built in memory, can be encoded and written to a folder, and can
 * be read back through libpng to check the engine's own encoder. Colours are compared with a
 * tolerance and printed for failure messages. TestEngine joins these parts by pointing an engine
 * at two fresh folders and giving it a headless renderer.
 */
#pragma once

// Small pictures made by the tests themselves, written into a fresh asset folder.

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace fixtures {

// A folder under the system's temporary directory, removed when the fixture goes.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tintaroo-render-XXXXXX").string();
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    // With an error code, remove_all reports a failure instead of throwing, which would end the
    // program inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
  // Makes the folders on the way, so a name such as fonts/bad.ttf works in an empty asset folder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline engine::Image solid(int w, int h, engine::Color4B c) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, c);
  return img;
}

// Four quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
inline engine::Image quadrants(int w, int h) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With an odd size the middle column or row goes to the right or bottom: for a width of 5,
      // columns 0 and 1 are left and 2 to 4 are right.
      const bool right = x >= w / 2, bottom = y >= h / 2;
      engine::Color4B c = !bottom ? (!right ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{0, 255, 0, 255})
                                  : (!right ? engine::Color4B{0, 0, 255, 255} : engine::Color4B{255, 255, 255, 255});
      img.setPixel(x, y, c);
    }
  return img;
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writePng(const std::string& path, const engine::Image& img) {
  writeBytes(path, engine::encodePng(img));
}

// Reads a PNG with libpng, an implementation apart from the one that wrote it.
inline engine::Image readPngWithLibpng(const std::string& path) {
  png_image image{};
  // libpng refuses the structure unless the version is set before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  engine::Image out(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 means tightly packed rows, the layout out.data() is taken to have. If out is
  // empty the read never runs, so the reader's state has to be freed here.
  if (out.empty() || !png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  return out;
}

inline bool near(engine::Color4B a, engine::Color4B b, int tolerance) {
  // The channels widen to int before the subtraction, so 3 against 250 gives a distance of 247 and
  // does not wrap. The tolerance itself still counts as near, and alpha is compared like the
  // colours.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

inline std::string show(engine::Color4B c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) +
         ")";
}

// An engine over a fresh asset folder and data folder, drawing with the backend asked for.
struct TestEngine {
  explicit TestEngine(engine::SdlRenderer::Headless backend = engine::SdlRenderer::Headless::Software,
                      engine::Size size = {160, 120})
      : engine(options(size)) {
    // Replaces whatever renderer the engine would choose, so a test draws offscreen with the
    // backend it named.
    engine.setRenderer(engine::SdlRenderer::createHeadless(size, backend));
  }
  engine::EngineOptions options(engine::Size size) {
    engine::EngineOptions o;
    o.windowSize = size;
    o.assetRoots = {assets.path()};
    o.dataDir = data.path();
    return o;
  }
  std::string asset(const std::string& name) const { return assets.file(name); }

  // Both folders must stay declared before the engine. Its constructor argument comes from
  // options(), which reads their paths, and members are destroyed in reverse order, so the folders
  // outlast the engine using them.
  TempDir assets;
  TempDir data;
  engine::Engine engine;
};

inline const char* backendName(engine::SdlRenderer::Headless b) {
  return b == engine::SdlRenderer::Headless::OpenGL ? "OpenGL" : "Software";
}

}  // namespace fixtures
