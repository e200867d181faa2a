#pragma once

#include <memory>
#include <string>

namespace engine {

class EventLog;
class Files;

// The sound service: one background-music channel and an effect channel. Files are asset names as
// the app gives them. Every play and stop becomes an event line; a clip that is missing or cannot
// be decoded plays nothing and is logged as "missing sound NAME".
class Audio {
 public:
  explicit Audio(EventLog& events);
  virtual ~Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Replaces whatever the music channel plays. A clip that cannot be played leaves it silent.
  void playMusic(const std::string& file, bool loop);
  // Silences the channel; the clip stays loaded, so playing it again starts at once.
  void stopMusic();
  // False once a clip played once has ended, and at once for a clip that could not be played.
  bool isMusicPlaying() const;
  // 0 (silent) .. 1 (full); kept for every later clip.
  void setMusicVolume(float volume);

  // Returns an id > 0 for the started effect, 0 when nothing plays. Effects overlap.
  // pan: -1 (left) .. 1 (right); gain: 0 .. 1. Pitch is not applied: SDL_mixer cannot shift it,
  // and every caller plays at the recorded pitch of 1.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  void stopAllEffects();
  // Loads an effect ahead of its first play.
  void preloadEffect(const std::string& file);

  // Called by the engine once a frame with the frame's time.
  virtual void update(double /*dt*/) {}

 protected:
  struct EffectParams {
    bool loop;
    float pan;
    float gain;
  };

  // Each returns false when the clip is missing or cannot be decoded; a failed startMusic leaves
  // the channel silent.
  virtual bool startMusic(const std::string& file, bool loop) = 0;
  virtual void haltMusic() = 0;
  virtual bool musicPlaying() const = 0;
  virtual void applyMusicVolume(float volume) = 0;
  virtual bool startEffect(const std::string& file, const EffectParams& params) = 0;
  virtual void haltEffects() = 0;
  virtual bool loadEffect(const std::string& file) = 0;

 private:
  void missing(const std::string& file);

  EventLog& events_;
  unsigned lastEffectId_ = 0;
};

enum class AudioBackend {
  // The sound card through SDL_mixer; the simulated backend when no device can be opened.
  System,
  // Clips "play" for their decoded length on the time given to update(); nothing is heard.
  Simulated,
};

std::unique_ptr<Audio> createAudio(AudioBackend backend, const Files& files, EventLog& events);

}  // namespace engine
