#pragma once

#include <cstdint>

#include "gif/Bitmap.h"

// An abstract source of frames indexed by time in milliseconds: it knows its duration and size,
// keeps the current time and renders the bitmap of that time when it is asked for.
class Movie {
 public:
  struct Info {
    uint32_t duration = 0;
    int width = 0;
    int height = 0;
    bool isOpaque = false;
  };

  uint32_t duration();
  int width();
  int height();
  bool isOpaque();

  // Folds a time beyond the duration back into the loop; true when the frame changed.
  bool setTime(uint32_t t);
  bool appendTime(uint32_t dt);
  uint32_t getTime() const { return currentTime; }
  // The bitmap of the current time (frame 0 when no time was set), or null when it cannot be drawn.
  Bitmap* bitmap();

 protected:
  static constexpr uint32_t kUnset = 0xFFFFFFFF;

  Movie();
  // Movies are destroyed through their concrete classes.
  ~Movie() = default;
  Movie(const Movie&) = delete;
  Movie& operator=(const Movie&) = delete;

  virtual bool onGetInfo(Info* info) = 0;
  virtual bool onSetTime(uint32_t time) = 0;
  virtual bool onGetBitmap(Bitmap* bm) = 0;

  void ensureInfo();

  Bitmap movieBitmap;
  Info info;
  uint32_t currentTime = kUnset;
  bool needBitmap = true;
};
