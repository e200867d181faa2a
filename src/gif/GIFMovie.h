#pragma once

#include <cstdio>

#include "gif/GifCompositor.h"
#include "gif/GifFrame.h"
#include "gif/Movie.h"

// A GIF read through an open file handle and decoded whole into memory.
class GIFMovie : public Movie {
 public:
  GIFMovie() = default;
  virtual ~GIFMovie();

  // Opens the file with the mode "rb" and reads it as below.
  virtual bool init(const char* path);
  // Decodes the GIF from f; f is closed whether or not that succeeds.
  virtual bool init(FILE* f);
  // Draws frame i into the movie's bitmap without changing the movie's time.
  GifFrame getGifFrameByIndex(unsigned i);
  int frameCount() const { return gif.frameCount(); }

 protected:
  bool onGetInfo(Info* info) override;
  bool onSetTime(uint32_t time) override;
  bool onGetBitmap(Bitmap* bm) override;

 private:
  GifCompositor gif;
};
