/*
 * Checks what a sprite shows while an Animate action runs: frame order and delay, restoring the
 * starting picture, endless repeats, an animation without frames, and order within a sequence.
 * Each test builds an AnimFixture, which runs a scene with one sprite, then starts an action and
 * steps the engine in frames of 0.025 s. Expectations are therefore given by step: a delay of 0.1
 * s fills four of them.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;

namespace {

struct AnimFixture {
  AnimFixture() {
    fixtures::writePng(t.asset("still.png"), fixtures::solid(8, 8, {0, 0, 0, 255}));
    // The widths 10, 20 and 30 differ, so the content size also tells which picture is shown.
    for (int i = 1; i <= 3; ++i)
      fixtures::writePng(t.asset("anim" + std::to_string(i) + ".png"), fixtures::solid(10 * i, 10, {0, 0, 0, 255}));
    scene = Scene::create();
    sprite = Sprite::create("still.png");
    scene->addChild(sprite.get());
    t.engine.director().runWithScene(scene);
    t.engine.frame(0);
  }
  RefPtr<Animation> files(bool restore) {
    RefPtr<Animation> a = Animation::createWithFiles({"anim1.png", "anim2.png", "anim3.png"}, 0.1f);
    a->setRestoreOriginalFrame(restore);
    return a;
  }
  std::vector<std::string> pictures(int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      // The name is read after the step, so entry 0 is the picture shown once the first step is
      // done.
      t.engine.frame(0.025f);
      out.push_back(sprite->pictureName());
    }
    return out;
  }
  fixtures::TestEngine t;
  RefPtr<Scene> scene;
  RefPtr<Sprite> sprite;
};

TEST(Animate, ShowsEachFrameForItsDelayAndKeepsTheLastWithoutRestore) {
  AnimFixture f;
  f.sprite->runAction(Animate::create(f.files(false)));
  // Three pictures of four steps fill entries 0 to 11; the last two show that the third picture
  // stays once the action is over.
  std::vector<std::string> seen = f.pictures(14);
  const std::vector<std::string> expected = {"anim1.png", "anim1.png", "anim1.png", "anim1.png", "anim2.png",
                                             "anim2.png", "anim2.png", "anim2.png", "anim3.png", "anim3.png",
                                             "anim3.png", "anim3.png", "anim3.png", "anim3.png"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(f.sprite->contentSize(), (Size{30, 10}));
  EXPECT_EQ(f.sprite->numberOfRunningActions(), 0u);
}

TEST(Animate, RestoresTheFrameItStartedFrom) {
  AnimFixture f;
  f.sprite->runAction(Animate::create(f.files(true)));
  // Twelve steps belong to the three pictures, so after the thirteenth the starting picture must
  // be back.
  f.pictures(13);
  EXPECT_EQ(f.sprite->pictureName(), "still.png");
  EXPECT_EQ(f.sprite->contentSize(), (Size{8, 8}));
}

TEST(Animate, RepeatedForeverEachPassEndsOnTheFirstFrame) {
  AnimFixture f;
  // This picture is 30 x 10 and holds two frames of 15 x 10 side by side, so the rectangle's x, 0
  // or 15, tells which one shows.
  Texture* sheet = f.t.engine.textures().load("anim3.png");
  RefPtr<Animation> flap = Animation::create(
      {SpriteFrame::create(sheet, {0, 0, 15, 10}), SpriteFrame::create(sheet, {15, 0, 15, 10})}, 0.15f);
  flap->setRestoreOriginalFrame(true);
  // The starting frame is what gets restored, so the sprite must hold the first frame before the
  // action runs.
  f.sprite->setSpriteFrame(SpriteFrame::create(sheet, {0, 0, 15, 10}).get());
  f.sprite->runAction(RepeatForever::create(Animate::create(flap)));
  std::vector<Rect> rects;
  for (int i = 0; i < 30; ++i) {
    f.t.engine.frame(0.025f);
    rects.push_back(f.sprite->textureRect());
  }
  // A delay of 0.15 s fills six steps: entries 0 to 5 show the first frame, 6 to 11 the second, 12
  // to 17 the first again and 18 to 23 the second.
  EXPECT_EQ(rects[3], (Rect{0, 0, 15, 10}));
  EXPECT_EQ(rects[7], (Rect{15, 0, 15, 10}));
  EXPECT_EQ(rects[13], (Rect{0, 0, 15, 10}));
  EXPECT_EQ(rects[19], (Rect{15, 0, 15, 10}));
}

TEST(Animate, NoFramesRepeatedForeverDoesNotHangAndKeepsThePicture) {
  AnimFixture f;
  RefPtr<Animation> none = Animation::createWithFiles({"missing1.png", "missing2.png"}, 0.6f);
  // Neither file exists, so there are no frames and the duration is 0 despite the delay of 0.6 s.
  // A repeat that tried to fill a step with passes of no length would never finish.
  EXPECT_EQ(none->frames().size(), 0u);
  EXPECT_EQ(Animate::create(none)->duration(), 0.0f);
  none->setRestoreOriginalFrame(true);
  f.sprite->runAction(RepeatForever::create(Animate::create(none)));
  f.pictures(10);
  EXPECT_EQ(f.sprite->pictureName(), "still.png");
}

TEST(Animate, InASequenceTheCallbackRunsAfterTheLastFrame) {
  AnimFixture f;
  std::string shownAtCallback;
  f.sprite->runAction(Sequence::create(
      {Animate::create(f.files(false)), CallFunc::create([&] { shownAtCallback = f.sprite->pictureName(); })}));
  f.pictures(14);
  EXPECT_EQ(shownAtCallback, "anim3.png");
}

}  // namespace
