// Stroke-order pictures from hanzi-writer-data: the frames of the 98 characters (frame f adds
// stroke f) and the animated GIFs of the word-card characters.
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "GifWriter.h"
#include "Modules.h"
#include "StrokePath.h"
#include "Widgets.h"

namespace assetgen {

namespace {

constexpr int kFrameSize = 200;

// Returns one SVG outline per stroke, in writing order. Broken JSON or a missing "strokes" entry
// throws, just as a missing file does.
std::vector<std::string> loadStrokes(const Pack& pack, const std::string& glyph) {
  std::string file = pack.strokeDir + "/" + glyph + ".json";
  std::ifstream in(file);
  if (!in) {
    throw std::runtime_error("no stroke data " + file + " (hanzi-writer-data not installed?)");
  }
  nlohmann::json data = nlohmann::json::parse(in);
  return data.at("strokes").get<std::vector<std::string>>();
}

// The guide grid, the whole character in pale grey, the strokes so far in ink and the newest in red.
void paintStrokes(Canvas& c, const std::vector<std::string>& strokes, size_t shown) {
  cairo_t* cr = c.cr();
  double size = c.width();
  fillRounded(cr, 0, 0, size, size, size * 0.1, hex(0xFFFFFF), hex(0xF4A6A6), 3);
  paintTianZiGe(cr, size * 0.05, size * 0.05, size * 0.9, hex(0xF4B4B4));
  // Every stroke is a path and a fill of its own, since the colours differ; cairo_fill also clears
  // the path, so the next stroke starts empty. With 2 of 4 strokes shown, index 0 is ink, index 1
  // red, and 2 and 3 grey. With 0 shown all are grey.
  for (size_t i = 0; i < strokes.size(); ++i) {
    appendStrokePath(cr, strokes[i], size);
    Rgb colour = i >= shown ? hex(0xDDDDDD) : i + 1 == shown ? hex(0xE53935) : hex(0x333333);
    setSource(cr, colour);
    cairo_fill(cr);
  }
}

// Decodes one three-byte UTF-8 character by joining the 4, 6 and 6 payload bits: E4 B8 80 gives
// "4E00". The glyph must be three bytes long. The result is at most FFFF, so four digits and the
// terminator fit the buffer.
std::string hexCode(const std::string& glyph) {
  unsigned char a = glyph[0], b = glyph[1], c = glyph[2];
  unsigned code = ((a & 0x0F) << 12) | ((b & 0x3F) << 6) | (c & 0x3F);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04X", code);
  return buffer;
}

void writeStrokeGif(const Pack& pack, const std::string& glyph) {
  std::vector<std::string> strokes = loadStrokes(pack, glyph);
  // The frames hold only the surfaces of these canvases, so the canvases have to stay alive until
  // writeGif returns.
  std::vector<std::unique_ptr<Canvas>> canvases;
  std::vector<GifFrame> frames;
  // Starts at 0 and includes the last stroke, so a character of 5 strokes gives 6 frames, the
  // first of them all grey.
  for (size_t shown = 0; shown <= strokes.size(); ++shown) {
    canvases.push_back(std::make_unique<Canvas>(kFrameSize, kFrameSize));
    paintStrokes(*canvases.back(), strokes, shown);
    frames.push_back({canvases.back()->surface(), shown == strokes.size() ? 150 : 60});
  }
  writeGif(pack.path("bihua/" + hexCode(glyph) + ".gif"), frames);
}

// Cuts the words into steps of three bytes, which fits words made only of three-byte UTF-8
// characters. The set drops repeats, so a character used on several cards gets one job and its
// file is written once.
std::set<std::string> wordCardGlyphs(const Sources& sources) {
  std::set<std::string> glyphs;
  for (const WordCard& card : sources.wordCards) {
    for (size_t i = 0; i + 3 <= card.word.size(); i += 3) {
      glyphs.insert(card.word.substr(i, 3));
    }
  }
  return glyphs;
}

}  // namespace

void addStrokeJobs(Jobs& jobs) {
  const Pack& pack = jobs.pack();
  for (const Character& ch : pack.sources->characters) {
    jobs.add("strokes of " + ch.glyph, [&pack, ch] {
      std::vector<std::string> strokes = loadStrokes(pack, ch.glyph);
      // Compares the outlines with the stroke count in the text table before drawing, so a
      // mismatch leaves no frames behind.
      if (static_cast<int>(strokes.size()) != ch.strokes) {
        throw std::runtime_error(ch.glyph + " has " + std::to_string(strokes.size()) + " strokes, the text says " +
                                 std::to_string(ch.strokes));
      }
      // Counts from 1, so unlike the GIF there is no picture with all strokes grey.
      for (size_t f = 1; f <= strokes.size(); ++f) {
        Canvas canvas(kFrameSize, kFrameSize);
        paintStrokes(canvas, strokes, f);
        canvas.save(pack.path("game301_" + std::to_string(ch.n) + "_anim" + std::to_string(f) + ".png"));
      }
    });
  }
  for (const std::string& glyph : wordCardGlyphs(*pack.sources)) {
    jobs.add("bihua " + glyph, [&pack, glyph] { writeStrokeGif(pack, glyph); });
  }
  jobs.add("stroke data licence", [&pack] {
    std::ifstream in(pack.strokeDir + "/ARPHICPL.TXT", std::ios::binary);
    std::ofstream out(pack.path("bihua/LICENSE-ARPHIC.txt"), std::ios::binary);
    out << "Stroke outlines: hanzi-writer-data (derived from Make Me a Hanzi), Arphic Public License.\n\n"
        << in.rdbuf();
    // A source that did not open leaves its own stream failed. An empty one is caught too, because
    // inserting a buffer that yields no characters sets the fail state of the output.
    if (!in || !out) {
      throw std::runtime_error("cannot copy the licence of hanzi-writer-data");
    }
  });
}

}  // namespace assetgen
