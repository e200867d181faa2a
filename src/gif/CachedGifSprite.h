#pragma once

#include <string>

#include "gif/Bitmap.h"
#include "gif/CachedGifFrames.h"
#include "gif/GifBase.h"
#include "gif/GifFrame.h"

// What the two cached GIF sprites share once their movie is open: every frame rendered once into
// the caches, and animating by switching the frame shown. They differ only in how they open it.
class CachedGifSprite : public GifBase {
 public:
  ~CachedGifSprite() override;
  void updateGif(unsigned int ms) override;
  std::string getGifFrameName(int index) override;
  virtual engine::SpriteFrame* getGifSpriteFrame(Bitmap* bm, int index);
  const CachedGifFrames& frameList() const { return frames; }

 protected:
  CachedGifSprite() = default;
  // Caches every valid frame of an opened movie and shows the first; false when none was valid.
  template <class OpenedMovie>
  bool showFrames(OpenedMovie& movie) {
    for (int i = 0; i < movie.frameCount(); ++i) {
      const GifFrame frame = movie.getGifFrameByIndex(static_cast<unsigned>(i));
      if (frame.bitmap && frame.bitmap->isValid()) addGifSpriteFrame(frame);
    }
    return startShowing();
  }

 private:
  void addGifSpriteFrame(const GifFrame& frame);
  bool startShowing();
  CachedGifFrames frames;
};
