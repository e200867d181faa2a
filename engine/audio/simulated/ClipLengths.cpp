#include "engine/audio/simulated/ClipLengths.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/sdl/MixerSession.h"
#include "engine/platform/Files.h"

namespace engine {

ClipLengths::ClipLengths(const Files& files) : files_(files) {}

ClipLengths::~ClipLengths() = default;

std::optional<int64_t> ClipLengths::of(const std::string& file) {
  auto found = known_.find(file);
  if (found != known_.end()) return found->second;
  const std::string path = files_.fullPath(file);
  if (path.empty()) return std::nullopt;
  std::optional<int64_t> length = decode(path);
  if (length) known_.emplace(file, *length);
  return length;
}

// The whole clip is decoded rather than its header trusted: a truncated file plays only the
// sound it holds, and that is how long the real mixer would play it.
std::optional<int64_t> ClipLengths::decode(const std::string& path) {
  if (!session_) session_ = std::make_unique<MixerSession>(MixerSession::Device::Dummy);
  const int bytesPerSecond = MixerSession::bytesPerSecond();
  if (!session_->isOpen() || bytesPerSecond <= 0) return std::nullopt;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return std::nullopt;
  const double seconds = static_cast<double>(chunk->alen) / bytesPerSecond;
  Mix_FreeChunk(chunk);
  if (seconds <= 0) return std::nullopt;
  return static_cast<int64_t>(std::llround(seconds * 1e6));
}

}  // namespace engine
