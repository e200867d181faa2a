#pragma once

#include <cstdint>
#include <memory>

#include "gif/GIFMovieData.h"
#include "gif/GifBase.h"

// A packaged GIF asset as a sprite with a single texture, rebuilt from the movie at each change
// of frame.
class InstantGifData : public GifBase {
 public:
  // Null when the name does not end in .gif or .Gif, or the GIF cannot be read, has no frames or
  // cannot be shown. The caller adds the sprite to its scene.
  static engine::RefPtr<InstantGifData> create(const char* path);
  ~InstantGifData() override;

  void updateGif(unsigned int ms) override;
  std::string getGifFrameName(int index) override;
  virtual bool init(const char* path);

  uint32_t serial() const { return instantSerial; }
  // The last serial handed out by this class.
  static inline uint32_t instantGifSerial = 0;

 private:
  InstantGifData();

  std::unique_ptr<GIFMovieData> movie;
  uint32_t instantSerial;
};
