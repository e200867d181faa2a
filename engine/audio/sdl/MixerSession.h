#pragma once

namespace engine {

// The process's SDL audio device and SDL_mixer, opened by the first session and closed by the
// last. SDL_mixer keeps one global mixer, so engines alive at the same time (a test that nests
// one) share it, whichever device the first one opened. Main thread only.
class MixerSession {
 public:
  enum class Device {
    System,
    // SDL's "dummy" driver: no sound card needed, and SDL_mixer still decodes every format.
    Dummy,
  };

  explicit MixerSession(Device device);
  ~MixerSession();
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

  bool isOpen() const { return open_; }
  // Bytes of decoded sound per second in the mixer's output format; 0 when not open.
  static int bytesPerSecond();

 private:
  static bool openMixer(Device device);
  static void closeMixer();

  bool open_ = false;
};

}  // namespace engine
