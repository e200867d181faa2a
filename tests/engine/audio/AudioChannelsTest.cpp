// Behaviour both backends share: what plays, what is refused, and the event lines.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "AudioFixture.h"

using namespace engine;

namespace {

// Becomes part of the generated test names, where GoogleTest accepts only letters, digits and
// underscores.
std::string backendName(AudioBackend backend) {
  return backend == AudioBackend::System ? "sdl" : "simulated";
}

class AudioChannels : public ::testing::TestWithParam<AudioBackend> {
 protected:
  // Built anew for each test, so clips, cached sounds and event lines do not carry over from one
  // test to the next.
  AudioFixture f{GetParam()};
};

TEST_P(AudioChannels, EveryPlayAndStopIsOneEventLine) {
  f.clips.writeWav("bgmusic_menu.wav", 1.0);
  f.clips.writeWav("ef_btn.wav", 0.1);
  f.audio->playMusic("bgmusic_menu.wav", true);
  f.audio->playMusic("bgmusic_menu.wav", false);
  f.audio->stopMusic();
  f.audio->stopMusic();
  // Preloading a playable clip logs nothing: the two effect lines expected below belong to the two
  // plays. The volume change is silent as well, while a stop is logged even when the music has
  // already stopped.
  f.audio->preloadEffect("ef_btn.wav");
  f.audio->playEffect("ef_btn.wav");
  // The loop flag and the three settings leave no trace in the line, unlike music, whose line ends
  // in loop or once.
  f.audio->playEffect("ef_btn.wav", true, 1.5f, -1, 0.5f);
  f.audio->setMusicVolume(0.5f);
  f.audio->stopAllEffects();
  EXPECT_EQ(f.events.takeNew(), (std::vector<std::string>{
                                    "sound music bgmusic_menu.wav loop",
                                    "sound music bgmusic_menu.wav once",
                                    "sound music-stop",
                                    "sound music-stop",
                                    "sound effect ef_btn.wav",
                                    "sound effect ef_btn.wav",
                                    "sound effects-stop",
                                }));
}

TEST_P(AudioChannels, StoppedMusicStaysLoadedForTheNextPlay) {
  f.clips.writeWav("voice.wav", 2.0);
  f.audio->playMusic("voice.wav", false);
  f.audio->stopMusic();
  EXPECT_FALSE(f.audio->isMusicPlaying());
  // With the file gone, the second play can only succeed from what the first one loaded.
  f.clips.remove("voice.wav");
  f.audio->playMusic("voice.wav", false);
  EXPECT_TRUE(f.audio->isMusicPlaying());
  EXPECT_FALSE(f.events.contains("missing sound voice.wav"));
}

TEST_P(AudioChannels, OverlappingEffectsGetDistinctIds) {
  f.clips.writeWav("ef_wrong.wav", 1.0);
  const unsigned first = f.audio->playEffect("ef_wrong.wav");
  const unsigned second = f.audio->playEffect("ef_wrong.wav");
  // Zero is the result of a failed play, so a valid id has to be above it.
  EXPECT_GT(first, 0u);
  EXPECT_GT(second, 0u);
  EXPECT_NE(first, second);
}

TEST_P(AudioChannels, StoppingEffectsLeavesTheMusicPlaying) {
  f.clips.writeWav("song.wav", 2.0);
  f.clips.writeWav("ef_btn.wav", 0.1);
  f.audio->playMusic("song.wav", false);
  // The effect loops so that it is still sounding when the stop arrives.
  f.audio->playEffect("ef_btn.wav", true);
  f.audio->stopAllEffects();
  EXPECT_TRUE(f.audio->isMusicPlaying());
}

TEST_P(AudioChannels, OutOfRangeEffectSettingsStillPlay) {
  f.clips.writeWav("ef_btn.wav", 0.1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN compares false with everything, so a plain range check can let it through; it is tried
  // along with values below, above and infinitely beyond the range.
  for (float value : {nan, -7.0f, 7.0f, std::numeric_limits<float>::infinity()}) {
    EXPECT_GT(f.audio->playEffect("ef_btn.wav", false, value, value, value), 0u);
    f.audio->setMusicVolume(value);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioChannels, ::testing::Values(AudioBackend::Simulated, AudioBackend::System),
                         [](const auto& info) { return backendName(info.param); });

// One file that cannot be played. The bytes pass through a C string on their way to writeBytes(),
// so a zero byte inside them would cut the content short.
struct BadFileCase {
  const char* name;
  const char* file;
  const char* bytes;  // null: the file does not exist
};

class UnplayableClip : public ::testing::TestWithParam<std::tuple<AudioBackend, BadFileCase>> {
 protected:
  void SetUp() override {
    // An empty string still creates a file of no bytes, which is a different case from a null
    // pointer and no file.
    if (clip().bytes) f.clips.writeBytes(clip().file, clip().bytes);
    // Five seconds is long enough that silence in the tests comes from the failed play and not
    // from the song ending.
    f.clips.writeWav("song.wav", 5.0);
  }
  const BadFileCase& clip() const { return std::get<1>(GetParam()); }
  std::string missingLine() const { return std::string("missing sound ") + clip().file; }

  AudioFixture f{std::get<0>(GetParam())};
};

TEST_P(UnplayableClip, OnTheMusicChannelSilencesItAtOnce) {
  for (bool loop : {false, true}) {
    // Started again on each pass, because the failed play of the pass before has silenced the
    // channel.
    f.audio->playMusic("song.wav", true);
    // Discards the song's own line, so the check below sees just what the failed play logs.
    f.events.takeNew();
    f.audio->playMusic(clip().file, loop);
    EXPECT_FALSE(f.audio->isMusicPlaying());
    // The missing line stands alone: the old song's end is not logged as a stop, nor the bad clip
    // as a start.
    EXPECT_EQ(f.events.takeNew(), std::vector<std::string>{missingLine()});
  }
}

TEST_P(UnplayableClip, AsAnEffectPlaysNothing) {
  EXPECT_EQ(f.audio->playEffect(clip().file), 0u);
  f.audio->preloadEffect(clip().file);
  // The failure is reported again on the second request, even though the first already found the
  // clip unplayable.
  EXPECT_EQ(f.events.takeNew(), (std::vector<std::string>{missingLine(), missingLine()}));
}

// Two backends times six files give twelve runs of each test, named like simulated_missing or
// sdl_empty.
INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableClip,
    ::testing::Combine(::testing::Values(AudioBackend::Simulated, AudioBackend::System),
                       ::testing::Values(BadFileCase{"missing", "absent.mp3", nullptr},
                                         BadFileCase{"empty", "empty.wav", ""},
                                         BadFileCase{"text", "notes.mp3", "these are not sounds"},
                                         BadFileCase{"randomBytes", "noise.mp3",
                                                     "\x13\x97\xfe\x01\x80\x7f\x55\xaa\x03\x99\xde\xad\xbe\xef"},
                                         BadFileCase{"headerOnly", "cut.wav", "RIFF\x24\x10\x01\x01WAVEfmt "},
                                         BadFileCase{"emptyName", "", nullptr})),
    [](const auto& info) { return backendName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

}  // namespace
