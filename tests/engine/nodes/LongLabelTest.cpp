#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Label.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;
using fixtures::near;

namespace {

int redPixels(const Image& frame) {
  int n = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) n += near(frame.pixel(x, y), {255, 0, 0, 255}, 60);
  return n;
}

class LongLabel : public ::testing::TestWithParam<SdlRenderer::Headless> {};

// A feedback of hundreds of characters on one line is wider than the largest texture a GPU
// takes; each part of it that lies in the window must still be drawn.
TEST_P(LongLabel, WiderThanTheLargestTextureStillDrawsWhatIsVisible) {
  fixtures::TestEngine t(GetParam());
  std::string text;
  for (int i = 0; i < 800; ++i) text += "字";
  RefPtr<Label> label = Label::createWithSystemFont(text, "Arial", 36);
  const float width = label->contentSize().width;
  const int limit = t.engine.renderer().maxTextureSize();
  if (limit > 0) {
    EXPECT_GT(width, static_cast<float>(limit)) << "the label must be wider than the renderer's largest texture";
  }
  EXPECT_GT(label->tileCount(), 1);
  label->setColor({255, 0, 0});
  label->setAnchorPoint({0, 0.5f});
  RefPtr<Scene> scene = Scene::create();
  scene->addChild(label.get());
  t.engine.director().runWithScene(scene);
  // The start, a stretch where two tiles meet, and the end of the line, each in the window.
  for (float shown : {0.0f, static_cast<float>(Label::maxTileSize) - 80, width - 160}) {
    label->setPosition(-shown, 60);
    const Image frame = captureFrame(t.engine);
    EXPECT_GT(redPixels(frame), 500) << "nothing drawn with the window at " << shown << " of " << width;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, LongLabel,
                         ::testing::Values(SdlRenderer::Headless::OpenGL, SdlRenderer::Headless::Software),
                         [](const auto& info) { return std::string(fixtures::backendName(info.param)); });

TEST(LongLabel, AShortTextIsOnePicture) {
  fixtures::TestEngine t;
  RefPtr<Label> label = Label::createWithSystemFont("短文字", "Arial", 36);
  EXPECT_EQ(label->tileCount(), 1);
  EXPECT_EQ(label->texture()->pixelsWide(), static_cast<int>(label->contentSize().width));
}

}  // namespace
