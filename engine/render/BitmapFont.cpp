/*
 * Reads a BMFont text description into glyph, kerning and page tables, then measures and draws
 * text from them. parse() splits each line into a tag and a key map with fields(), takes integers
 * out with number() and loads page pictures through the callback as their lines come. measure()
 * and draw() advance the pen by the same rules, so a change to one needs the same change in the
 * other, or widths stop matching the drawing. A character without a glyph takes no room.
 */
#include "engine/render/BitmapFont.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

// "key=value key2=\"a b\"" after the line's tag.
std::map<std::string, std::string> fields(const std::string& line, std::string& tag) {
  std::map<std::string, std::string> out;
  size_t i = line.find_first_not_of(" \t\r");
  if (i == std::string::npos) {
    tag.clear();
    return out;
  }
  const size_t tagEnd = line.find_first_of(" \t\r", i);
  tag = line.substr(i, tagEnd == std::string::npos ? std::string::npos : tagEnd - i);
  i = tagEnd;
  // The line "char id=65 x=2" gives the tag "char" and the pairs id to "65" and x to "2"; i
  // becomes npos once the line is used up.
  while (i != std::string::npos && i < line.size()) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string::npos) break;
    const size_t eq = line.find('=', i);
    if (eq == std::string::npos) break;
    std::string key = line.substr(i, eq - i);
    std::string value;
    i = eq + 1;
    if (i < line.size() && line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      // A quote that is never closed takes the rest of the line as its value.
      value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      i = close == std::string::npos ? std::string::npos : close + 1;
    } else {
      const size_t end = line.find_first_of(" \t\r", i);
      value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end;
    }
    out[key] = value;
  }
  return out;
}

int number(const std::map<std::string, std::string>& f, const char* key, int fallback = 0) {
  auto it = f.find(key);
  if (it == f.end()) return fallback;
  int v = fallback;
  // from_chars leaves v alone when there is no number or it overflows, so the fallback stands;
  // "12px" reads as 12.
  std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
  return v;
}

// Bounds the resize in parse(), so that a huge page id cannot ask for a huge vector.
constexpr int kMaxPages = 64;

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::parse(const std::string& fnt,
                                              const std::function<Image(const std::string&)>& loadPage) {
  auto font = std::unique_ptr<BitmapFont>(new BitmapFont());
  std::istringstream in(fnt);
  std::string line, tag;
  bool sawCommon = false;
  while (std::getline(in, line)) {
    auto f = fields(line, tag);
    if (tag == "common") {
      font->lineHeight_ = number(f, "lineHeight");
      sawCommon = true;
    } else if (tag == "page") {
      const int id = number(f, "id", -1);
      // Indexing adds an empty string for an absent key, so a missing and an empty file name are
      // refused alike.
      if (id < 0 || id >= kMaxPages || f["file"].empty()) return nullptr;
      // Pages may come in any order: id 2 first makes three slots, with 0 and 1 empty until their
      // lines come.
      if (static_cast<int>(font->pages_.size()) <= id) font->pages_.resize(id + 1);
      font->pages_[id] = loadPage(f["file"]);
      if (font->pages_[id].empty()) return nullptr;
    } else if (tag == "char") {
      const int id = number(f, "id", -1);
      if (id < 0) continue;
      Glyph g{number(f, "x"),       number(f, "y"),       number(f, "width"),    number(f, "height"),
              number(f, "xoffset"), number(f, "yoffset"), number(f, "xadvance"), number(f, "page")};
      font->glyphs_[static_cast<char32_t>(id)] = g;
    } else if (tag == "kerning") {
      font->kernings_[{static_cast<char32_t>(number(f, "first")), static_cast<char32_t>(number(f, "second"))}] =
          number(f, "amount");
    }
  }
  if (!sawCommon || font->pages_.empty() || font->lineHeight_ <= 0) return nullptr;
  return font;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
  auto it = kernings_.find({first, second});
  return it == kernings_.end() ? 0 : it->second;
}

int BitmapFont::measure(const std::u32string& text) const {
  int pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    auto it = glyphs_.find(text[i]);
    if (it == glyphs_.end()) continue;
    pen += it->second.xAdvance;
    // With advances 10 and 8 and a kerning of -2 between them, two glyphs measure 10 - 2 + 8 = 16.
    if (i + 1 < text.size()) pen += kerning(text[i], text[i + 1]);
  }
  return std::max(0, pen);
}

void BitmapFont::draw(const std::u32string& text, Image& canvas, int x, int y) const {
  int pen = x;
  for (size_t i = 0; i < text.size(); ++i) {
    auto it = glyphs_.find(text[i]);
    if (it == glyphs_.end()) continue;
    const Glyph& g = it->second;
    // The size test matters for blanks: drawOver() takes a width or height of zero as "the whole
    // source", which would paste the entire page.
    if (g.page >= 0 && g.page < static_cast<int>(pages_.size()) && g.width > 0 && g.height > 0)
      canvas.drawOver(pages_[g.page], pen + g.xOffset, y + g.yOffset, g.x, g.y, g.width, g.height);
    pen += g.xAdvance;
    if (i + 1 < text.size()) pen += kerning(text[i], text[i + 1]);
  }
}

}  // namespace engine
