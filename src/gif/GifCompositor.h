#pragma once

#include <cstdint>
#include <vector>

#include "gif/Bitmap.h"
#include "gif/Movie.h"

struct GifFileType;

// The decoded GIF behind both movie classes: frame timing from the graphics control blocks and
// incremental compositing of frames into a canvas, honouring transparency and disposal.
class GifCompositor {
 public:
  using ReadFunction = int (*)(GifFileType*, unsigned char*, int);

  // Canvases beyond this many pixels are not drawn: two buffers of them must fit in memory.
  static constexpr long kMaxCanvasPixels = 1L << 24;

  GifCompositor() = default;
  ~GifCompositor();
  GifCompositor(const GifCompositor&) = delete;
  GifCompositor& operator=(const GifCompositor&) = delete;

  // Decodes the whole GIF through `read` (giflib hands `source` back to it); false when giflib
  // cannot, and then nothing stays open.
  bool open(void* source, ReadFunction read);
  void close();
  bool isOpen() const { return gif != nullptr; }
  int frameCount() const;
  int frameDelay(int index) const { return controls[index].delay; }

  bool getInfo(Movie::Info* info) const;
  // Picks the frame of time t; true when it differs from the one last drawn.
  bool setTime(uint32_t t);
  void setCurrentIndex(int index) { currentIndex = index; }
  // Brings `bm` up to the current frame, drawing only the frames that are still needed.
  bool draw(Bitmap* bm);

 private:
  struct FrameControl {
    int delay = 50;
    bool transparent = false;
    int disposal = 0;
    int transparentIndex = -1;
    // Erased to the background or the previous canvas before the next frame shows.
    bool disposedAfterShowing() const { return disposal == 2 || disposal == 3; }
  };

  void readControls();
  bool prepareCanvas(Bitmap* bm);
  uint32_t backgroundColor() const;
  void disposePrevious(int i, Bitmap* bm);
  void drawFrame(int i, Bitmap* bm) const;

  GifFileType* gif = nullptr;
  std::vector<FrameControl> controls;
  int currentIndex = -1;
  int lastDrawnIndex = -1;
  Bitmap backup;
  // Each movie keeps its own fill colour, so one GIF's background never shows in another.
  uint32_t fillColor = 0;
};
