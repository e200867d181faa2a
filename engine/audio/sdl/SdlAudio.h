#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerSession.h"

namespace engine {

// Sound through SDL_mixer on the system's audio device. SDL mixes on its own thread, so music
// goes on while scenes are replaced and while the frame loop is stopped in the background.
class SdlAudio final : public Audio {
 public:
  // Null when no audio device can be opened.
  static std::unique_ptr<SdlAudio> create(const Files& files, EventLog& events);
  ~SdlAudio() override;

 protected:
  bool startMusic(const std::string& file, bool loop) override;
  void haltMusic() override;
  bool musicPlaying() const override;
  void applyMusicVolume(float volume) override;
  bool startEffect(const std::string& file, const EffectParams& params) override;
  void haltEffects() override;
  bool loadEffect(const std::string& file) override;

 private:
  struct FreeMusic {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };
  struct FreeChunk {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };

  SdlAudio(const Files& files, EventLog& events);
  bool loadMusic(const std::string& file);
  Mix_Chunk* chunk(const std::string& file);

  // First member: the device outlives every clip below.
  MixerSession session_;
  const Files& files_;
  std::string musicFile_;
  std::unique_ptr<Mix_Music, FreeMusic> music_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> effects_;
};

}  // namespace engine
