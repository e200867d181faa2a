/*
 * Plays clips through SDL_mixer's global music stream and effect channels. The public methods of
 * Audio reach the overrides here, which find clips by asset name: music_ holds only the clip
 * loaded last, while effects_ keeps each decoded effect until this object is destroyed. Playback
 * is halted before clips are freed, both in the destructor and when the music changes.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Files.h"

namespace engine {

namespace {

int mixerVolume(float fraction) {
  return static_cast<int>(std::lround(fraction * MIX_MAX_VOLUME));
}

Uint8 panLevel(float level) {
  // A pan of 0.5 asks for levels 0.5 and 1.5: the left becomes 128 and the right is capped at 255.
  // Without the cap, 1.5 would not fit in a Uint8. A centred pan leaves both sides at 255.
  return static_cast<Uint8>(std::lround(255 * std::min(1.0f, level)));
}

// An idle channel, or the one that has played longest when every channel is busy.
int freeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel >= 0) return channel;
  channel = Mix_GroupOldest(-1);
  if (channel >= 0) Mix_HaltChannel(channel);
  return channel;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::create(const Files& files, EventLog& events) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(files, events));
  if (!audio->session_.isOpen()) return nullptr;
  return audio;
}

SdlAudio::SdlAudio(const Files& files, EventLog& events)
    : Audio(events), session_(MixerSession::Device::System), files_(files) {}

SdlAudio::~SdlAudio() {
  // An object whose session did not open is destroyed by create, and it has no mixer to halt.
  if (!session_.isOpen()) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

bool SdlAudio::loadMusic(const std::string& file) {
  // Replaying the loaded clip skips the disk and the decoder; Mix_PlayMusic then starts it again
  // from the beginning.
  if (music_ && file == musicFile_) return true;
  Mix_HaltMusic();
  music_.reset();
  musicFile_.clear();
  const std::string path = files_.fullPath(file);
  if (path.empty()) return false;
  music_.reset(Mix_LoadMUS(path.c_str()));
  if (!music_) return false;
  // The name is stored only after a successful load, so a clip that failed is tried again on the
  // next request.
  musicFile_ = file;
  return true;
}

bool SdlAudio::startMusic(const std::string& file, bool loop) {
  if (!loadMusic(file)) return false;
  return Mix_PlayMusic(music_.get(), loop ? -1 : 0) == 0;
}

void SdlAudio::haltMusic() {
  Mix_HaltMusic();
}

bool SdlAudio::musicPlaying() const {
  return Mix_PlayingMusic() != 0;
}

void SdlAudio::applyMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
  auto found = effects_.find(file);
  if (found != effects_.end()) return found->second.get();
  const std::string path = files_.fullPath(file);
  if (path.empty()) return nullptr;
  Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
  if (!loaded) return nullptr;
  // The map takes ownership of the chunk, and the raw pointer returned stays valid as long as the
  // entry exists. Failures are not cached.
  effects_.emplace(file, loaded);
  return loaded;
}

bool SdlAudio::startEffect(const std::string& file, const EffectParams& params) {
  Mix_Chunk* sound = chunk(file);
  if (!sound) return false;
  const int channel = freeChannel();
  if (channel < 0) return true;
  // Set up while the channel is idle, so no sample is mixed with the previous effect's settings.
  Mix_Volume(channel, mixerVolume(params.gain));
  Mix_SetPanning(channel, panLevel(1 - params.pan), panLevel(1 + params.pan));
  Mix_PlayChannel(channel, sound, params.loop ? -1 : 0);
  return true;
}

void SdlAudio::haltEffects() {
  Mix_HaltChannel(-1);
}

bool SdlAudio::loadEffect(const std::string& file) {
  return chunk(file) != nullptr;
}

}  // namespace engine
