// The cost of saving a full-window canvas (1280 x 768, RGBA) as PNG with the engine's encoder
// (the "up" filter, zlib level 1, bands compressed on several threads), beside the candidates on
// one thread: libspng with its defaults or a fast level and one filter, libpng likewise (also
// with zlib's run-length strategy), and SDL2_image's IMG_SavePNG. Measured here on one thread,
// libpng at level 1 with "up" was the fastest on both pictures (about 8 ms; run-length matches
// it on the strokes and is four times slower on the busy picture), libspng some 40 % slower,
// IMG_SavePNG about 40 ms. "engine_encoder" is the wall time a save waits for; the
// "engine_encoder_all_threads" line's CPU column adds up the work of every band.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/PngEncoder.h"

namespace {

using engine::Image;

// Handwriting: a transparent canvas with a few thick black strokes (the real save), or a busy
// picture for the worst case.
Image canvas(bool busy) {
  Image img(1280, 768);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (busy) {
        img.setPixel(x, y,
                     {static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), 255});
      } else {
        const bool stroke = std::abs((x - 640) * (x - 640) / 400 + (y - 384) - 100) < 12 || std::abs(x - y - 200) < 10;
        if (stroke) img.setPixel(x, y, {0, 0, 0, 255});
      }
    }
  return img;
}

// libspng with its default level and filter choice, or with a fast level and one filter.
std::string spngWith(const Image& img, int level, int filter) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  if (level >= 0) {
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, level);
    spng_set_option(ctx, SPNG_FILTER_CHOICE, filter);
  }
  spng_ihdr ihdr{static_cast<uint32_t>(img.width()),
                 static_cast<uint32_t>(img.height()),
                 8,
                 SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
                 0,
                 0,
                 0};
  spng_set_ihdr(ctx, &ihdr);
  spng_encode_image(ctx, img.data(), img.byteSize(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t len = 0;
  int err = 0;
  void* buf = spng_get_png_buffer(ctx, &len, &err);
  std::string out(static_cast<char*>(buf), len);
  std::free(buf);
  spng_ctx_free(ctx);
  return out;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

std::string libpngWith(const Image& img, int filter, int strategy = -1) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, appendBytes, nullptr);
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, filter);
  if (strategy >= 0) png_set_compression_strategy(png, strategy);
  png_set_IHDR(png, info, img.width(), img.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < img.height(); ++y) png_write_row(png, const_cast<png_bytep>(img.data() + y * img.width() * 4));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string sdlImage(const Image& img) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.data()), img.width(), img.height(), 32,
                                                      img.width() * 4, SDL_PIXELFORMAT_RGBA32);
  std::string out;
  const std::string path = "/tmp/tintaroo-bench-" + std::to_string(getpid()) + ".png";
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb")) {
    out.resize(static_cast<size_t>(SDL_RWsize(in)));
    SDL_RWread(in, out.data(), 1, out.size());
    SDL_RWclose(in);
  }
  std::remove(path.c_str());
  return out;
}

template <std::string (*Encode)(const Image&)>
void encodeBench(benchmark::State& state) {
  const Image img = canvas(state.range(0) != 0);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string png = Encode(img);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["kB"] = static_cast<double>(bytes) / 1024;
}

std::string kept(const Image& img) {
  return engine::encodePng(img);
}
std::string spngDefaults(const Image& img) {
  return spngWith(img, -1, 0);
}
std::string spngSub(const Image& img) {
  return spngWith(img, 1, SPNG_FILTER_CHOICE_SUB);
}
std::string spngUp(const Image& img) {
  return spngWith(img, 1, SPNG_FILTER_CHOICE_UP);
}
std::string spngNone(const Image& img) {
  return spngWith(img, 1, SPNG_FILTER_CHOICE_NONE);
}
std::string libpngSub(const Image& img) {
  return libpngWith(img, PNG_FILTER_SUB);
}
std::string libpngUp(const Image& img) {
  return libpngWith(img, PNG_FILTER_UP);
}
std::string libpngUpRle(const Image& img) {
  return libpngWith(img, PNG_FILTER_UP, Z_RLE);
}
std::string libpngNone(const Image& img) {
  return libpngWith(img, PNG_FILTER_NONE);
}

}  // namespace

// Argument 0: the handwriting canvas (mostly transparent); 1: a busy picture.
#define PNG_BENCH(fn, name) BENCHMARK(encodeBench<fn>)->Name(name)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
PNG_BENCH(kept, "png/engine_encoder");
PNG_BENCH(kept, "png/engine_encoder_all_threads")->MeasureProcessCPUTime()->UseRealTime();
PNG_BENCH(spngDefaults, "png/spng_defaults");
PNG_BENCH(spngSub, "png/spng_level1_sub");
PNG_BENCH(spngUp, "png/spng_level1_up");
PNG_BENCH(spngNone, "png/spng_level1_none");
PNG_BENCH(libpngSub, "png/libpng_level1_sub");
PNG_BENCH(libpngUp, "png/libpng_level1_up");
PNG_BENCH(libpngUpRle, "png/libpng_level1_up_rle");
PNG_BENCH(libpngNone, "png/libpng_level1_none");
PNG_BENCH(sdlImage, "png/sdl2_image_IMG_SavePNG");

BENCHMARK_MAIN();
