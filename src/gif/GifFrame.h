#pragma once

class Bitmap;

// One frame handed out by a movie: its bitmap (the movie's own), its delay and its index.
// A frame that does not exist has no bitmap, delay -1 and index -1.
struct GifFrame {
  Bitmap* bitmap = nullptr;
  int delay = -1;
  int index = -1;
};
