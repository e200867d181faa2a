/*
 * Draws nodes into an off-screen canvas and checks the pixels three ways: read back directly,
 * decoded from the PNG the canvas saves, and seen in a captured scene frame. The parameterised
 * tests run once per headless backend, each with an engine built in SetUp. Saving has two steps:
 * saveToFile accepts or refuses the name at once, and the file is written only when the renderer
 * is forced or a frame is drawn, so results are checked after that. Node positions count y upwards
 * while pixel rows count from the top, so a node at y 25 on a canvas 30 high appears around row 5.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;

namespace {

class Canvas : public ::testing::TestWithParam<SdlRenderer::Headless> {
 protected:
  void SetUp() override {
    t_ = std::make_unique<fixtures::TestEngine>(GetParam());
    // The renderer's own report decides, because a test that ran on another backend than the one
    // asked for would prove nothing about it.
    if (t_->engine.renderer().backendName() != (GetParam() == SdlRenderer::Headless::OpenGL ? "opengl" : "software"))
      GTEST_SKIP() << "backend not available here";
    // The brush is opaque black, so a painted pixel differs from the transparent canvas in its
    // alpha alone. It must be on disk before a test creates a sprite from it.
    fixtures::writePng(t_->asset("dot.png"), fixtures::solid(4, 4, {0, 0, 0, 255}));
  }
  std::unique_ptr<fixtures::TestEngine> t_;
};

TEST_P(Canvas, StartsTransparentAndDrawsNodesAtTheirOwnPositions) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(40, 30);
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->contentSize(), (Size{40, 30}));
  EXPECT_EQ(canvas->readPixels().pixel(20, 15).a, 0);
  RefPtr<Sprite> brush = Sprite::create("dot.png");
  // The 4 by 4 dot is centred on its position, so it covers x 8 to 12 and y 23 to 27, which are
  // rows 3 to 7 from the top.
  brush->setPosition(10, 25);  // near the top-left corner, y up
  canvas->begin();
  canvas->drawNode(brush.get());
  canvas->end();
  Image pixels = canvas->readPixels();
  EXPECT_EQ(pixels.pixel(10, 5), (Color4B{0, 0, 0, 255}));
  // Row 25 is where the dot would appear if the canvas were upside down.
  EXPECT_EQ(pixels.pixel(10, 25).a, 0);
  // A clear has to replace the pixels. If it were blended over them, a fully transparent colour
  // would leave the dot in place.
  canvas->clear({0, 0, 0, 0});
  EXPECT_EQ(canvas->readPixels().pixel(10, 5).a, 0);
  canvas->clear({255, 0, 0, 255});
  EXPECT_EQ(canvas->readPixels().pixel(1, 1), (Color4B{255, 0, 0, 255}));
}

TEST_P(Canvas, SavesARightSideUpPngWithAlphaWhenTheRendererIsForced) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(40, 30);
  RefPtr<Sprite> brush = Sprite::create("dot.png");
  brush->setPosition(10, 25);
  canvas->drawNode(brush.get());
  std::string saved;
  // The callback writes to these locals by reference after saveToFile has returned, so they must
  // live until renderNow is done.
  RenderTexture* from = nullptr;
  ASSERT_TRUE(canvas->saveToFile("image_1_2.png", [&](RenderTexture* rt, const std::string& path, bool, const Image&) {
    from = rt;
    saved = path;
  }));
  // The call has only queued the save; a callback run from inside saveToFile would already have
  // filled the path.
  EXPECT_TRUE(saved.empty());
  t_->engine.renderer().renderNow();
  EXPECT_EQ(from, canvas.get());
  EXPECT_EQ(saved, t_->engine.files().writablePath() + "image_1_2.png");
  Image png = fixtures::readPngWithLibpng(saved);
  ASSERT_EQ(png.width(), 40);
  ASSERT_EQ(png.height(), 30);
  EXPECT_EQ(png.pixel(10, 5), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(png.pixel(10, 25).a, 0);
  // By the time the callback has run, the name used while writing must be gone, so that only the
  // finished picture remains.
  EXPECT_FALSE(std::filesystem::exists(saved + ".part"));
}

TEST_P(Canvas, QueuedSaveRunsAtTheEndOfTheNextFrame) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(8, 8);
  bool done = false;
  canvas->saveToFile("later.png", [&](RenderTexture*, const std::string&, bool, const Image&) { done = true; });
  canvas = nullptr;  // the queued save keeps the canvas
  // No renderNow here: an ordinary frame has to carry out the queued save by itself.
  drawFrame(t_->engine);
  EXPECT_TRUE(done);
  EXPECT_TRUE(std::filesystem::exists(t_->engine.files().writablePath() + "later.png"));
}

TEST_P(Canvas, RefusesNamesOutsideTheDataDirectory) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(8, 8);
  bool called = false;
  EXPECT_FALSE(canvas->saveToFile("../escape.png",
                                  [&](RenderTexture*, const std::string&, bool, const Image&) { called = true; }));
  EXPECT_FALSE(canvas->saveToFile("", [&](RenderTexture*, const std::string&, bool, const Image&) { called = true; }));
  // Forcing the renderer gives a save that was queued in spite of the refusal its chance to run,
  // which the flag would then show.
  t_->engine.renderer().renderNow();
  EXPECT_FALSE(called);
}

// A save reads back only the box drawing has touched; whatever was drawn, and wherever, the file
// must hold the whole canvas as it is.
TEST_P(Canvas, ASavedFileHoldsEveryPixelWhereverItWasDrawn) {
  // Each case leaves the touched box in a different state, from no drawing at all to a clear of
  // the whole canvas.
  const struct {
    const char* name;
    std::function<void(RenderTexture&)> draw;
  } cases[] = {
      {"nothing", [](RenderTexture&) {}},
      {"opposite corners",
       [](RenderTexture& c) {
         // Both dots hang over the canvas edge: the one at 0,0 spans -2 to 2. The touched box must
         // grow to hold both and still stay within the canvas.
         for (Vec2 at : {Vec2{0, 0}, Vec2{39, 29}}) {
           RefPtr<Sprite> dot = Sprite::create("dot.png");
           dot->setPosition(at);
           c.drawNode(dot.get());
         }
       }},
      {"a child far from its parent",
       [](RenderTexture& c) {
         RefPtr<Sprite> dot = Sprite::create("dot.png");
         RefPtr<Sprite> child = Sprite::create("dot.png");
         // The child is placed relative to its parent and lands well outside the parent's 4 by 4
         // picture, so a box taken from the parent alone would lose it.
         child->setPosition(30, -10);
         dot->addChild(child.get());
         dot->setPosition(5, 25);
         c.drawNode(dot.get());
       }},
      {"turned and scaled",
       [](RenderTexture& c) {
         RefPtr<Sprite> dot = Sprite::create("dot.png");
         dot->setPosition(20, 15);
         dot->setRotation(30);
         // The side grows to 4 * 3.3 = 13.2, and turned by 30 degrees it spans about 13.2 * (0.87
         // + 0.5) = 18 pixels. A box that ignored the turn would cut off the corners.
         dot->setScale(3.3f);
         c.drawNode(dot.get());
       }},
      {"a coloured clear, then wiped, then one dot",
       [](RenderTexture& c) {
         c.clear({0, 0, 255, 255});
         // The second clear must also reach the file, which would otherwise show blue around the
         // dot.
         c.clear({0, 0, 0, 0});
         RefPtr<Sprite> dot = Sprite::create("dot.png");
         dot->setPosition(12, 3);
         c.drawNode(dot.get());
       }},
      {"a half-transparent clear",
       [](RenderTexture& c) {
         c.clear({255, 0, 0, 128});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<RenderTexture> canvas = RenderTexture::create(40, 30);
    c.draw(*canvas);
    std::string saved;
    // A failed write leaves the path empty, so the one check below catches both a failure and a
    // callback that never ran.
    ASSERT_TRUE(canvas->saveToFile("whole.png", [&](RenderTexture*, const std::string& path, bool written,
                                                    const Image&) { saved = written ? path : ""; }));
    t_->engine.renderer().renderNow();
    ASSERT_FALSE(saved.empty());
    const Image png = fixtures::readPngWithLibpng(saved);
    const Image expected = canvas->readPixels();
    // Equal sizes are required before the comparison, because memcmp reads png.byteSize() bytes
    // from both pictures.
    ASSERT_EQ(png.byteSize(), expected.byteSize());
    EXPECT_EQ(std::memcmp(png.data(), expected.data(), png.byteSize()), 0);
  }
}

TEST_P(Canvas, HandsOverItsTextureAndGoesOnTransparent) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(40, 30);
  RefPtr<Sprite> brush = Sprite::create("dot.png");
  brush->setPosition(10, 25);
  canvas->drawNode(brush.get());
  // The drawn texture passes to the caller, and the canvas carries on with a different, blank one.
  // Both are read below to show that neither affects the other.
  RefPtr<Texture> taken = canvas->detachTexture();
  ASSERT_TRUE(taken);
  EXPECT_NE(taken.get(), canvas->texture());
  EXPECT_EQ(t_->engine.renderer().readPixels(taken.get()).pixel(10, 5), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(canvas->readPixels().pixel(10, 5).a, 0);
}

TEST_P(Canvas, ShowsItsStrokesInTheSceneOverWhatIsBelow) {
  fixtures::writePng(t_->asset("white.png"), fixtures::solid(160, 120, {255, 255, 255, 255}));
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Sprite> board = Sprite::create("white.png");
  board->setPosition(80, 60);
  scene->addChild(board.get());
  RefPtr<RenderTexture> canvas = RenderTexture::create(160, 120);
  // The canvas is as large as the board and centred on the same point, so canvas positions and
  // scene positions coincide.
  canvas->setPosition(80, 60);
  scene->addChild(canvas.get());
  RefPtr<Sprite> brush = Sprite::create("dot.png");
  brush->setPosition(30, 90);
  canvas->drawNode(brush.get());
  t_->engine.director().runWithScene(scene);
  Image frame = captureFrame(t_->engine);
  EXPECT_EQ(frame.pixel(30, 120 - 90), (Color4B{0, 0, 0, 255}));
  // Nothing was drawn here, so the white board must show through the canvas.
  EXPECT_EQ(frame.pixel(100, 60), (Color4B{255, 255, 255, 255}));
}

// Real runs write on a worker and report in a later frame; the work after the write runs there
// too, after the file is on disk, and a refusal takes the file away again.
TEST(CanvasSave, RealRunsWriteOnAWorkerAndTheWorkAfterTheWriteDecides) {
  // Declared before the engine, so the folders are destroyed after it and exist for as long as it
  // may use them.
  fixtures::TempDir assets, data;
  EngineOptions o;
  // This makes the engine save as in a real run, while the renderer set below still needs no
  // window.
  o.headless = false;
  o.windowSize = {40, 30};
  o.assetRoots = {assets.path()};
  o.dataDir = data.path();
  Engine e(o);
  e.setRenderer(SdlRenderer::createHeadless(o.windowSize, SdlRenderer::Headless::Software));
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    RefPtr<RenderTexture> canvas = RenderTexture::create(40, 30);
    canvas->clear({0, 255, 0, 255});
    std::thread::id afterOn;
    bool fileThere = false;
    int reports = 0;
    // Starts as the opposite of the expected result, so the check below passes only if the
    // callback has set it.
    bool written = !accept;
    const std::string name = accept ? "kept.png" : "refused.png";
    canvas->saveToFile(
        name,
        [&](RenderTexture*, const std::string&, bool ok, const Image&) {
          ++reports;
          written = ok;
        },
        [&](const std::string& path) {
          // The thread and the state of the file are only recorded here; the test compares them on
          // its own thread once the report has come.
          afterOn = std::this_thread::get_id();
          fileThere = std::filesystem::is_regular_file(path);
          return accept;
        });
    e.renderer().renderNow();
    // The report arrives through the main queue, which nothing else runs here. The loop gives up
    // after 500 rounds of 2 ms, about one second, instead of hanging.
    for (int i = 0; i < 500 && reports == 0; ++i) {
      e.mainQueue().runPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(reports, 1);
    EXPECT_EQ(written, accept);
    EXPECT_TRUE(fileThere);
    EXPECT_NE(afterOn, std::this_thread::get_id());
    const std::string path = e.files().writablePath() + name;
    EXPECT_EQ(std::filesystem::exists(path), accept);
    if (accept) {
      EXPECT_EQ(fixtures::readPngWithLibpng(path).pixel(20, 20), (Color4B{0, 255, 0, 255}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, Canvas,
                         ::testing::Values(SdlRenderer::Headless::OpenGL, SdlRenderer::Headless::Software),
                         [](const auto& info) { return std::string(fixtures::backendName(info.param)); });

}  // namespace
