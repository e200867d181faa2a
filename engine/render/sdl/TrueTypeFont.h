#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"

struct _TTF_Font;

namespace engine {

// A chain of SDL_ttf faces at one size: each character is set in the first face that draws it
// (a glyph with ink, not only a claim in the face's character map), all on one baseline. Main
// thread only.
class TrueTypeFont final : public Font {
 public:
  // Takes the faces (closed on destruction); `session` keeps SDL_ttf initialised meanwhile.
  TrueTypeFont(std::vector<_TTF_Font*> faces, std::shared_ptr<void> session);
  ~TrueTypeFont() override;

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
  std::vector<Run> runs(const std::u32string& text) const;
  size_t faceFor(char32_t c) const;

  std::vector<_TTF_Font*> faces_;
  std::shared_ptr<void> session_;
  // The baseline's depth below a line's top, the ink below it, and the line's height.
  int ascent_ = 0;
  int descent_ = 0;
  int lineHeight_ = 0;
  mutable std::unordered_map<char32_t, size_t> faceOf_;
};

// UTF-8 for a run of code points.
std::string encodeUtf8(const std::u32string& text);

}  // namespace engine
