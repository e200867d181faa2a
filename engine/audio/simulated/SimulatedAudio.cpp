/*
 * Keeps a virtual play position for music by comparing now_, which update moves forward, with an
 * end time fixed when the clip starts. Effects are only checked for being decodable.
 */
#include "engine/audio/simulated/SimulatedAudio.h"

#include <cmath>

namespace engine {

SimulatedAudio::SimulatedAudio(const Files& files, EventLog& events) : Audio(events), lengths_(files) {}

void SimulatedAudio::update(double dt) {
  if (std::isfinite(dt) && dt > 0) now_ += static_cast<int64_t>(std::llround(dt * 1e6));
}

bool SimulatedAudio::startMusic(const std::string& file, bool loop) {
  const std::optional<int64_t> length = lengths_.of(file);
  musicOn_ = length.has_value();
  musicLoops_ = loop;
  // At now_ 2000000, a clip of 1500000 ends at 3500000, and musicPlaying turns false once now_
  // reaches that value. A looping clip ignores the end time.
  musicEnds_ = now_ + length.value_or(0);
  return musicOn_;
}

void SimulatedAudio::haltMusic() {
  musicOn_ = false;
}

bool SimulatedAudio::musicPlaying() const {
  return musicOn_ && (musicLoops_ || now_ < musicEnds_);
}

void SimulatedAudio::applyMusicVolume(float) {}

bool SimulatedAudio::startEffect(const std::string& file, const EffectParams&) {
  return lengths_.of(file).has_value();
}

void SimulatedAudio::haltEffects() {}

bool SimulatedAudio::loadEffect(const std::string& file) {
  return lengths_.of(file).has_value();
}

}  // namespace engine
