/*
 * Turns UTF-8 text into lines and draws them into a picture. setText decodes the text, has
 * layoutLines break it and measures each line; measureText returns only the size from that, while
 * renderText draws the same lines, so the two agree. Within a paragraph, pieces() finds the places
 * where a break is allowed and wrap() fills the lines.
 */
#include "engine/render/TextLayout.h"

#include <cmath>
#include <string_view>

namespace engine {

namespace {

bool isBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without blanks between words: a line may break before any of their characters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Chinese punctuation that a line never starts with, and that a line never ends with.
bool neverStartsALine(char32_t c) {
  return std::u32string_view(U"。，、；：！？）》」』”’〉】．").find(c) != std::u32string_view::npos;
}
bool neverEndsALine(char32_t c) {
  return std::u32string_view(U"（《「『“‘〈【").find(c) != std::u32string_view::npos;
}

// Pieces a line may be broken between: one wide character (with the punctuation that clings to
// it), a word, or a run of blanks.
std::vector<std::u32string> pieces(const std::u32string& paragraph) {
  std::vector<std::u32string> out;
  for (char32_t c : paragraph) {
    const char32_t prev = out.empty() ? 0 : out.back().back();
    // A closing mark joins the piece before it, and what follows an opening mark joins that mark:
    // 你好。 gives 你 and 好。
    const bool clings = !out.empty() && (neverStartsALine(c) || neverEndsALine(prev));
    // Otherwise a piece ends beside a wide character or where blanks meet other text: "ab cd"
    // gives "ab", " " and "cd".
    const bool startsNew =
        !clings && (out.empty() || breaksAnywhere(c) || breaksAnywhere(prev) || isBlank(c) != isBlank(prev));
    if (startsNew)
      out.emplace_back(1, c);
    else
      out.back() += c;
  }
  return out;
}

void trimTrailingBlanks(std::u32string& line) {
  while (!line.empty() && isBlank(line.back())) line.pop_back();
}

// Greedy filling; a word wider than the whole line is cut between characters.
void wrap(const Font& font, const std::u32string& paragraph, int maxWidth, std::vector<std::u32string>& lines) {
  std::u32string line;
  for (const std::u32string& piece : pieces(paragraph)) {
    if (font.measure(line + piece) <= maxWidth) {
      line += piece;
      continue;
    }
    if (isBlank(piece.front())) {
      // Blanks at a break are dropped.
      trimTrailingBlanks(line);
      lines.push_back(line);
      line.clear();
      continue;
    }
    if (!line.empty()) {
      trimTrailingBlanks(line);
      lines.push_back(line);
      line.clear();
    }
    // The line is empty here. The first character is taken even when it alone is too wide, so a
    // very narrow width still makes progress.
    for (char32_t c : piece) {
      if (!line.empty() && font.measure(line + c) > maxWidth) {
        lines.push_back(line);
        line.clear();
      }
      line += c;
    }
  }
  // Pushed even when empty, so an empty paragraph still takes up a line.
  lines.push_back(line);
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char b = s[i];
    // The lead byte's high bits give the length: 110 means 2 bytes, 1110 means 3, 11110 means 4. A
    // stray continuation byte gives 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // Checked before the loop, so a sequence cut off by the end of the text is not read past it.
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      ok = (s[i + k] & 0xC0) == 0x80;
      c = (c << 6) | (s[i + k] & 0x3F);
    }
    // The smallest code point that needs each length, which refuses overlong forms: C0 80 decodes
    // to 0, below 0x80.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += 0xFFFD;
      // Only one byte is skipped, so a good character right after a broken one survives: E4 41
      // gives U+FFFD, then A.
      ++i;
      continue;
    }
    out += c;
    i += len;
  }
  return out;
}

std::vector<std::u32string> layoutLines(const Font& font, const std::u32string& text, float maxWidth) {
  std::vector<std::u32string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find(U'\n', start);
    std::u32string paragraph = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
    // Rounded down because measured widths are whole pixels; a width of zero or less turns
    // wrapping off.
    if (maxWidth > 0)
      wrap(font, paragraph, static_cast<int>(std::floor(maxWidth)), lines);
    else
      lines.push_back(paragraph);
    // Tested after the paragraph is added, so text ending in a newline gets a last empty line.
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  return lines;
}

namespace {

// The text broken into lines as it will be set, with each line's width and the picture's size.
struct SetText {
  std::vector<std::u32string> lines;
  std::vector<int> widths;
  int textHeight = 0;
  Size size;
};

SetText setText(const Font& font, const std::string& utf8, const TextStyle& style) {
  const Size box = style.dimensions;
  SetText set;
  set.size = {std::max(0.0f, box.width), std::max(0.0f, box.height)};
  if (utf8.empty()) return set;
  set.lines = layoutLines(font, decodeUtf8(utf8), box.width);
  int widest = 0;
  for (const auto& l : set.lines) {
    set.widths.push_back(font.measure(l));
    widest = std::max(widest, set.widths.back());
  }
  set.textHeight = font.lineHeight() * static_cast<int>(set.lines.size());
  // A positive box side fixes the picture's side, otherwise the text does. It is rounded up where
  // wrapping rounds down: a box 99.5 wide wraps at 99 and gives a picture 100 wide.
  const int w = box.width > 0 ? static_cast<int>(std::ceil(box.width)) : widest;
  const int h = box.height > 0 ? static_cast<int>(std::ceil(box.height)) : set.textHeight;
  set.size = {static_cast<float>(w), static_cast<float>(h)};
  return set;
}

}  // namespace

Size measureText(const Font& font, const std::string& utf8, const TextStyle& style) {
  return setText(font, utf8, style).size;
}

Image renderText(const Font& font, const std::string& utf8, const TextStyle& style, Size& size) {
  const SetText set = setText(font, utf8, style);
  // Set before the early return, so the caller learns the box size even for empty text.
  size = set.size;
  if (utf8.empty()) return {};
  const int w = static_cast<int>(size.width);
  const int h = static_cast<int>(size.height);
  Image canvas(w, h);
  if (canvas.empty()) return canvas;
  const int lineHeight = font.lineHeight();
  int y = 0;
  // The start is negative when the text is taller than the picture: 60 pixels of text in 40 start
  // at -10 centred and at -20 for Bottom.
  if (style.vAlign == TextVAlignment::Center) y = (h - set.textHeight) / 2;
  if (style.vAlign == TextVAlignment::Bottom) y = h - set.textHeight;
  for (size_t i = 0; i < set.lines.size(); ++i, y += lineHeight) {
    int x = 0;
    if (style.hAlign == TextHAlignment::Center) x = (w - set.widths[i]) / 2;
    if (style.hAlign == TextHAlignment::Right) x = w - set.widths[i];
    font.draw(set.lines[i], canvas, x, y);
  }
  return canvas;
}

}  // namespace engine
