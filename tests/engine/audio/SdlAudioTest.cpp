// The SDL_mixer backend on SDL's dummy driver, which mixes in real time: these tests wait for
// clips to end but never assert how long anything took.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioFixture.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/audio/simulated/SimulatedAudio.h"

using namespace engine;

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  // createAudio() can fall back to the simulated backend, which would leave these tests checking
  // the wrong class. A fatal failure here keeps the test body from running.
  void SetUp() override { ASSERT_NE(dynamic_cast<SdlAudio*>(f.audio.get()), nullptr) << "no SDL audio on dummy"; }

  // True once the music channel falls silent; gives up after far longer than any clip here.
  bool musicEnds() {
    // The steady clock is not moved by changes to the system time, so the limit holds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (f.audio->isMusicPlaying()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  AudioFixture f{AudioBackend::System};
};

TEST_F(SdlAudioTest, OnceMusicEndsByItself) {
  f.clips.writeWav("voice.wav", 0.2);
  f.audio->playMusic("voice.wav", false);
  EXPECT_TRUE(f.audio->isMusicPlaying());
  EXPECT_TRUE(musicEnds());
}

TEST_F(SdlAudioTest, LoopedMusicOutlastsItsClip) {
  f.clips.writeWav("loop.wav", 0.05);
  f.audio->playMusic("loop.wav", true);
  // Six times the clip's 0.05 s, so music that played just once would have ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(f.audio->isMusicPlaying());
  f.audio->stopMusic();
  EXPECT_FALSE(f.audio->isMusicPlaying());
}

TEST_F(SdlAudioTest, MoreEffectsThanChannelsStillPlay) {
  f.clips.writeWav("ef_btn.wav", 2.0);
  // The effects loop, so none ends to make room for the next. The fourth argument cycles through
  // -1, 0 and 1.
  for (int i = 0; i < 100; ++i) EXPECT_GT(f.audio->playEffect("ef_btn.wav", true, 1, i % 3 - 1.0f, 0.5f), 0u);
  f.audio->stopAllEffects();
}

TEST_F(SdlAudioTest, MusicStartedAgainAfterEndingPlaysAgain) {
  f.clips.writeWav("voice.wav", 0.1);
  f.audio->playMusic("voice.wav", false);
  // Fatal on failure, since a replay proves nothing unless the first play has ended.
  ASSERT_TRUE(musicEnds());
  f.audio->playMusic("voice.wav", false);
  EXPECT_TRUE(f.audio->isMusicPlaying());
}

// Works without AudioFixture, which would select the dummy driver and so never reach the fallback.
// The variable belongs to the whole process, so dummy is put back once the service exists.
TEST(SdlAudioFallback, WithoutADeviceSoundsAreSimulated) {
  ClipFolder clips;
  clips.writeWav("voice.wav", 0.5);
  EventLog events;
  Files files({clips.path()}, clips.path() + "/data", events);
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::unique_ptr<Audio> audio = createAudio(AudioBackend::System, files, events);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_NE(dynamic_cast<SimulatedAudio*>(audio.get()), nullptr);
  audio->playMusic("voice.wav", false);
  // Time moves only through update() here: 0.475 s is short of the 0.5 s clip, and 0.025 s more
  // ends it.
  audio->update(0.475);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->update(0.025);
  EXPECT_FALSE(audio->isMusicPlaying());
}

}  // namespace
