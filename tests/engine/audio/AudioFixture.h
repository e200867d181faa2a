#pragma once

#include <cstdlib>
#include <memory>

#include "ClipFolder.h"
#include "engine/audio/Audio.h"
#include "engine/base/EventLog.h"
#include "engine/platform/Files.h"

// An audio service of the given backend over a folder of clips made by the test. The system
// backend is opened on SDL's dummy driver, which mixes in real time without a sound card.
class AudioFixture {
 public:
  explicit AudioFixture(engine::AudioBackend backend)
      : files_({clips.path()}, clips.path() + "/data", events), audio(makeAudio(backend)) {}

  ClipFolder clips;
  engine::EventLog events;

 private:
  std::unique_ptr<engine::Audio> makeAudio(engine::AudioBackend backend) {
    if (backend == engine::AudioBackend::System) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return engine::createAudio(backend, files_, events);
  }

  engine::Files files_;

 public:
  std::unique_ptr<engine::Audio> audio;
};
