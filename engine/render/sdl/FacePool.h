#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/FontLibrary.h"

struct _TTF_Font;

namespace engine {

// SDL_ttf, started for as long as the pool or a face from it lives, and the font faces it has
// open: one per face of a file, shared by every size a label asks for. A Chinese face costs
// megabytes each time it is opened, and the screens set text in it at many sizes. Main thread
// only.
class FacePool : public std::enable_shared_from_this<FacePool> {
 public:
  class Face {
   public:
    Face(_TTF_Font* font, int points, std::shared_ptr<FacePool> pool);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The face set at `points`; it is resized when its last use was at another size, which
    // empties SDL_ttf's glyph cache, so a caller asks once for each text it measures or draws.
    _TTF_Font* at(int points);

   private:
    _TTF_Font* font_;
    int points_;
    std::shared_ptr<FacePool> pool_;
  };

  FacePool();
  ~FacePool();
  FacePool(const FacePool&) = delete;
  FacePool& operator=(const FacePool&) = delete;

  bool ok() const { return ok_; }
  // The face open already, or opened now at `points`; null when it cannot be opened. It closes
  // once nothing holds it.
  std::shared_ptr<Face> open(const FontFace& face, int points);

 private:
  bool ok_;
  std::map<std::pair<std::string, int>, std::weak_ptr<Face>> open_;
};

}  // namespace engine
