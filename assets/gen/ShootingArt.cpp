// Pictures of the shooting game: numbered targets (odd ones to hit, even ones to avoid), the hero
// and its missile, splashes, points and results.
#include <cmath>

#include "Icons.h"
#include "Modules.h"
#include "Widgets.h"

namespace assetgen {

namespace {

using namespace colours;

std::string n(int i) {
  return std::to_string(i);
}

// One 88 x 112 frame of a flying number bug; wingsUp flaps the wings.
void target(cairo_t* cr, double x0, int number, bool wingsUp) {
  // Odd numbers are green and even ones red, the same colours the point pictures use for gains and
  // losses.
  Rgb body = number % 2 ? kGreen : kRed;
  // One pass per wing: side is -1 for the left and 1 for the right, and it mirrors both the offset
  // and the turn.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, x0 + 44 + side * 22, 46);
    // The turn is around the wing's root. Raised wings lean towards each other by 0.7, lowered
    // ones lean outwards by 0.3.
    cairo_rotate(cr, side * (wingsUp ? -0.7 : 0.3));
    cairo_scale(cr, 16, 22);
    // A unit circle becomes a 32 x 44 ellipse through the scaling. Its centre lies 0.6 units,
    // about 13 pixels, above the root, so that turning swings the wing instead of spinning it on
    // the spot.
    cairo_arc(cr, 0, -0.6, 1, 0, 2 * M_PI);
    // The state is restored before stroking, while the path stays. Otherwise the scaling would
    // also widen the outline and make it uneven.
    cairo_restore(cr);
    setSource(cr, hex(0xE3F2FD, 0.9));
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x90CAF9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The body comes after the wings and covers their roots.
  cairo_arc(cr, x0 + 44, 66, 34, 0, 2 * M_PI);
  setSource(cr, body);
  cairo_fill_preserve(cr);
  setSource(cr, body.darker(0.4));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  TextStyle style;
  style.px = 46;
  style.outline = body.darker(0.5);
  style.outlineWidth = 3;
  drawText(cr, n(number), x0 + 44, 68, style);
}

// Draws one frame with its top at y0, which lets two frames share a picture. The parts are the
// body, the barrel and the dome, plus a flash at the muzzle when firing.
void hero(cairo_t* cr, double y0, bool firing) {
  roundedRect(cr, 8, y0 + 14, 70, 24, 10);
  setSource(cr, kBlue);
  cairo_fill(cr);
  roundedRect(cr, 60, y0 + 19, 44, 14, 6);
  setSource(cr, hex(0x546E7A));
  cairo_fill(cr);
  // The y axis points down, so the arc from pi to 2 pi is the upper half of the circle, a dome on
  // the body.
  cairo_arc(cr, 32, y0 + 14, 12, M_PI, 2 * M_PI);
  setSource(cr, hex(0x9AD8FF));
  cairo_fill(cr);
  if (firing) {
    star(cr, 104, y0 + 26, 10, 4, 6, 0);
    setSource(cr, hex(0xFFD23F));
    cairo_fill(cr);
  }
}

// Expects frames 1 to 7, so t runs from 1/7 to exactly 1. The yellow star grows to a radius of 46,
// just inside the 100 pixel picture, and fades to an opacity of 0.3. The smaller white star on top
// is turned by 0.3 against it and fades further, to 0.2.
void splash(Canvas& c, int frame) {
  double t = frame / 7.0;
  star(c.cr(), 50, 50, 12 + 34 * t, 6 + 14 * t, 10, t);
  setSource(c.cr(), hex(0xFFB300, 1.0 - t * 0.7));
  cairo_fill(c.cr());
  star(c.cr(), 50, 50, 6 + 18 * t, 3 + 8 * t, 10, t + 0.3);
  setSource(c.cr(), hex(0xFFFFFF, 1.0 - t * 0.8));
  cairo_fill(c.cr());
}

void points(Canvas& c, const std::string& text, const Rgb& colour) {
  paintCaption(c, text, colour, {1, 1, 1, 1}, 52);
}

}  // namespace

void addShootingArt(Jobs& jobs) {
  jobs.picture("game660_gatebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0x4FC3F7), hex(0xB3E5FC), hex(0x66BB6A), Deco::Hills}, "shoot-gate");
  });
  jobs.picture("game660_gateicon.png", 160, 160, [](Canvas& c) {
    glossyCircle(c.cr(), 80, 80, 74, kYellow);
    cairo_arc(c.cr(), 80, 80, 50, 0, 2 * M_PI);
    setSource(c.cr(), hex(0xFFFFFF, 0.85));
    cairo_fill(c.cr());
  });
  jobs.picture("game660_gateicon_close.png", 160, 160, [](Canvas& c) {
    glossyCircle(c.cr(), 80, 80, 74, kGrey);
    paintSymbol(c.cr(), Symbol::Lock, 80, 82, 90, {1, 1, 1, 1});
  });
  // Both this table and the texts below need one entry per level; they are read with level - 1.
  const Theme skies[] = {{hex(0x81D4FA), hex(0xE1F5FE), hex(0x9CCC65), Deco::Hills},
                         {hex(0xFFCC80), hex(0xFFF3E0), hex(0x8D6E63), Deco::Hills},
                         {hex(0x3949AB), hex(0x9FA8DA), hex(0x5C6BC0), Deco::Stars}};
  // The numbers to hit and the points to reach are painted into the pictures. If the game's rules
  // change, these texts have to follow.
  const char* intros[] = {"第1关：打中1，不打2\n得到10分就过关", "第2关：打中1和3，不打2和4\n得到40分就过关",
                          "第3关：打中单数，不打双数\n得到90分就过关"};
  for (int level = 1; level <= 3; ++level) {
    jobs.picture("game660_gamebg" + n(level) + ".png", 800, 480,
                 [theme = skies[level - 1], level](Canvas& c) { paintBackground(c, theme, "shoot" + n(level)); });
    jobs.picture("game660_message" + n(level) + ".png", 600, 300, [text = std::string(intros[level - 1])](Canvas& c) {
      paintBoard(c, kBlue, "准备");
      TextStyle style;
      style.px = 40;
      style.fill = kInk;
      style.maxWidth = 520;
      drawText(c.cr(), text, 300, 170, style);
    });
  }
  jobs.picture("game660_time.png", 60, 60, [](Canvas& c) {
    glossyCircle(c.cr(), 30, 30, 27, kOrange);
    // Both clock hands are one line with a bend near the centre of the disc, so a single stroke
    // draws them.
    cairo_move_to(c.cr(), 30, 14);
    cairo_line_to(c.cr(), 30, 31);
    cairo_line_to(c.cr(), 42, 37);
    setSource(c.cr(), {1, 1, 1, 1});
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
  });
  jobs.picture("game660_target.png", 60, 60, [](Canvas& c) {
    // The discs are painted from the largest to the smallest, with radii 27, 18 and 9 in red,
    // white and red. In the opposite order the last disc would hide the others.
    for (int ring = 0; ring < 3; ++ring) {
      cairo_arc(c.cr(), 30, 30, 27 - ring * 9, 0, 2 * M_PI);
      setSource(c.cr(), ring % 2 ? hex(0xFFFFFF) : kRed);
      cairo_fill(c.cr());
    }
  });
  jobs.picture("game660_hero.png", 112, 98, [](Canvas& c) {
    // Two frames lie one above the other, each 49 high: firing on top, resting below.
    hero(c.cr(), 0, true);
    hero(c.cr(), 49, false);
  });
  jobs.picture("game660_daodan.png", 80, 30, [](Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 58, 6);
    // The two curves meet at (78, 15), halfway between the edges at 6 and 24, and form the pointed
    // nose. They are mirror images, so a change to one needs the same change to the other.
    cairo_curve_to(cr, 72, 6, 78, 15, 78, 15);
    cairo_curve_to(cr, 78, 15, 72, 24, 58, 24);
    cairo_line_to(cr, 6, 24);
    cairo_close_path(cr);
    setSource(cr, kRed);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 10, 8, 10);
    setSource(cr, kYellow);
    cairo_fill(cr);
  });
  for (int type = 1; type <= 6; ++type) {
    jobs.picture("game660_" + n(type) + ".png", 176, 112, [type](Canvas& c) {
      // Two frames side by side, wings up and then wings down; the second starts at 88, half the
      // picture's width.
      target(c.cr(), 0, type, true);
      target(c.cr(), 88, type, false);
    });
  }
  for (int f = 1; f <= 7; ++f) {
    jobs.picture("game660_hit" + n(f) + ".png", 100, 100, [f](Canvas& c) { splash(c, f); });
  }
  // Odd targets earn points and even ones cost them, so the two loops together cover the numbers 1
  // to 6.
  for (int p : {1, 3, 5}) {
    jobs.picture("game660_add_point" + n(p) + ".png", 100, 60, [p](Canvas& c) { points(c, "+" + n(p), kGreen); });
  }
  for (int p : {2, 4, 6}) {
    jobs.picture("game660_remove_point" + n(p) + ".png", 100, 60, [p](Canvas& c) { points(c, "-" + n(p), kRed); });
  }
  const std::vector<std::tuple<std::string, std::string, Rgb>> results = {
      {"success", "过关啦！", kGreen}, {"finish", "全部通关！", kPurple}, {"fail", "时间到了", kGrey}};
  for (const auto& [name, text, colour] : results) {
    jobs.picture("game660_result_" + name + ".png", 500, 300, [text, colour](Canvas& c) {
      // The board is painted first as the ground for the large text.
      paintBoard(c, colour, "");
      TextStyle style;
      style.px = 76;
      style.fill = colour.darker(0.2);
      style.outline = {1, 1, 1, 1};
      style.outlineWidth = 4;
      drawText(c.cr(), text, 250, 120, style);
    });
  }
  const std::vector<std::tuple<std::string, std::string, Rgb, Symbol>> buttons = {
      {"main", "主页", kBlue, Symbol::Home},
      {"retry", "重玩", kOrange, Symbol::Retry},
      {"start", "下一关", kGreen, Symbol::Next}};
  for (const auto& [name, label, colour, symbol] : buttons) {
    jobs.picture("game660_btn_" + name + ".png", 100, 100, [label, colour, symbol](Canvas& c) {
      // Disc, symbol and label share the middle line at x = 50. The symbol is raised to y = 38 to
      // make room for the label at 74.
      glossyCircle(c.cr(), 50, 50, 46, colour);
      paintSymbol(c.cr(), symbol, 50, 38, 44, {1, 1, 1, 1});
      TextStyle style;
      style.px = 22;
      style.outline = colour.darker(0.5);
      style.outlineWidth = 2;
      drawText(c.cr(), label, 50, 74, style);
    });
  }
}

}  // namespace assetgen
