#include "engine/render/sdl/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <optional>
#include <tuple>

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

namespace {

struct Ink {
  int ascent;
  int descent;
};

// How far a fallback face's ink reaches above and below the baseline at a size, by a full-height
// character: measured once per face and size in the process, so a chain needs the face open only
// once a character is set in it.
std::optional<Ink> fallbackInk(FacePool& pool, const FontFace& face, int points) {
  static std::mutex mutex;
  static std::map<std::tuple<std::string, int, int>, std::optional<Ink>> known;
  std::lock_guard lock(mutex);
  const auto key = std::make_tuple(face.file, face.index, points);
  if (auto it = known.find(key); it != known.end()) return it->second;
  std::optional<Ink> ink;
  if (std::shared_ptr<FacePool::Face> open = pool.open(face, points)) {
    TTF_Font* f = open->at(points);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, U'国', &minx, &maxx, &miny, &maxy, &advance) != 0 || maxy <= miny) {
      maxy = TTF_FontAscent(f);
      miny = TTF_FontDescent(f);
    }
    ink = Ink{maxy + 1, -miny};
  }
  known[key] = ink;
  return ink;
}

}  // namespace

TrueTypeFont::TrueTypeFont(std::shared_ptr<FacePool::Face> first, std::vector<FontFace> fallbacks, int points,
                           std::shared_ptr<FacePool> pool)
    : points_(points), pool_(std::move(pool)) {
  if (!first) return;
  faces_.push_back({{}, std::move(first), false});
  TTF_Font* lead = open(0);
  ascent_ = TTF_FontAscent(lead);
  descent_ = -TTF_FontDescent(lead);
  // Chinese faces declare lines far taller than their ink, so a fallback face counts by the ink of
  // a full-height character; the line is then as tall as the first face spaces its lines, or as
  // its glyphs and the fallback's ink need, whichever is more. A face that cannot open is left out.
  for (FontFace& f : fallbacks) {
    const std::optional<Ink> ink = fallbackInk(*pool_, f, points);
    if (!ink) continue;
    ascent_ = std::max(ascent_, ink->ascent);
    descent_ = std::max(descent_, ink->descent);
    faces_.push_back({std::move(f), nullptr, false});
  }
  lineHeight_ = std::max(TTF_FontLineSkip(lead), ascent_ + descent_);
}

TTF_Font* TrueTypeFont::open(size_t i) const {
  Face& f = faces_[i];
  if (!f.face && !f.failed) {
    f.face = pool_->open(f.file, points_);
    f.failed = !f.face;
  }
  return f.face ? f.face->at(points_) : nullptr;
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
    if (TTF_Font* face = open(i); face && drawsGlyph(face, c)) {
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
    if (TTF_SizeUTF8(open(r.face), r.utf8.c_str(), &w, &h) == 0) width += w;
  }
  return width;
}

void TrueTypeFont::draw(const std::u32string& text, Image& canvas, int x, int y) const {
  const SDL_Color white{255, 255, 255, 255};
  for (const Run& r : runs(text)) {
    TTF_Font* face = open(r.face);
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
