/*
 * Covers how a sprite gets its picture, from a file, the texture cache, a texture or a sprite
 * frame, and how its texture rectangle and content size follow from that. SpriteFixture writes two
 * pictures of different sizes into the engine's assets, so a size alone tells which picture or
 * part is in use. Most checks read the sprite's state; two tests also draw a scene.
 */
#include <gtest/gtest.h>

#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;

namespace {

struct SpriteFixture {
  SpriteFixture() {
    fixtures::writePng(t.asset("four.png"), fixtures::quadrants(20, 10));
    fixtures::writePng(t.asset("big.png"), fixtures::solid(30, 40, {1, 1, 1, 255}));
  }
  fixtures::TestEngine t;
};

TEST(Sprite, FromAFileTakesThePictureSize) {
  SpriteFixture f;
  RefPtr<Sprite> s = Sprite::create("four.png");
  EXPECT_EQ(s->contentSize(), (Size{20, 10}));
  EXPECT_EQ(s->kind(), "Sprite");
  EXPECT_EQ(s->describe(), "picture=four.png");
  s->setPosition(100, 100);
  // The anchor is the centre by default: 100 - 20 / 2 = 90 and 100 - 10 / 2 = 95.
  EXPECT_EQ(s->boundingBox(), (Rect{90, 95, 20, 10}));
}

TEST(Sprite, MissingPictureIsAnEmptyNodeThatIsNeverHit) {
  SpriteFixture f;
  RefPtr<Sprite> a = Sprite::create("gone.png");
  RefPtr<Sprite> b = Sprite::create("gone.png");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->texture(), nullptr);
  EXPECT_EQ(a->contentSize(), (Size{0, 0}));
  a->setPosition(50, 50);
  EXPECT_FALSE(a->boundingBox().containsPoint({51, 51}));
  // Two sprites asked for the same missing picture, yet it is reported once.
  EXPECT_EQ(f.t.engine.events().all(), std::vector<std::string>{"missing picture gone.png"});
  RefPtr<Scene> scene = Scene::create();
  scene->addChild(a.get());
  f.t.engine.director().runWithScene(scene);
  // Nothing is checked after this; the frame only has to get through a node that has no texture.
  drawFrame(f.t.engine);
}

TEST(Sprite, FromTheCacheDoesNotLoad) {
  SpriteFixture f;
  RefPtr<Sprite> absent = Sprite::createFromCache("four.png");
  EXPECT_EQ(absent->texture(), nullptr);
  // Looking for the picture must not have loaded it as a side effect.
  EXPECT_EQ(f.t.engine.textures().find("four.png"), nullptr);
  f.t.engine.textures().load("four.png");
  RefPtr<Sprite> present = Sprite::createFromCache("four.png");
  EXPECT_EQ(present->texture(), f.t.engine.textures().find("four.png"));
  EXPECT_EQ(present->contentSize(), (Size{20, 10}));
}

TEST(Sprite, SubRectangleIsMeasuredFromTheTopLeft) {
  SpriteFixture f;
  RefPtr<Sprite> s = Sprite::create("four.png", {10, 0, 10, 5});
  EXPECT_EQ(s->contentSize(), (Size{10, 5}));
  EXPECT_EQ(s->textureRect(), (Rect{10, 0, 10, 5}));
  RefPtr<Scene> scene = Scene::create();
  s->setAnchorPoint({0, 0});
  // The 10 by 5 part becomes 40 by 20 in the bottom-left corner of the window, so the pixel 20
  // across and 10 up lies in its middle, away from blended edges.
  s->setScale(4);
  scene->addChild(s.get());
  f.t.engine.director().runWithScene(scene);
  Image frame = captureFrame(f.t.engine);
  // The top-right quadrant of the picture is green.
  EXPECT_TRUE(fixtures::near(frame.pixel(20, frame.height() - 10), {0, 255, 0, 255}, 8))
      << fixtures::show(frame.pixel(20, frame.height() - 10));
}

TEST(Sprite, SwappingByFileResetsTheRectButATextureKeepsIt) {
  SpriteFixture f;
  RefPtr<Sprite> s = Sprite::create("four.png", {0, 0, 10, 5});
  // A new file brings its own full rectangle, here 30 by 40, in place of the 10 by 5 chosen for
  // the old picture.
  s->setTexture("big.png");
  EXPECT_EQ(s->textureRect(), (Rect{0, 0, 30, 40}));
  EXPECT_EQ(s->contentSize(), (Size{30, 40}));
  EXPECT_EQ(s->describe(), "picture=big.png");
  s->setTextureRect({0, 0, 12, 8});
  // Given as a texture, the new picture keeps the 12 by 8 rectangle, although all of it would be
  // 20 by 10.
  s->setTexture(f.t.engine.textures().load("four.png"));
  EXPECT_EQ(s->textureRect(), (Rect{0, 0, 12, 8}));
  EXPECT_EQ(s->contentSize(), (Size{12, 8}));
  EXPECT_EQ(s->describe(), "picture=four.png");
  s->setTexture("gone.png");
  EXPECT_EQ(s->contentSize(), (Size{0, 0}));
}

TEST(Sprite, AnEmptySpriteGivenATextureShowsAllOfIt) {
  SpriteFixture f;
  RefPtr<Sprite> s = Sprite::create();
  EXPECT_EQ(s->contentSize(), (Size{0, 0}));
  // No rectangle was ever chosen for this sprite, so there is none to keep and the whole texture
  // is taken.
  s->setTexture(f.t.engine.textures().load("big.png"));
  EXPECT_EQ(s->contentSize(), (Size{30, 40}));
}

TEST(Sprite, SpriteFrameSetsTextureRectAndSize) {
  SpriteFixture f;
  Texture* four = f.t.engine.textures().load("four.png");
  RefPtr<SpriteFrame> frame = SpriteFrame::create(four, {0, 5, 10, 5}, "four.png");
  RefPtr<Sprite> s = Sprite::createWithSpriteFrame(frame.get());
  EXPECT_EQ(s->texture(), four);
  EXPECT_EQ(s->contentSize(), (Size{10, 5}));
  // An empty rectangle stands for the whole texture, which gives 20 by 10.
  s->setSpriteFrame(SpriteFrame::create(four, {}).get());
  EXPECT_EQ(s->contentSize(), (Size{20, 10}));
  RefPtr<Sprite> fromTexture = Sprite::createWithTexture(four, {0, 0, 4, 4});
  EXPECT_EQ(fromTexture->contentSize(), (Size{4, 4}));
  EXPECT_EQ(Sprite::createWithTexture(nullptr)->contentSize(), (Size{0, 0}));
}

TEST(Sprite, AntialiasFlagSetsTheTextureFilter) {
  SpriteFixture f;
  RefPtr<Sprite> s = Sprite::create("four.png");
  s->setAntiAliased(false);
  // The setting is read from the texture, since that is where the filter is kept.
  EXPECT_FALSE(s->texture()->antiAliased());
  s->setAntiAliased(true);
  EXPECT_TRUE(s->texture()->antiAliased());
}

}  // namespace
