/*
 * Checks that a headless engine moves its music forward by the time passed to frame(), whatever
 * the director is doing. Clips are written to a temporary asset root and played through
 * engine.audio() while frames of 0.025 s are counted.
 */
#include <gtest/gtest.h>

#include "ClipFolder.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class EngineAudioTest : public ::testing::Test {
 protected:
  EngineAudioTest() : engine(options()) {}

  EngineOptions options() const {
    EngineOptions o;
    o.headless = true;
    o.assetRoots = {clips.path()};
    o.dataDir = clips.path() + "/data";
    return o;
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(0.025f);
  }

  // Must stay declared before engine, whose construction calls options() and reads the folder's
  // path.
  ClipFolder clips;
  Engine engine;
};

TEST_F(EngineAudioTest, HeadlessFramesPlayAClipForItsLength) {
  clips.writeWav("parentgate_fcm_timeup.wav", 0.5);
  engine.audio().playMusic("parentgate_fcm_timeup.wav", false);
  // 19 * 0.025 = 0.475 s is still inside the 0.5 s clip; the twentieth frame reaches its end.
  runFrames(19);
  EXPECT_TRUE(engine.audio().isMusicPlaying());
  runFrames(1);
  EXPECT_FALSE(engine.audio().isMusicPlaying());
  EXPECT_TRUE(engine.events().contains("sound music parentgate_fcm_timeup.wav once"));
}

TEST_F(EngineAudioTest, MusicGoesOnWhileTheFrameLoopIsStopped) {
  clips.writeWav("voice.wav", 0.5);
  engine.director().runWithScene(Scene::create());
  engine.audio().playMusic("voice.wav", false);
  engine.director().stopAnimation();
  runFrames(19);
  EXPECT_TRUE(engine.audio().isMusicPlaying());
  runFrames(1);
  EXPECT_FALSE(engine.audio().isMusicPlaying());
}

TEST_F(EngineAudioTest, MusicGoesOnAcrossSceneReplacement) {
  clips.writeWav("bgmusic_menu.wav", 0.5);
  engine.director().runWithScene(Scene::create());
  runFrames(1);
  engine.audio().playMusic("bgmusic_menu.wav", true);
  engine.director().replaceScene(Scene::create());
  // 2.5 s is five times the clip's length, so the loop has to survive the scene change as well.
  runFrames(100);
  EXPECT_TRUE(engine.audio().isMusicPlaying());
}

}  // namespace
