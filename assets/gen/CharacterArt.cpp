// Pictures of the character study (the stroke frames are drawn in Strokes.cpp) and the poem reader.
#include "Icons.h"
#include "Modules.h"
#include "Widgets.h"

namespace assetgen {

namespace {

using namespace colours;

std::string n(int i) {
  return std::to_string(i);
}

// Lays out one study card in fixed coordinates for a 250 x 250 canvas: a glossy card, a white
// panel, the writing grid, the pinyin in the strip above the panel and the character on the grid.
// Later layers cover earlier ones, so the order matters.
void characterPicture(Canvas& c, const Character& ch) {
  cairo_t* cr = c.cr();
  glossyRounded(cr, 4, 4, 242, 242, 40, kOrange.lighter(0.35));
  fillRounded(cr, 20, 56, 210, 176, 20, hex(0xFFFFFF), kOrange, 4);
  // The numbers tie the grid to the glyph below: 37 + 176 / 2 = 125 and 56 + 176 / 2 = 144, the
  // point the glyph is centred on. Change them together.
  paintTianZiGe(cr, 37, 56, 176, hex(0xF08080));
  TextStyle style;
  style.px = 40;
  style.fill = {1, 1, 1, 1};
  style.outline = kOrange.darker(0.4);
  style.outlineWidth = 3;
  drawText(cr, ch.pinyin, 125, 30, style);
  TextStyle glyph;
  glyph.face = Face::Kai;
  glyph.px = 150;
  glyph.fill = kInk;
  drawText(cr, ch.glyph, 125, 144, glyph);
}

// Sizes follow the canvas, so a 440 x 700 card gets a panel from 24 to 416 across and 60 to 650
// down. The pressed state lightens the frame and makes the panel fully opaque.
void listCard(Canvas& c, const Rgb& colour, bool pressed) {
  cairo_t* cr = c.cr();
  Rgb base = pressed ? colour.lighter(0.3) : colour;
  glossyRounded(cr, 6, 6, c.width() - 12, c.height() - 12, 50, base);
  fillRounded(cr, 24, 60, c.width() - 48, c.height() - 90, 36, hex(0xFFFFFF, pressed ? 1.0 : 0.88), base.lighter(0.4),
              4);
}

// Registers each picture under its file name and size together with a closure that paints it.
// Coordinates inside a closure are written for the size given beside it, so the two must change
// together.
void addCharacters(Jobs& jobs) {
  for (const Character& ch : jobs.pack().sources->characters) {
    // The character is copied into the closure, which therefore does not depend on the loop's
    // reference.
    jobs.picture("game301_" + n(ch.n) + "_pic.png", 250, 250, [ch](Canvas& c) { characterPicture(c, ch); });
  }
  jobs.picture("game301_gatebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xFFCC80), hex(0xFFF3E0), hex(0xFFA726), Deco::Hills}, "hanzi-gate");
  });
  jobs.picture("game301_gate_listbg.png", 440, 700, [](Canvas& c) { listCard(c, kOrange, false); });
  jobs.picture("game301_gate_listbg_light.png", 440, 700, [](Canvas& c) { listCard(c, kOrange, true); });
  jobs.picture("game301_gamebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xFFF3E0), hex(0xFFFDF7), hex(0xFFCC80), Deco::Desk}, "hanzi-study");
    // The panel is translucent, so the desk background still shows through it on the right of the
    // screen.
    fillRounded(c.cr(), 440, 60, 320, 330, 36, hex(0xFFFFFF, 0.6), hex(0xFFCC80), 4);
  });
  jobs.picture("game301_game_btn_write.png", 200, 90, [](Canvas& c) { paintLabelButton(c, kBlue, "写一写"); });
  jobs.picture("game301_game_btn_record.png", 200, 90, [](Canvas& c) { paintLabelButton(c, kPurple, "我的作品"); });
  jobs.picture("game301_writebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xC5E1A5), hex(0xF1F8E9), hex(0x8BC34A), Deco::Desk}, "hanzi-write");
  });
  jobs.picture("game301write_demobg.png", 450, 450, [](Canvas& c) { paintPanel(c, hex(0xFFFFFF), kOrange, 50, 14); });
  jobs.picture("game301write_btn_clear.png", 250, 120, [](Canvas& c) { paintLabelButton(c, kOrange, "擦掉"); });
  jobs.picture("game301write_btn_save.png", 250, 120, [](Canvas& c) { paintLabelButton(c, kGreen, "保存"); });
  jobs.picture("game301write_userbg.png", 380, 380, [](Canvas& c) {
    // The 10 px border ends at 14, inside which the grid starts at 30 and spans 320, leaving an
    // equal margin of 30 on all sides of the 380 px picture.
    fillRounded(c.cr(), 4, 4, 372, 372, 30, hex(0xFFFFFF), kGreen, 10);
    paintTianZiGe(c.cr(), 30, 30, 320, hex(0xF08080));
  });
  jobs.picture("game301_recordbg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xF8BBD0), hex(0xFCE4EC), hex(0xF06292), Deco::Confetti}, "hanzi-record");
  });
  jobs.picture("game301record_list_btn_del.png", 60, 60, [](Canvas& c) {
    // The dark disc under the button reaches 30 + 1.06 * 27, about 58.6, so radius 27 just fits
    // into 60 px.
    glossyCircle(c.cr(), 30, 30, 27, kRed);
    paintSymbol(c.cr(), Symbol::Cross, 30, 30, 30, {1, 1, 1, 1});
  });
  jobs.picture("game301record_list_btn_del_light.png", 60, 60, [](Canvas& c) {
    glossyCircle(c.cr(), 30, 30, 27, kRed.lighter(0.3));
    paintSymbol(c.cr(), Symbol::Cross, 30, 30, 30, {1, 1, 1, 1});
  });
  jobs.picture("point_black.png", 32, 32, [](Canvas& c) {
    // A soft round dot. It is solid up to radius 4, still at alpha 0.9 at 4 + 0.7 * 11 = 11.7, and
    // gone at 15. Beyond that the last stop repeats, so painting the whole canvas leaves the
    // corners transparent.
    cairo_pattern_t* dot = cairo_pattern_create_radial(16, 16, 4, 16, 16, 15);
    cairo_pattern_add_color_stop_rgba(dot, 0, 0.1, 0.1, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(dot, 0.7, 0.1, 0.1, 0.1, 0.9);
    cairo_pattern_add_color_stop_rgba(dot, 1, 0.1, 0.1, 0.1, 0);
    cairo_set_source(c.cr(), dot);
    cairo_paint(c.cr());
    cairo_pattern_destroy(dot);
  });
  // Four frames of a sparkle that grows, spreads and fades. The largest star has radius 18 in
  // frame 1 and 42 in frame 4, while alpha drops from 0.85 to 0.4.
  for (int f = 1; f <= 4; ++f) {
    jobs.picture("o" + n(f) + ".png", 100, 100, [f](Canvas& c) {
      for (int i = 0; i < 4; ++i) {
        double r = 10 + f * 8 - i * 5;
        // Subtracting 1.5 centres the four stars around x = 50; the i % 2 term places them
        // alternately above and below the middle.
        star(c.cr(), 50 + (i - 1.5) * f * 6, 50 + ((i % 2) - 0.5) * f * 8, r, r * 0.35, 4, i * 0.4);
        setSource(c.cr(), hex(i % 2 ? 0xFFE45C : 0xFFFFFF, 1.0 - f * 0.15));
        cairo_fill(c.cr());
      }
    });
  }
}

// Registers the poem pictures in the same way; list items and rows come in a plain and a
// highlighted version of equal size.
void addPoems(Jobs& jobs) {
  jobs.picture("game51_gatebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0x283593), hex(0x7986CB), hex(0x3949AB), Deco::Stars}, "poem-gate");
    drawIcon(c.cr(), "moon", 700, 80, 100);
  });
  jobs.picture("game51_gate_title.png", 500, 100,
               [](Canvas& c) { paintCaption(c, "古诗朗读", hex(0xFFE082), hex(0x5D4037), 76, Face::Kai); });
  jobs.picture("game51_gate_listitembg.png", 470, 50,
               [](Canvas& c) { paintPanel(c, hex(0xFFF8E1), hex(0xD7A86E), 22, 3); });
  jobs.picture("game51_gate_listitembg_light.png", 470, 50,
               [](Canvas& c) { paintPanel(c, hex(0xFFE082), hex(0xE65100), 22, 4); });
  jobs.picture("game51_gamebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xB2DFDB), hex(0xE0F2F1), hex(0x4DB6AC), Deco::Hills}, "poem-read");
  });
  jobs.picture("game51_game_shi_bg.png", 600, 620,
               [](Canvas& c) { paintPanel(c, hex(0xFFF8E1), hex(0xA1887F), 60, 14); });
  jobs.picture("game51_game_shi_row_bg.png", 540, 140,
               [](Canvas& c) { paintPanel(c, hex(0xFFFFFF, 0.7), hex(0xD7CCC8), 50, 4); });
  jobs.picture("game51_game_shi_row_bg_light.png", 540, 140,
               [](Canvas& c) { paintPanel(c, hex(0xFFE082), hex(0xFF9800), 50, 6); });
  const std::vector<std::tuple<std::string, Rgb, Symbol>> buttons = {{"start", kGreen, Symbol::Play},
                                                                     {"pause", kOrange, Symbol::Pause},
                                                                     {"prev", kBlue, Symbol::Prev},
                                                                     {"next", kBlue, Symbol::Next}};
  for (const auto& [name, colour, symbol] : buttons) {
    // The name only goes into the file name; colour and symbol are copied because the button table
    // is local to this function.
    jobs.picture("game51_btn_" + name + ".png", 70, 70,
                 [colour, symbol](Canvas& c) { paintRoundButton(c, colour, symbol); });
  }
  jobs.picture("game51_des_bg.png", 580, 540, [](Canvas& c) { paintPanel(c, hex(0xFFFDF5), hex(0x8D6E63), 50, 12); });
  // The first pair spells out its type so that the list's element type can be deduced. The line
  // break inside each text separates its two characters for a tall, narrow sign.
  for (const auto& [name, text] : {std::pair<std::string, std::string>{"game51_des_title.png", "诗\n意"},
                                   {"game51_content_title.png", "原\n文"}}) {
    jobs.picture(name, 100, 400, [text](Canvas& c) {
      glossyRounded(c.cr(), 6, 6, 88, 388, 40, hex(0x8D6E63));
      paintCaption(c, text, {1, 1, 1, 1}, hex(0x4E342E), 84, Face::Kai);
    });
  }
}

}  // namespace

// Gives other files access to addCharacters, which is private to this one.
void addCharacterArt(Jobs& jobs) {
  addCharacters(jobs);
}

void addPoemArt(Jobs& jobs) {
  addPoems(jobs);
}

}  // namespace assetgen
