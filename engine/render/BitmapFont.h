#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

// A BMFont in the text format: "info", "common", "page", "char" and "kerning" lines of key=value
// pairs (quoted values may hold blanks), glyphs cut from one or more page pictures.
class BitmapFont final : public Font {
 public:
  // `loadPage` decodes a page file named relative to the .fnt file's folder. Null when the
  // description is not a BMFont text file or a page cannot be had.
  static std::unique_ptr<BitmapFont> parse(const std::string& fnt,
                                           const std::function<Image(const std::string&)>& loadPage);

  int lineHeight() const override { return lineHeight_; }
  int measure(const std::u32string& text) const override;
  void draw(const std::u32string& text, Image& canvas, int x, int y) const override;
  bool hasGlyph(char32_t c) const { return glyphs_.count(c) != 0; }

 private:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
  };
  int kerning(char32_t first, char32_t second) const;

  int lineHeight_ = 0;
  std::map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, int> kernings_;
  std::vector<Image> pages_;
};

}  // namespace engine
