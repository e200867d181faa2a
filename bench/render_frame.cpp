// The cost of one frame of a busy screen (a full-window background, 60 animated moving sprites,
// 10 labels) through the engine, beside the same quads drawn straight through SDL with no engine
// in between, on the OpenGL and the software backend at 800 x 480 and 1920 x 1080. Each run prints
// the SDL-only cost (raw_ms) and engine / SDL-only (ratio); the two sides alternate frame by frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/action/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace {

using namespace engine;
using Backend = SdlRenderer::Headless;

// Both sides loop over these two counts, so a change here keeps the workloads equal.
constexpr int kSprites = 60;
constexpr int kLabels = 10;

// Green and blue ramp across the picture, and pixels where x + y divides by 7 get alpha 128, so
// drawing it needs real blending.
Image picture(int w, int h, uint8_t shade) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y,
                   {shade, static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h),
                    static_cast<uint8_t>((x + y) % 7 ? 255 : 128)});
  return img;
}

// Owns a folder named after the process id, filled on construction and deleted on destruction. Two
// of these alive at once would share the folder, and the first to go would take the other's files.
struct Assets {
  explicit Assets(Size size) {
    dir = std::filesystem::temp_directory_path() / ("tintaroo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    write("bg.png", picture(static_cast<int>(size.width), static_cast<int>(size.height), 40));
    // Shades run 60, 120, 180, 240; a fifth step would be 300 and wrap to 44 in a byte.
    for (int i = 1; i <= 4; ++i)
      write("fly" + std::to_string(i) + ".png", picture(64, 64, static_cast<uint8_t>(60 * i)));
  }
  ~Assets() { std::filesystem::remove_all(dir); }
  void write(const std::string& name, const Image& img) {
    std::ofstream(dir / name, std::ios::binary) << encodePng(img);
  }
  std::filesystem::path dir;
};

// Waits until the GPU has drawn everything asked of it, so that a frame's time is all of it.
void finish(const std::string& backend) {
  // Relies on the exact name "opengl", which comes from the engine's backend or from RawScene;
  // under another name the frame is timed without waiting for the GPU.
  if (backend != "opengl") return;
  using Finish = void (*)();
  // Looked up each time: the GL library goes when a renderer shuts the video subsystem down.
  if (auto glFinish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) glFinish();
}

// Keeps centres between 10 % and 90 % of the window. At 800 x 480 and t = 0, sprite 10 gets
// fractions 0.37 and 0.91, so about (317, 397). Time shifts x alone, and the fraction wraps after
// at most 20 seconds.
Vec2 spot(int i, Size size, float t) {
  return {size.width * (0.1f + 0.8f * std::fmod(i * 0.137f + t * 0.05f, 1.0f)),
          size.height * (0.1f + 0.8f * std::fmod(i * 0.291f, 1.0f))};
}

void buildScene(Engine& e, Size size) {
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Sprite> bg = Sprite::create("bg.png");
  bg->setPosition(size.width / 2, size.height / 2);
  scene->addChild(bg.get(), -1);
  for (int i = 0; i < kSprites; ++i) {
    RefPtr<Sprite> s = Sprite::create("fly1.png");
    s->setPosition(spot(i, size, 0));
    s->setRotation(static_cast<float>(i * 6));
    // At 0.1 s a picture and 0.025 s a step, each picture lasts four frames, the pace
    // RawScene::frame copies with n / 4.
    RefPtr<Animation> a = Animation::createWithFiles({"fly1.png", "fly2.png", "fly3.png", "fly4.png"}, 0.1f);
    a->setRestoreOriginalFrame(true);
    s->runAction(RepeatForever::create(Animate::create(a)));
    RefPtr<MoveBy> sway = MoveBy::create(1.0f, {size.width * 0.05f, 0});
    s->runAction(RepeatForever::create(Sequence::create({sway, sway->reverse()})));
    scene->addChild(s.get());
  }
  for (int i = 0; i < kLabels; ++i) {
    RefPtr<Label> l = Label::createWithSystemFont("第" + std::to_string(i) + "关 得分 100", "Arial", 36);
    // Centres each label in one of ten equal rows: at height 480 they sit at 24, 72 and so on up
    // to 456.
    l->setPosition(size.width * 0.5f, size.height * (i + 0.5f) / kLabels);
    scene->addChild(l.get());
  }
  e.director().runWithScene(scene);
}

// The same quads, straight through SDL_Renderer: the primitive the backend itself uses.
struct RawScene {
  // Sets up the renderer first because upload needs it to create textures. The name set here later
  // decides how quad draws and whether finish waits.
  RawScene(Size size, Backend backend) : size(size) {
    if (backend == Backend::OpenGL) {
      // SDL reads these hints when video starts and when the renderer is created, so each is set
      // ahead of its call.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
      SDL_InitSubSystem(SDL_INIT_VIDEO);
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
      window = SDL_CreateWindow("raw", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
      name = "opengl";
    } else {
      surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32,
                                               SDL_PIXELFORMAT_RGBA32);
      renderer = SDL_CreateSoftwareRenderer(surface);
      name = "software";
    }
    bg = upload(picture(static_cast<int>(size.width), static_cast<int>(size.height), 40));
    for (int i = 0; i < 4; ++i) frames[i] = upload(picture(64, 64, static_cast<uint8_t>(60 * (i + 1))));
    for (int i = 0; i < kLabels; ++i) labels[i] = upload(picture(260, 44, 255));
  }
  // Destroying the renderer also frees its textures, so they are not released one by one. It goes
  // before the window or surface it draws into; the video subsystem is reference counted and goes
  // last.
  ~RawScene() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Texture* upload(const Image& img) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
    // The last argument is the row length in bytes: four per RGBA pixel, so 256 for a 64-pixel
    // picture.
    SDL_UpdateTexture(t, nullptr, img.data(), img.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // as the engine draws pictures by default
    return t;
  }
  // Draws a texture centred on (cx, cy), with y growing downward. The software path lets SDL
  // rotate; the other path rotates the corners itself, and a positive angle turns clockwise on
  // screen in both.
  void quad(SDL_Texture* t, float cx, float cy, float w, float h, float degrees) {
    if (name == "software") {
      const SDL_FRect d{cx - w / 2, cy - h / 2, w, h};
      SDL_RenderCopyExF(renderer, t, nullptr, &d, degrees, nullptr, SDL_FLIP_NONE);
      return;
    }
    const float rad = degrees * 3.14159265f / 180, c = std::cos(rad), s = std::sin(rad);
    auto corner = [&](float x, float y, float u, float v) {
      return SDL_Vertex{{cx + x * c - y * s, cy + x * s + y * c}, {255, 255, 255, 255}, {u, v}};
    };
    const SDL_Vertex tl = corner(-w / 2, -h / 2, 0, 0), tr = corner(w / 2, -h / 2, 1, 0);
    const SDL_Vertex bl = corner(-w / 2, h / 2, 0, 1), br = corner(w / 2, h / 2, 1, 1);
    // Two triangles sharing the tr-bl diagonal, listed as six vertices because no index array is
    // passed.
    const SDL_Vertex v[6] = {tl, bl, tr, tr, bl, br};
    SDL_RenderGeometry(renderer, t, v, 6, nullptr, 0);
  }
  // Everything follows from n, so the same number draws the same picture: frame 9 is at t = 0.225
  // and shows frames[2].
  void frame(int n) {
    const float t = static_cast<float>(n) * 0.025f;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    quad(bg, size.width / 2, size.height / 2, size.width, size.height, 0);
    for (int i = 0; i < kSprites; ++i) {
      const Vec2 p = spot(i, size, t);
      // spot counts y from the bottom and SDL from the top, hence the flip. The label rows below
      // need none, as their centres mirror onto each other.
      quad(frames[(n / 4) % 4], p.x, size.height - p.y, 64, 64, static_cast<float>(i * 6));
    }
    for (int i = 0; i < kLabels; ++i) quad(labels[i], size.width / 2, size.height * (i + 0.5f) / kLabels, 260, 44, 0);
    // SDL batches draw calls; without the flush, finish could return before the queued quads had
    // reached OpenGL.
    SDL_RenderFlush(renderer);
    finish(name);
  }
  Size size;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string name;
  SDL_Texture* bg = nullptr;
  SDL_Texture* frames[4] = {};
  SDL_Texture* labels[kLabels] = {};
};

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The engine's frame and the plain-SDL frame take turns, so a slow spell of the machine falls on
// both sides alike and the ratio stays steady from run to run.
void busyFrame(benchmark::State& state) {
  const Size size{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
  const auto backend = static_cast<Backend>(state.range(2));
  // Declared before the engine so that it is destroyed after it, and the folder outlives its user.
  Assets assets(size);
  EngineOptions o;
  o.windowSize = size;
  o.assetRoots = {assets.dir.string()};
  o.dataDir = (assets.dir / "data").string();
  Engine e(o);
  e.setRenderer(SdlRenderer::createHeadless(size, backend));
  const std::string name = e.renderer().backendName();
  state.SetLabel(name);
  buildScene(e, size);
  RawScene raw(size, backend);
  // The constructor leaves the renderer null on failure, so this test must come before the first
  // raw.frame.
  if (!raw.renderer) {
    state.SkipWithError("no plain SDL renderer");
    return;
  }
  auto engineFrame = [&e, &name] {
    e.frame(0.025f);
    drawFrame(e);
    finish(name);
  };
  // Ten untimed rounds let both sides get through their first-use work before measuring.
  for (int i = 0; i < 10; ++i) {
    engineFrame();
    raw.frame(i);
  }
  double engineMs = 0, rawMs = 0;
  int frames = 0;
  for (auto _ : state) {
    // Each side has its own clock because the benchmark's own time covers both together; the
    // counters below are the figures to compare.
    const auto t0 = Clock::now();
    engineFrame();
    engineMs += millisSince(t0);
    const auto t1 = Clock::now();
    raw.frame(frames);
    rawMs += millisSince(t1);
    ++frames;
  }
  state.counters["engine_ms"] = engineMs / frames;
  state.counters["raw_ms"] = rawMs / frames;
  // Both sums cover the same number of frames, so their quotient is the ratio of the means: 300 ms
  // against 200 ms gives 1.5. The test avoids dividing by zero.
  state.counters["ratio"] = rawMs > 0 ? engineMs / rawMs : 0;
}

}  // namespace

// The argument order must match state.range(0), (1) and (2) in busyFrame; the backend travels as
// the enum's integer value.
BENCHMARK(busyFrame)
    ->ArgNames({"w", "h", "backend"})
    ->Args({800, 480, static_cast<int>(Backend::OpenGL)})
    ->Args({1920, 1080, static_cast<int>(Backend::OpenGL)})
    ->Args({800, 480, static_cast<int>(Backend::Software)})
    ->Args({1920, 1080, static_cast<int>(Backend::Software)})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
