#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/sdl/FacePool.h"

struct _TTF_Font;

namespace engine {

// A chain of SDL_ttf faces at one size: each character is set in the first face that draws it
// (a glyph with ink, not only a claim in the face's character map), all on one baseline. The
// faces come from a pool that shares them between sizes; the fallbacks are taken when a
// character first needs them, as a Chinese face costs megabytes and most texts never reach it.
// Main thread only.
class TrueTypeFont final : public Font {
 public:
  // The first face, and the fallbacks to take from `pool` when needed.
  TrueTypeFont(std::shared_ptr<FacePool::Face> first, std::vector<FontFace> fallbacks, int points,
               std::shared_ptr<FacePool> pool);

  int lineHeight() const override { return lineHeight_; }
  int measure(const std::u32string& text) const override;
  void draw(const std::u32string& text, Image& canvas, int x, int y) const override;

  // Whether the face draws the character: whitespace counts when the face has it, anything else
  // needs a glyph box with area.
  static bool drawsGlyph(_TTF_Font* face, char32_t c);

 private:
  struct Run {
    size_t face;
    std::string utf8;
  };
  struct Face {
    FontFace file;
    std::shared_ptr<FacePool::Face> face;
    // Tried and could not be opened.
    bool failed = false;
  };
  std::vector<Run> runs(const std::u32string& text) const;
  size_t faceFor(char32_t c) const;
  // The face at this font's size, taken from the pool now if it was not yet; null when it
  // cannot be opened.
  _TTF_Font* open(size_t i) const;

  mutable std::vector<Face> faces_;
  int points_;
  std::shared_ptr<FacePool> pool_;
  // The baseline's depth below a line's top, the ink below it, and the line's height.
  int ascent_ = 0;
  int descent_ = 0;
  int lineHeight_ = 0;
  mutable std::unordered_map<char32_t, size_t> faceOf_;
};

// UTF-8 for a run of code points.
std::string encodeUtf8(const std::u32string& text);

}  // namespace engine
