#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "gif/GIFMovie.h"
#include "gif/GifBase.h"

// A GIF file read through a file handle as a sprite with a single texture, rebuilt from the
// movie at each change of frame.
class InstantGif : public GifBase {
 public:
  static engine::RefPtr<InstantGif> create(const char* path);
  // Takes the handle over: it is closed whatever the result.
  static engine::RefPtr<InstantGif> create(FILE* f, const char* path);
  ~InstantGif() override;

  void updateGif(unsigned int ms) override;
  std::string getGifFrameName(int index) override;
  virtual bool init(const char* path);
  virtual bool init(FILE* f, const char* path);

  uint32_t serial() const { return instantSerial; }
  static inline uint32_t instantGifSerial = 0;

 private:
  InstantGif();

  std::unique_ptr<GIFMovie> movie;
  uint32_t instantSerial;
};
