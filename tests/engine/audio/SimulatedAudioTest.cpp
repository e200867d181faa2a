#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ClipFolder.h"
#include "engine/audio/Audio.h"
#include "engine/base/EventLog.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace {

constexpr double frameTime = 0.025;

class SimulatedAudioTest : public ::testing::Test {
 protected:
  SimulatedAudioTest()
      : files({clips.path()}, clips.path() + "/data", events),
        audio(createAudio(AudioBackend::Simulated, files, events)) {}

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) audio->update(frameTime);
  }
  void runSeconds(double seconds) { runFrames(static_cast<int>(std::lround(seconds / frameTime))); }

  ClipFolder clips;
  EventLog events;
  Files files;
  std::unique_ptr<Audio> audio;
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
  clips.writeWav(file, c.seconds, c.rate, c.channels);
  if (c.mp3) {
    if (!clips.writeMp3("clip.mp3", file)) GTEST_SKIP() << "lame is not installed";
    file = "clip.mp3";
  }
  const int framesToEnd = static_cast<int>(std::ceil(c.seconds / frameTime - 1e-9));
  audio->playMusic(file, false);
  for (int i = 0; i < framesToEnd; ++i) {
    ASSERT_TRUE(audio->isMusicPlaying()) << "ended early, after " << i << " frames";
    runFrames(1);
  }
  EXPECT_FALSE(audio->isMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Clips, OnceClipLength,
                         ::testing::Values(LengthCase{"wholeFrames", 1.0, 44100, 1, false},
                                           LengthCase{"betweenFrames", 0.61, 44100, 2, false},
                                           LengthCase{"halfRate", 0.5, 22050, 1, false},
                                           LengthCase{"otherRate", 0.3, 48000, 2, false},
                                           LengthCase{"mp3", 1.0, 44100, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAudioTest, LoopedMusicPlaysUntilStopped) {
  clips.writeWav("loop.wav", 0.2);
  audio->playMusic("loop.wav", true);
  runSeconds(30);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->stopMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SimulatedAudioTest, StoppedClipStaysLoadedAndReplaysFromTheStart) {
  clips.writeWav("voice.wav", 0.5);
  audio->playMusic("voice.wav", false);
  runSeconds(0.25);
  audio->stopMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  // The clip was loaded once; the file is no longer needed to play it again.
  clips.remove("voice.wav");
  audio->playMusic("voice.wav", false);
  runSeconds(0.475);
  EXPECT_TRUE(audio->isMusicPlaying());
  runFrames(1);
  EXPECT_FALSE(audio->isMusicPlaying());
  EXPECT_FALSE(events.contains("missing sound voice.wav"));
}

TEST_F(SimulatedAudioTest, NewMusicReplacesTheClipPlaying) {
  clips.writeWav("long.wav", 2.0);
  clips.writeWav("short.wav", 0.1);
  audio->playMusic("long.wav", true);
  audio->playMusic("short.wav", false);
  runSeconds(0.1);
  EXPECT_FALSE(audio->isMusicPlaying());
}

struct BadFileCase {
  const char* name;
  const char* file;
  const char* bytes;  // null: the file does not exist
};

class UnplayableClip : public SimulatedAudioTest, public ::testing::WithParamInterface<BadFileCase> {
 protected:
  void SetUp() override {
    if (GetParam().bytes) clips.writeBytes(GetParam().file, GetParam().bytes);
    clips.writeWav("song.wav", 5.0);
  }
  std::string missingLine() const { return std::string("missing sound ") + GetParam().file; }
};

TEST_P(UnplayableClip, OnTheMusicChannelSilencesItAtOnce) {
  for (bool loop : {false, true}) {
    audio->playMusic("song.wav", true);
    events.takeNew();
    audio->playMusic(GetParam().file, loop);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(events.takeNew(), std::vector<std::string>{missingLine()});
  }
}

TEST_P(UnplayableClip, AsAnEffectPlaysNothing) {
  EXPECT_EQ(audio->playEffect(GetParam().file), 0u);
  audio->preloadEffect(GetParam().file);
  EXPECT_EQ(events.takeNew(), (std::vector<std::string>{missingLine(), missingLine()}));
}

INSTANTIATE_TEST_SUITE_P(Files, UnplayableClip,
                         ::testing::Values(BadFileCase{"missing", "absent.mp3", nullptr},
                                           BadFileCase{"empty", "empty.wav", ""},
                                           BadFileCase{"text", "notes.mp3", "these are not sounds"},
                                           BadFileCase{"randomBytes", "noise.mp3",
                                                       "\x13\x97\xfe\x01\x80\x7f\x55\xaa\x03\x99\xde\xad\xbe\xef"},
                                           BadFileCase{"headerOnly", "cut.wav", "RIFF\x24\x10\x01\x01WAVEfmt "},
                                           BadFileCase{"emptyName", "", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAudioTest, EveryPlayAndStopIsOneEventLine) {
  clips.writeWav("bgmusic_menu.wav", 1.0);
  clips.writeWav("ef_btn.wav", 0.1);
  audio->playMusic("bgmusic_menu.wav", true);
  audio->playMusic("bgmusic_menu.wav", false);
  audio->stopMusic();
  audio->stopMusic();
  audio->preloadEffect("ef_btn.wav");
  audio->playEffect("ef_btn.wav");
  audio->playEffect("ef_btn.wav", true, 1.5f, -1, 0.5f);
  audio->setMusicVolume(0.5f);
  audio->stopAllEffects();
  EXPECT_EQ(events.takeNew(), (std::vector<std::string>{
                                  "sound music bgmusic_menu.wav loop",
                                  "sound music bgmusic_menu.wav once",
                                  "sound music-stop",
                                  "sound music-stop",
                                  "sound effect ef_btn.wav",
                                  "sound effect ef_btn.wav",
                                  "sound effects-stop",
                              }));
}

TEST_F(SimulatedAudioTest, OverlappingEffectsGetDistinctIds) {
  clips.writeWav("ef_wrong.wav", 1.0);
  const unsigned first = audio->playEffect("ef_wrong.wav");
  const unsigned second = audio->playEffect("ef_wrong.wav");
  EXPECT_GT(first, 0u);
  EXPECT_GT(second, 0u);
  EXPECT_NE(first, second);
}

TEST_F(SimulatedAudioTest, EffectsLeaveTheMusicChannelAlone) {
  clips.writeWav("song.wav", 1.0);
  clips.writeWav("ef_btn.wav", 0.1);
  audio->playMusic("song.wav", false);
  audio->playEffect("ef_btn.wav");
  audio->stopAllEffects();
  EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(SimulatedAudioTest, ClockValuesThatAreNotTimeAreIgnored) {
  clips.writeWav("song.wav", 1.0);
  audio->playMusic("song.wav", false);
  for (double dt : {std::nan(""), -5.0, HUGE_VAL}) audio->update(dt);
  EXPECT_TRUE(audio->isMusicPlaying());
}

}  // namespace
