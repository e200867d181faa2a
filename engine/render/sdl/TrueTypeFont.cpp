#include "engine/render/sdl/TrueTypeFont.h"

#include <SDL_ttf.h>

#include "engine/render/sdl/SurfaceImage.h"

namespace engine {

std::string encodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TrueTypeFont::TrueTypeFont(std::vector<TTF_Font*> faces, std::shared_ptr<void> session)
    : faces_(std::move(faces)), session_(std::move(session)) {
  if (faces_.empty()) return;
  TTF_Font* first = faces_.front();
  ascent_ = TTF_FontAscent(first);
  descent_ = -TTF_FontDescent(first);
  // Chinese faces declare lines far taller than their ink, so a fallback face counts by the ink of
  // a full-height character; the line is then as tall as the first face spaces its lines, or as
  // its glyphs and the fallback's ink need, whichever is more.
  for (size_t i = 1; i < faces_.size(); ++i) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(faces_[i], U'国', &minx, &maxx, &miny, &maxy, &advance) != 0 || maxy <= miny) {
      maxy = TTF_FontAscent(faces_[i]);
      miny = TTF_FontDescent(faces_[i]);
    }
    ascent_ = std::max(ascent_, maxy + 1);
    descent_ = std::max(descent_, -miny);
  }
  lineHeight_ = std::max(TTF_FontLineSkip(first), ascent_ + descent_);
}

TrueTypeFont::~TrueTypeFont() {
  for (TTF_Font* f : faces_) TTF_CloseFont(f);
}

bool TrueTypeFont::drawsGlyph(TTF_Font* face, char32_t c) {
  if (!TTF_GlyphIsProvided32(face, c)) return false;
  if (c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0) return true;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
  return maxx > minx && maxy > miny;
}

size_t TrueTypeFont::faceFor(char32_t c) const {
  auto it = faceOf_.find(c);
  if (it != faceOf_.end()) return it->second;
  size_t chosen = 0;
  for (size_t i = 0; i < faces_.size(); ++i)
    if (drawsGlyph(faces_[i], c)) {
      chosen = i;
      break;
    }
  faceOf_.emplace(c, chosen);
  return chosen;
}

std::vector<TrueTypeFont::Run> TrueTypeFont::runs(const std::u32string& text) const {
  std::vector<Run> out;
  std::u32string current;
  size_t face = 0;
  for (char32_t c : text) {
    const size_t f = faceFor(c);
    if (!current.empty() && f != face) {
      out.push_back({face, encodeUtf8(current)});
      current.clear();
    }
    face = f;
    current += c;
  }
  if (!current.empty()) out.push_back({face, encodeUtf8(current)});
  return out;
}

int TrueTypeFont::measure(const std::u32string& text) const {
  int width = 0;
  for (const Run& r : runs(text)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(faces_[r.face], r.utf8.c_str(), &w, &h) == 0) width += w;
  }
  return width;
}

void TrueTypeFont::draw(const std::u32string& text, Image& canvas, int x, int y) const {
  const SDL_Color white{255, 255, 255, 255};
  for (const Run& r : runs(text)) {
    TTF_Font* face = faces_[r.face];
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, r.utf8.c_str(), &w, &h) != 0) continue;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(face, r.utf8.c_str(), white)) {
      canvas.drawOver(imageFromSurface(s), x, y + ascent_ - TTF_FontAscent(face));
      SDL_FreeSurface(s);
    }
    x += w;
  }
}

}  // namespace engine
