#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/simulated/ClipLengths.h"

namespace engine {

// Sound for headless runs: nothing is heard, but each clip plays for its real decoded length on
// the time the engine hands to update(), so "the music has finished" comes at the same frame in
// every run.
class SimulatedAudio final : public Audio {
 public:
  SimulatedAudio(const Files& files, EventLog& events);

  void update(double dt) override;

 protected:
  bool startMusic(const std::string& file, bool loop) override;
  void haltMusic() override;
  bool musicPlaying() const override;
  void applyMusicVolume(float volume) override;
  bool startEffect(const std::string& file, const EffectParams& params) override;
  void haltEffects() override;
  bool loadEffect(const std::string& file) override;

 private:
  ClipLengths lengths_;
  // Time in whole microseconds, so that frames of 0.025 s add up without drift.
  int64_t now_ = 0;
  bool musicOn_ = false;
  bool musicLoops_ = false;
  int64_t musicEnds_ = 0;
};

}  // namespace engine
