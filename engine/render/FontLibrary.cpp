/*
 * Finds font faces through fontconfig, opens them as chains and caches the finished fonts by key.
 * systemFont() and trueTypeFont() put a leading face before the fallback faces and give the list,
 * with the shared FacePool, to a TrueTypeFont; bitmapFont() reads the description and its pages
 * through Files. Only fonts that opened enter fonts_, so a failed request is tried again next
 * time, while reported_ limits its event to one per name. Face lookups are static and remembered
 * for the whole process; the font cache belongs to the library object.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <mutex>

#include "engine/base/EventLog.h"
#include "engine/platform/Files.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TextLayout.h"
#include "engine/render/sdl/TrueTypeFont.h"

namespace engine {

namespace {

// Every pinyin tone letter, and common characters; some Chinese faces claim the letters in their
// character map but draw them empty, so each needs a glyph with ink.
const char* const kFallbackTest = "āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜüĀÁǍÀ中文汉字学习你好。，";

FontFace faceOf(FcPattern* p) {
  FcChar8* file = nullptr;
  int index = 0;
  // The string belongs to the pattern, so it is copied into the FontFace before the caller
  // destroys the pattern.
  if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
  FcPatternGetInteger(p, FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(file), index};
}

// Needs SDL_ttf initialised by the caller. The size of 32 is only for the test; after the first
// letter that fails, && skips drawing the rest.
bool drawsAll(const FontFace& face, const std::u32string& letters) {
  TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), 32, face.index);
  if (!f) return false;
  bool ok = true;
  for (char32_t c : letters) ok = ok && TrueTypeFont::drawsGlyph(f, c);
  TTF_CloseFont(f);
  return ok;
}

// The first face of fontconfig's ordering for the pattern that claims every letter and draws it.
FontFace firstFaceDrawing(FcPattern* pattern, const std::u32string& letters) {
  FontFace chosen;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // FcFalse turns trimming off. Trimming drops faces that add no new characters to the earlier
  // ones, and so could drop a face that draws the letters behind one that merely claims them.
  if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
    for (int i = 0; i < set->nfont && chosen.file.empty(); ++i) {
      FcCharSet* chars = nullptr;
      if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch) continue;
      bool claims = true;
      for (char32_t c : letters) claims = claims && FcCharSetHasChar(chars, c);
      const FontFace face = faceOf(set->fonts[i]);
      // The character map is the cheap test, so a font file is opened only when its map claims
      // every letter.
      if (claims && !face.file.empty() && drawsAll(face, letters)) chosen = face;
    }
    FcFontSetDestroy(set);
  }
  return chosen;
}

FontFace findFallback() {
  // SDL_ttf counts its initialisations, so this pair with TTF_Quit works whether or not the
  // library is already in use elsewhere.
  if (TTF_Init() != 0) return {};
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
  // The pattern keeps its own copy of the language set, so both are destroyed below.
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  const FontFace chosen = firstFaceDrawing(pattern, decodeUtf8(kFallbackTest));
  FcLangSetDestroy(langs);
  FcPatternDestroy(pattern);
  TTF_Quit();
  return chosen;
}

FontFace findPhoneticFace() {
  if (TTF_Init() != 0) return {};
  // Sorting by this name puts the closest family first but still lists the others, so another face
  // can be chosen where this one is not installed.
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FontFace chosen;
  if (pattern) {
    chosen = firstFaceDrawing(pattern, decodeUtf8(FontLibrary::phoneticLetters));
    FcPatternDestroy(pattern);
  }
  TTF_Quit();
  return chosen;
}

}  // namespace

FontLibrary::FontLibrary(Files& files, EventLog& events)
    : files_(files), events_(events), faces_(std::make_shared<FacePool>()) {}

FontLibrary::~FontLibrary() = default;

FontFace FontLibrary::familyFace(const std::string& family) {
  // The map is shared by the whole process, not by one library, hence the lock around both lookup
  // and insertion.
  static std::mutex mutex;
  static std::map<std::string, FontFace> known;
  std::lock_guard lock(mutex);
  auto it = known.find(family);
  if (it != known.end()) return it->second;
  FontFace face;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()))) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      face = faceOf(match);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  // An empty face is stored too, so a family that fontconfig cannot resolve is not searched for
  // again.
  known[family] = face;
  return face;
}

const FontFace& FontLibrary::fallbackFace() {
  // The first call pays for the search, which may open several font files; later calls return the
  // stored face.
  static const FontFace face = findFallback();
  return face;
}

const FontFace& FontLibrary::phoneticFace() {
  static const FontFace face = findPhoneticFace();
  return face;
}

std::vector<const FontFace*> FontLibrary::fallbackChain() {
  // The pointers lead to the static faces above, so they stay valid after the return. With two
  // candidates, comparing with the last one is enough to avoid repeats.
  std::vector<const FontFace*> chain;
  for (const FontFace* face : {&fallbackFace(), &phoneticFace()})
    if (!face->file.empty() && (chain.empty() || !(*face == *chain.back()))) chain.push_back(face);
  return chain;
}

void FontLibrary::reportMissing(const std::string& name) {
  if (reported_.insert(name).second) events_.add("missing font " + name);
}

// An empty `except` removes nothing, because the chain holds no face without a file name.
std::vector<FontFace> FontLibrary::fallbackFaces(const FontFace& except) {
  std::vector<FontFace> faces;
  for (const FontFace* face : fallbackChain())
    if (!(*face == except)) faces.push_back(*face);
  return faces;
}

std::shared_ptr<Font> FontLibrary::openChain(const FontFace& primary, float size) {
  // Rounds to whole points and never below 1: 17.5 becomes 18 and 0.3 becomes 1.
  const int points = std::max(1, static_cast<int>(std::lround(size)));
  std::vector<FontFace> faces;
  // With no face for the family, the first fallback that opens leads the chain.
  if (!primary.file.empty()) faces.push_back(primary);
  for (FontFace& face : fallbackFaces(primary)) faces.push_back(std::move(face));
  // The first face that opens leads; the ones after it fall back.
  for (size_t i = 0; i < faces.size(); ++i)
    if (std::shared_ptr<FacePool::Face> f = faces_->open(faces[i], points))
      return std::make_shared<TrueTypeFont>(
          std::move(f), std::vector<FontFace>(faces.begin() + static_cast<long>(i) + 1, faces.end()), points, faces_);
  return nullptr;
}

std::shared_ptr<Font> FontLibrary::systemFont(const std::string& family, float size) {
  // The key holds the size before rounding, so 17.6 and 18 are separate entries although both open
  // at 18 points.
  const std::string key = "system:" + family + ":" + std::to_string(size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::shared_ptr<Font> font = openChain(familyFace(family), size);
  if (!font) {
    reportMissing(family);
    return nullptr;
  }
  fonts_[key] = font;
  return font;
}

std::shared_ptr<Font> FontLibrary::trueTypeFont(const std::string& file, float size) {
  const std::string key = "ttf:" + file + ":" + std::to_string(size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string path = files_.fullPath(file);
  std::shared_ptr<Font> font;
  if (!path.empty()) {
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    // The file itself must open; the fallback only fills in what it does not draw.
    if (std::shared_ptr<FacePool::Face> own = faces_->open({path, 0}, points))
      font = std::make_shared<TrueTypeFont>(std::move(own), fallbackFaces({}), points, faces_);
  }
  if (!font) {
    reportMissing(file);
    return nullptr;
  }
  fonts_[key] = font;
  return font;
}

size_t FontLibrary::releaseUnused() {
  // A count of 1 means that only this map still holds the font.
  return std::erase_if(fonts_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

std::shared_ptr<Font> FontLibrary::bitmapFont(const std::string& fntFile) {
  const std::string key = "fnt:" + fntFile;
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::shared_ptr<Font> font;
  if (std::optional<std::string> text = files_.readAll(fntFile)) {
    const size_t slash = fntFile.rfind('/');
    // The slash stays on: "fonts/a.fnt" gives "fonts/", so page "a.png" is read as "fonts/a.png".
    // A name without a slash gives an empty folder.
    const std::string folder = slash == std::string::npos ? "" : fntFile.substr(0, slash + 1);
    font = BitmapFont::parse(*text, [&](const std::string& page) {
      std::optional<std::string> bytes = files_.readAll(folder + page);
      // An unreadable page becomes an empty image, which makes parse() refuse the whole font.
      return bytes ? Image::decode(*bytes) : Image();
    });
  }
  if (!font) {
    reportMissing(fntFile);
    return nullptr;
  }
  fonts_[key] = font;
  return font;
}

}  // namespace engine
