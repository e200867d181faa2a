/*
 * Renders two labels of Chinese text and pinyin on a white background with each backend, saves the
 * frame as a PNG and reads it back with libpng to check its size and two corners. The letters
 * themselves are not compared; the picture is kept for a person to judge. A second test checks
 * that an empty path is refused.
 */
#include <gtest/gtest.h>

#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;

namespace {

// The four tones of a, o, e, i, u and ü, followed by the plain ü.
const char* const kPinyinLine = "ā á ǎ à ō ó ǒ ò ē é ě è ī í ǐ ì ū ú ǔ ù ǖ ǘ ǚ ǜ ü";

// A screen of Chinese text with every pinyin tone letter, written beside the build as a picture to
// look at (test-artifacts/pinyin-labels-BACKEND.png).
TEST(Screenshot, WritesTheFrameAsAPngThatAnotherDecoderReads) {
  for (auto backend : {SdlRenderer::Headless::OpenGL, SdlRenderer::Headless::Software}) {
    fixtures::TestEngine t(backend, {800, 400});
    fixtures::writePng(t.asset("white.png"), fixtures::solid(800, 400, {255, 255, 255, 255}));
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Sprite> bg = Sprite::create("white.png");
    bg->setPosition(400, 200);
    // The lower order keeps the background behind the labels, which are added later with the
    // default order.
    scene->addChild(bg.get(), -1);
    const char* families[] = {"Arial", "Marker Felt"};
    for (int i = 0; i < 2; ++i) {
      RefPtr<Label> l = Label::createWithSystemFont(
          std::string(families[i]) + "：拼音\n" + kPinyinLine + "\n汉字：床前明月光，疑是地上霜。", families[i], 28);
      l->setColor({0, 0, 0});
      l->setAnchorPoint({0, 1});
      // The anchor is the top-left corner, so the labels hang down from y 390 and y 200.
      l->setPosition(10, 390 - 190 * i);
      scene->addChild(l.get());
    }
    t.engine.director().runWithScene(scene);
    const std::string name = t.engine.renderer().backendName();
    const std::string path = std::string(TINTAROO_BINARY_DIR) + "/test-artifacts/pinyin-labels-" + name + ".png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(captureScreenshot(t.engine, path)) << name;
    Image back = fixtures::readPngWithLibpng(path);
    ASSERT_EQ(back.width(), 800);
    ASSERT_EQ(back.height(), 400);
    EXPECT_TRUE(fixtures::near(back.pixel(795, 5), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(fixtures::near(back.pixel(799, 399), {255, 255, 255, 255}, 0));
  }
}

TEST(Screenshot, FailsWithoutAPath) {
  fixtures::TestEngine t;
  EXPECT_FALSE(captureScreenshot(t.engine, ""));
}

}  // namespace
