/*
 * Turns sound requests into calls on the backend's virtual methods and records the outcome in the
 * event log. Volume, pan and gain are bounded before a backend sees them, and a play is logged as
 * such only after the backend has accepted the clip. createAudio chooses which backend serves the
 * requests.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sdl/SdlAudio.h"
#include "engine/audio/simulated/SimulatedAudio.h"
#include "engine/base/EventLog.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Out-of-range values are clamped; NaN and infinities would reach integer conversions in the
// backends, so they fall back to the neutral value.
float bounded(float value, float low, float high, float fallback) {
  if (!std::isfinite(value)) return fallback;
  return std::clamp(value, low, high);
}

}  // namespace

Audio::Audio(EventLog& events) : events_(events) {}

void Audio::playMusic(const std::string& file, bool loop) {
  if (!startMusic(file, loop)) {
    missing(file);
    return;
  }
  events_.add("sound music " + file + (loop ? " loop" : " once"));
}

void Audio::stopMusic() {
  haltMusic();
  events_.add("sound music-stop");
}

bool Audio::isMusicPlaying() const {
  return musicPlaying();
}

void Audio::setMusicVolume(float volume) {
  // A volume of 1.7 becomes 1 and -0.2 becomes 0; NaN gives full volume.
  applyMusicVolume(bounded(volume, 0, 1, 1));
}

unsigned Audio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
  const EffectParams params{loop, bounded(pan, -1, 1, 0), bounded(gain, 0, 1, 1)};
  if (!startEffect(file, params)) {
    // A failed start uses up no id, so the ids of started effects stay consecutive.
    missing(file);
    return 0;
  }
  events_.add("sound effect " + file);
  // Unsigned overflow wraps to 0, which callers read as nothing playing, so that value is skipped
  // and numbering resumes at 1.
  if (++lastEffectId_ == 0) ++lastEffectId_;
  return lastEffectId_;
}

void Audio::stopAllEffects() {
  haltEffects();
  events_.add("sound effects-stop");
}

void Audio::preloadEffect(const std::string& file) {
  if (!loadEffect(file)) missing(file);
}

void Audio::missing(const std::string& file) {
  events_.add("missing sound " + file);
}

std::unique_ptr<Audio> createAudio(AudioBackend backend, const Files& files, EventLog& events) {
  if (backend == AudioBackend::System) {
    // create returns null when the device did not open, and control then falls through to the
    // simulated backend.
    if (std::unique_ptr<Audio> real = SdlAudio::create(files, events)) return real;
    log(LogPriority::Warn, "audio", "no sound device; sounds are simulated");
  }
  return std::make_unique<SimulatedAudio>(files, events);
}

}  // namespace engine
