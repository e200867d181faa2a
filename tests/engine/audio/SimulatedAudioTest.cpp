/*
 * Checks when the simulated backend considers music finished, with time supplied by update() in
 * frames of 0.025 s. Real clips are written first, because their decoded length decides the end.
 * Nothing waits for real time, so the frame on which a clip ends can be checked exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AudioFixture.h"

using namespace engine;

namespace {

constexpr double frameTime = 0.025;

class SimulatedAudioTest : public ::testing::Test {
 protected:
  void runFrames(int count) {
    for (int n = 0; n < count; ++n) f.audio->update(frameTime);
  }
  // Rounds because a quotient such as 0.475 / 0.025 may fall just below 19, which a plain cast
  // would cut to 18.
  void runSeconds(double seconds) { runFrames(static_cast<int>(std::lround(seconds / frameTime))); }

  AudioFixture f{AudioBackend::Simulated};
};

struct LengthCase {
  const char* name;
  double seconds;
  int rate;
  int channels;
  bool mp3;
};

class OnceClipLength : public SimulatedAudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(OnceClipLength, PlaysUntilItsDecodedLengthHasPassed) {
  const LengthCase& c = GetParam();
  std::string file = "clip.wav";
  f.clips.writeWav(file, c.seconds, c.rate, c.channels);
  if (c.mp3) {
    // The skip also returns from the test, so the code below runs just with an encoded file.
    if (!f.clips.writeMp3("clip.mp3", file)) GTEST_SKIP() << "lame is not installed";
    file = "clip.mp3";
  }
  // A clip ends on the first frame at or past its length: 0.61 / 0.025 = 24.4 gives 25. The small
  // subtraction keeps rounding noise above a whole quotient from adding a frame. The MP3 must take
  // the same 40 frames as the WAV it came from.
  const int framesToEnd = static_cast<int>(std::ceil(c.seconds / frameTime - 1e-9));
  f.audio->playMusic(file, false);
  for (int i = 0; i < framesToEnd; ++i) {
    ASSERT_TRUE(f.audio->isMusicPlaying()) << "ended early, after " << i << " frames";
    runFrames(1);
  }
  EXPECT_FALSE(f.audio->isMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Clips, OnceClipLength,
                         ::testing::Values(LengthCase{"wholeFrames", 1.0, 44100, 1, false},
                                           LengthCase{"betweenFrames", 0.61, 44100, 2, false},
                                           LengthCase{"halfRate", 0.5, 22050, 1, false},
                                           LengthCase{"otherRate", 0.3, 48000, 2, false},
                                           LengthCase{"mp3", 1.0, 44100, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAudioTest, LoopedMusicPlaysUntilStopped) {
  f.clips.writeWav("loop.wav", 0.2);
  f.audio->playMusic("loop.wav", true);
  runSeconds(30);
  EXPECT_TRUE(f.audio->isMusicPlaying());
  f.audio->stopMusic();
  EXPECT_FALSE(f.audio->isMusicPlaying());
}

TEST_F(SimulatedAudioTest, ReplayedClipPlaysItsWholeLengthAgain) {
  f.clips.writeWav("voice.wav", 0.5);
  f.audio->playMusic("voice.wav", false);
  runSeconds(0.25);
  f.audio->stopMusic();
  f.audio->playMusic("voice.wav", false);
  // Had the 0.25 s played before the stop been kept, the clip would have ended halfway through
  // this run.
  runSeconds(0.475);
  EXPECT_TRUE(f.audio->isMusicPlaying());
  runFrames(1);
  EXPECT_FALSE(f.audio->isMusicPlaying());
}

TEST_F(SimulatedAudioTest, NewMusicReplacesTheClipPlaying) {
  f.clips.writeWav("long.wav", 2.0);
  f.clips.writeWav("short.wav", 0.1);
  f.audio->playMusic("long.wav", true);
  f.audio->playMusic("short.wav", false);
  // Four frames end the short clip; a loop flag left over from the long one would keep it playing.
  runSeconds(0.1);
  EXPECT_FALSE(f.audio->isMusicPlaying());
}

TEST_F(SimulatedAudioTest, ClockValuesThatAreNotTimeAreIgnored) {
  f.clips.writeWav("song.wav", 1.0);
  f.audio->playMusic("song.wav", false);
  // Adding NaN would spoil the position for good, and infinity would end the clip at once.
  for (double dt : {std::nan(""), -5.0, HUGE_VAL}) f.audio->update(dt);
  EXPECT_TRUE(f.audio->isMusicPlaying());
}

}  // namespace
