#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

class EventLog;
class FacePool;
class Files;

// A face inside a font file (collections hold several).
struct FontFace {
  std::string file;
  int index = 0;
  bool operator==(const FontFace&) const = default;
};

// Opens fonts and keeps them for reuse: system families through fontconfig, TrueType files by
// asset name, BMFont text-format bitmap fonts. Every TrueType font falls back, glyph by glyph, to
// a system face that draws Chinese and every pinyin tone letter, then to one that draws the
// phonetic (IPA) letters of English transcriptions. Main thread only.
class FontLibrary {
 public:
  FontLibrary(Files& files, EventLog& events);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face fontconfig picks for the family, then the fallback. Null (and "missing font FAMILY")
  // only when the machine has no usable font at all.
  std::shared_ptr<Font> systemFont(const std::string& family, float size);
  // Null and one "missing font NAME" when the file is absent or not a font.
  std::shared_ptr<Font> trueTypeFont(const std::string& file, float size);
  std::shared_ptr<Font> bitmapFont(const std::string& fntFile);
  // Lets go of the fonts no label holds any more, and with the last size of a face the face itself
  // (a Chinese face costs megabytes); gives how many fonts went. A later request opens them again.
  size_t releaseUnused();

  // The face fontconfig gives for a family (an empty file name when none).
  static FontFace familyFace(const std::string& family);
  // The fallback face for this machine: the first Chinese face that draws every pinyin tone
  // letter and a few common characters (an empty file name when there is none). Chosen once per
  // process, since the installed fonts do not change under a running app.
  static const FontFace& fallbackFace();
  // The phonetic fallback: the first face, DejaVu Sans where installed, that draws every letter
  // of `phoneticLetters` (an empty file name when there is none). Chosen once per process.
  static const FontFace& phoneticFace();
  static constexpr const char* phoneticLetters = "ˈˌəʌɒːʊɪʃæɑɔɜŋθðʒ";

 private:
  void reportMissing(const std::string& name);
  std::shared_ptr<Font> openChain(const FontFace& primary, float size);
  // The fallback faces that exist, in order, without repeats.
  static std::vector<const FontFace*> fallbackChain();
  // The same without `except`.
  static std::vector<FontFace> fallbackFaces(const FontFace& except);

  Files& files_;
  EventLog& events_;
  std::shared_ptr<FacePool> faces_;
  std::map<std::string, std::shared_ptr<Font>> fonts_;
  std::set<std::string> reported_;
};

}  // namespace engine
