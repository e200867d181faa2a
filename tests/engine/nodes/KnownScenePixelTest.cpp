#include <gtest/gtest.h>

#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;
using fixtures::near;
using fixtures::show;

namespace {

// A bitmap font of two pages whose names hold blanks: '1' a solid 8 x 10 block on the first
// page, '2' a 6 x 10 block on the second, with a kerning pair that pulls "12" together.
void writeBitmapFont(fixtures::TestEngine& t) {
  fixtures::writePng(t.asset("fonts/num page 0.png"), fixtures::solid(16, 16, {255, 255, 255, 255}));
  fixtures::writePng(t.asset("fonts/num page 1.png"), fixtures::solid(16, 16, {255, 255, 255, 255}));
  fixtures::writeBytes(t.asset("fonts/num.fnt"),
                       "info face=\"Num Test\" size=12 bold=0\n"
                       "common lineHeight=12 base=10 scaleW=16 scaleH=16 pages=2\n"
                       "page id=0 file=\"num page 0.png\"\n"
                       "page id=1 file=\"num page 1.png\"\n"
                       "chars count=2\n"
                       "char id=49 x=0 y=0 width=8 height=10 xoffset=0 yoffset=1 xadvance=9 page=0 chnl=15\n"
                       "char id=50 x=2 y=2 width=6 height=10 xoffset=1 yoffset=1 xadvance=8 page=1 chnl=15\n"
                       "kernings count=1\n"
                       "kerning first=49 second=50 amount=-1\n");
}

// What the scene shows: a blue background; a 20 x 20 four-colour picture scaled by 2, turned a
// quarter clockwise and tinted yellow at (50, 60); a red Chinese label of six characters wrapped
// two to a line, its top-left at (95, 110); a green bitmap-font "12".
Image drawKnownScene(fixtures::TestEngine& t) {
  fixtures::writePng(t.asset("bg.png"), fixtures::solid(160, 120, {0, 0, 255, 255}));
  fixtures::writePng(t.asset("four.png"), fixtures::quadrants(20, 20));
  writeBitmapFont(t);
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Sprite> bg = Sprite::create("bg.png");
  bg->setPosition(80, 60);
  scene->addChild(bg.get(), -1);
  RefPtr<Sprite> four = Sprite::create("four.png");
  four->setPosition(50, 60);
  four->setScale(2);
  four->setRotation(90);
  four->setColor({255, 255, 0});
  scene->addChild(four.get());
  const float one = Label::createWithSystemFont("你", "Arial", 20)->contentSize().width;
  RefPtr<Label> han = Label::createWithSystemFont("你好你好你好", "Arial", 20, {one * 2.5f, 0});
  han->setColor({255, 0, 0});
  han->setAnchorPoint({0, 1});
  han->setPosition(95, 110);
  scene->addChild(han.get());
  RefPtr<Label> digits = Label::createWithBMFont("fonts/num.fnt", "12");
  digits->setColor({0, 255, 0});
  digits->setAnchorPoint({0, 0});
  digits->setPosition(110, 10);
  scene->addChild(digits.get());
  t.engine.director().runWithScene(scene);
  EXPECT_EQ(digits->contentSize(), (Size{16, 12}));
  const float line = Label::createWithSystemFont("你", "Arial", 20)->contentSize().height;
  EXPECT_EQ(han->contentSize().height, 3 * line);
  return captureFrame(t.engine);
}

Color4B at(const Image& frame, int x, int yUp) {
  return frame.pixel(x, frame.height() - 1 - yUp);
}

int countNear(const Image& frame, Rect area, Color4B c, int tolerance) {
  int n = 0;
  for (int y = static_cast<int>(area.minY()); y < area.maxY(); ++y)
    for (int x = static_cast<int>(area.minX()); x < area.maxX(); ++x) n += near(at(frame, x, y), c, tolerance);
  return n;
}

class KnownScene : public ::testing::TestWithParam<SdlRenderer::Headless> {};

TEST_P(KnownScene, ShowsEachPartWhereItWasPut) {
  fixtures::TestEngine t(GetParam());
  if (t.engine.renderer().backendName() != (GetParam() == SdlRenderer::Headless::OpenGL ? "opengl" : "software"))
    GTEST_SKIP() << "backend not available here";
  Image frame = drawKnownScene(t);
  ASSERT_EQ(frame.width(), 160);
  EXPECT_TRUE(near(at(frame, 5, 5), {0, 0, 255, 255}, 0)) << show(at(frame, 5, 5));
  // Turned a quarter clockwise: blue (tinted black) top-left, red top-right, green bottom-right,
  // white (tinted yellow) bottom-left.
  EXPECT_TRUE(near(at(frame, 38, 72), {0, 0, 0, 255}, 8)) << show(at(frame, 38, 72));
  EXPECT_TRUE(near(at(frame, 62, 72), {255, 0, 0, 255}, 8)) << show(at(frame, 62, 72));
  EXPECT_TRUE(near(at(frame, 62, 48), {0, 255, 0, 255}, 8)) << show(at(frame, 62, 48));
  EXPECT_TRUE(near(at(frame, 38, 48), {255, 255, 0, 255}, 8)) << show(at(frame, 38, 48));
  EXPECT_TRUE(near(at(frame, 50, 84), {0, 0, 255, 255}, 0)) << "the sprite spans 40 x 40";
  // Red ink on each of the label's three lines, none below them or to the right of its box.
  const int line = static_cast<int>(Label::createWithSystemFont("你", "Arial", 20)->contentSize().height);
  for (int i = 0; i < 3; ++i)
    EXPECT_GT(countNear(frame, {95, 110.0f - line * (i + 1), 50, static_cast<float>(line)}, {255, 0, 0, 255}, 60), 10)
        << i;
  EXPECT_EQ(countNear(frame, {95, 30, 60, 110.0f - 3 * line - 30}, {255, 0, 0, 255}, 60), 0);
  EXPECT_EQ(countNear(frame, {150, 40, 10, 70}, {255, 0, 0, 255}, 60), 0);
  // The digits: '1' at x 110..117, '2' kerned to start at 110 + 9 - 1 + 1 = 119.
  EXPECT_TRUE(near(at(frame, 113, 15), {0, 255, 0, 255}, 0)) << show(at(frame, 113, 15));
  EXPECT_TRUE(near(at(frame, 121, 15), {0, 255, 0, 255}, 0)) << show(at(frame, 121, 15));
  EXPECT_TRUE(near(at(frame, 118, 15), {0, 0, 255, 255}, 0)) << show(at(frame, 118, 15));
}

// A picture with wide transparent margins is drawn as only its inked part, whether its texture
// holds all of it or only the ink; scaled, turned and smoothed, it must look exactly as the whole
// picture does. The reference carries two almost
// invisible pixels in opposite corners, so it is drawn whole.
enum class Margins { Trimmed, InkOnly, Whole };

Image marginsScene(SdlRenderer::Headless backend, Margins kind) {
  fixtures::TestEngine t(backend);
  Image picture(20, 20);
  for (int y = 12; y < 16; ++y)
    for (int x = 3; x < 9; ++x)
      picture.setPixel(x, y, {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 15), 200, 255});
  if (kind == Margins::Whole) {
    picture.setPixel(0, 0, {0, 0, 0, 1});
    picture.setPixel(19, 19, {0, 0, 0, 1});
  }
  fixtures::writePng(t.asset("margins.png"), picture);
  fixtures::writePng(t.asset("bg.png"), fixtures::solid(160, 120, {0, 0, 255, 255}));
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Sprite> bg = Sprite::create("bg.png");
  bg->setPosition(80, 60);
  scene->addChild(bg.get(), -1);
  RefPtr<Texture> inkOnly = Texture::createInkOnly(picture);
  RefPtr<Sprite> s =
      kind == Margins::InkOnly ? Sprite::createWithTexture(inkOnly.get()) : Sprite::create("margins.png");
  s->setPosition(70, 55);
  s->setScale(3.3f, 2.6f);
  s->setRotation(30);
  scene->addChild(s.get());
  t.engine.director().runWithScene(scene);
  // A picture's ink is known once it is decoded, at its first draw.
  drawFrame(t.engine);
  return captureFrame(t.engine);
}

TEST_P(KnownScene, APictureIsDrawnAsItsInkedPartWithoutAVisibleDifference) {
  fixtures::TestEngine probe(GetParam());
  if (probe.engine.renderer().backendName() != (GetParam() == SdlRenderer::Headless::OpenGL ? "opengl" : "software"))
    GTEST_SKIP() << "backend not available here";
  const Image whole = marginsScene(GetParam(), Margins::Whole);
  // OpenGL must match exactly. The software renderer rounds every copy's rectangle to whole
  // pixels and smooths a turned copy its own way, so there the inked part may land a pixel over,
  // its edge shaded a little otherwise (it differs from OpenGL by more).
  const bool gl = GetParam() == SdlRenderer::Headless::OpenGL;
  const int slack = gl ? 0 : 1, tolerance = gl ? 3 : 32;
  auto matchesNearby = [slack, tolerance](const Image& a, const Image& b, int x, int y) {
    for (int dy = -slack; dy <= slack; ++dy)
      for (int dx = -slack; dx <= slack; ++dx)
        if (near(a.pixel(x, y), b.pixel(x + dx, y + dy), tolerance)) return true;
    return false;
  };
  for (Margins kind : {Margins::Trimmed, Margins::InkOnly}) {
    const Image trimmed = marginsScene(GetParam(), kind);
    ASSERT_EQ(trimmed.width(), whole.width());
    int differing = 0, inked = 0;
    for (int y = 1; y + 1 < whole.height(); ++y)
      for (int x = 1; x + 1 < whole.width(); ++x) {
        differing += !matchesNearby(trimmed, whole, x, y) || !matchesNearby(whole, trimmed, x, y);
        inked += !near(whole.pixel(x, y), {0, 0, 255, 255}, 3);
      }
    EXPECT_GT(inked, 100) << "the inked block shows";
    EXPECT_EQ(differing, 0) << (kind == Margins::Trimmed ? "trimmed" : "holding only its ink");
  }

  fixtures::writePng(probe.asset("clear.png"), Image(30, 30));
  RefPtr<Scene> scene = Scene::create();
  scene->addChild(Sprite::create("clear.png").get());
  probe.engine.director().runWithScene(scene);
  drawFrame(probe.engine);
  probe.engine.renderer().resetQuadCounts();
  drawFrame(probe.engine);
  EXPECT_EQ(probe.engine.renderer().quadCounts().submitted, 0u) << "a wholly transparent picture draws nothing";
}

INSTANTIATE_TEST_SUITE_P(Backends, KnownScene,
                         ::testing::Values(SdlRenderer::Headless::OpenGL, SdlRenderer::Headless::Software),
                         [](const auto& info) { return std::string(fixtures::backendName(info.param)); });

Image knownSceneOn(SdlRenderer::Headless backend, std::string& name) {
  fixtures::TestEngine t(backend);
  name = t.engine.renderer().backendName();
  return drawKnownScene(t);
}

TEST(KnownSceneBackends, GiveTheSamePictureWithinASmallTolerance) {
  std::string glName, swName;
  Image a = knownSceneOn(SdlRenderer::Headless::OpenGL, glName);
  if (glName != "opengl") GTEST_SKIP() << "no OpenGL here";
  Image b = knownSceneOn(SdlRenderer::Headless::Software, swName);
  ASSERT_EQ(a.width(), b.width());
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += !near(a.pixel(x, y), b.pixel(x, y), 48);
  EXPECT_LT(differing, a.width() * a.height() / 50) << differing << " pixels differ";
}

}  // namespace
