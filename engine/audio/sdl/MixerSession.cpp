#include "engine/audio/sdl/MixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

int sessions = 0;

// Enough for the overlapping click, voice and result effects of a busy screen.
constexpr int effectChannels = 32;

void warn(const std::string& what) {
  log(LogPriority::Warn, "audio", what + ": " + SDL_GetError());
}

}  // namespace

MixerSession::MixerSession(Device device) {
  if (sessions == 0 && !openMixer(device)) return;
  ++sessions;
  open_ = true;
}

MixerSession::~MixerSession() {
  if (open_ && --sessions == 0) closeMixer();
}

bool MixerSession::openMixer(Device device) {
  // The hint outranks SDL_AUDIODRIVER only for this start-up, so a later system session still
  // finds the user's own choice of driver.
  if (device == Device::Dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (device == Device::Dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) {
    warn("audio start-up failed");
    return false;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // The dummy device's thread sleeps two buffers' time before it lets the device close, so a
  // small buffer keeps a headless run from waiting about 0.1 s at its exit.
  const int samples = device == Device::Dummy ? 256 : 2048;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, samples) != 0) {
    warn("no audio device");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(effectChannels);
  return true;
}

void MixerSession::closeMixer() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerSession::bytesPerSecond() {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
  return frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

}  // namespace engine
