#include <gtest/gtest.h>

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
    if (t_->engine.renderer().backendName() != (GetParam() == SdlRenderer::Headless::OpenGL ? "opengl" : "software"))
      GTEST_SKIP() << "backend not available here";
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
  brush->setPosition(10, 25);  // near the top-left corner, y up
  canvas->begin();
  canvas->drawNode(brush.get());
  canvas->end();
  Image pixels = canvas->readPixels();
  EXPECT_EQ(pixels.pixel(10, 5), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(pixels.pixel(10, 25).a, 0);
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
  RenderTexture* from = nullptr;
  ASSERT_TRUE(canvas->saveToFile("image_1_2.png", [&](RenderTexture* rt, const std::string& path, bool, const Image&) {
    from = rt;
    saved = path;
  }));
  EXPECT_TRUE(saved.empty());
  t_->engine.renderer().renderNow();
  EXPECT_EQ(from, canvas.get());
  EXPECT_EQ(saved, t_->engine.files().writablePath() + "image_1_2.png");
  Image png = fixtures::readPngWithLibpng(saved);
  ASSERT_EQ(png.width(), 40);
  ASSERT_EQ(png.height(), 30);
  EXPECT_EQ(png.pixel(10, 5), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(png.pixel(10, 25).a, 0);
  EXPECT_FALSE(std::filesystem::exists(saved + ".part"));
}

TEST_P(Canvas, QueuedSaveRunsAtTheEndOfTheNextFrame) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(8, 8);
  bool done = false;
  canvas->saveToFile("later.png", [&](RenderTexture*, const std::string&, bool, const Image&) { done = true; });
  canvas = nullptr;  // the queued save keeps the canvas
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
  t_->engine.renderer().renderNow();
  EXPECT_FALSE(called);
}

TEST_P(Canvas, ShowsItsStrokesInTheSceneOverWhatIsBelow) {
  fixtures::writePng(t_->asset("white.png"), fixtures::solid(160, 120, {255, 255, 255, 255}));
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Sprite> board = Sprite::create("white.png");
  board->setPosition(80, 60);
  scene->addChild(board.get());
  RefPtr<RenderTexture> canvas = RenderTexture::create(160, 120);
  canvas->setPosition(80, 60);
  scene->addChild(canvas.get());
  RefPtr<Sprite> brush = Sprite::create("dot.png");
  brush->setPosition(30, 90);
  canvas->drawNode(brush.get());
  t_->engine.director().runWithScene(scene);
  Image frame = captureFrame(t_->engine);
  EXPECT_EQ(frame.pixel(30, 120 - 90), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(frame.pixel(100, 60), (Color4B{255, 255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Canvas,
                         ::testing::Values(SdlRenderer::Headless::OpenGL, SdlRenderer::Headless::Software),
                         [](const auto& info) { return std::string(fixtures::backendName(info.param)); });

}  // namespace
