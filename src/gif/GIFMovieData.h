#pragma once

#include "engine/render/Texture.h"
#include "gif/FileData.h"
#include "gif/GifCompositor.h"
#include "gif/GifFrame.h"
#include "gif/Movie.h"

// A GIF from a packaged file, loaded whole through the file utilities and decoded from memory.
class GIFMovieData : public Movie {
 public:
  GIFMovieData() = default;
  virtual ~GIFMovieData();

  // `path` is an asset name (or a full path) found by the file utilities.
  virtual bool init(const char* path);
  // Draws frame i into the movie's bitmap without changing the movie's time.
  GifFrame getGifFrameByIndex(unsigned i);
  int frameCount() const { return gif.frameCount(); }
  // An engine texture of one frame (frame < 0 counts as 0, beyond the last as the last); the
  // movie's time is restored afterwards. Null when the frame cannot be drawn.
  engine::RefPtr<engine::Texture> GetTexture(int frame);
  static engine::RefPtr<engine::Texture> StaticGetTexture(const char* path, int frame);

 protected:
  bool onGetInfo(Info* info) override;
  bool onSetTime(uint32_t time) override;
  bool onGetBitmap(Bitmap* bm) override;

 private:
  FileData data;
  GifCompositor gif;
};
