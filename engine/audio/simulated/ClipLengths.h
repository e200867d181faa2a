#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Files;
class MixerSession;

// How long each clip plays, found by decoding it with SDL_mixer on SDL's dummy audio driver (so
// no sound card is needed) and kept per file. The mixer is opened on the first question only: an
// engine that never plays a sound never starts SDL audio.
class ClipLengths {
 public:
  explicit ClipLengths(const Files& files);
  ~ClipLengths();
  ClipLengths(const ClipLengths&) = delete;
  ClipLengths& operator=(const ClipLengths&) = delete;

  // Microseconds of decoded sound; nothing when the file is missing, cannot be decoded or holds
  // no sound at all.
  std::optional<int64_t> of(const std::string& file);

 private:
  std::optional<int64_t> decode(const std::string& path);

  const Files& files_;
  std::unique_ptr<MixerSession> session_;
  std::map<std::string, int64_t> known_;
};

}  // namespace engine
