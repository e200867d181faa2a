/*
 * Paints the shared picture parts with cairo, taking most measures from the canvas size so that
 * one function serves many sizes. paintBackground lays down a gradient, then clouds, then one
 * decoration, in back to front order. Its random details come from one Dice passed along by
 * reference, so adding or removing a draw shifts the ones after it. Code that moves the origin or
 * sets dashes saves and restores the cairo context; elsewhere a colour or line width may stay set,
 * so each painter sets its own before drawing.
 */
#include "Widgets.h"

#include <cmath>

namespace assetgen {

namespace {

// Two overlapping rows of hills, the lighter one behind, then 14 small flowers. At a height of 480
// the rows rise from 345.6 and 393.6. Each hill is one curve whose control points lie 30 to 70
// above that line; a cubic curve reaches at most three quarters of that, so crests stay within
// 52.5.
void hills(cairo_t* cr, int w, int h, const Theme& t, Dice& dice) {
  for (int layer = 0; layer < 2; ++layer) {
    double base = h * (layer == 0 ? 0.72 : 0.82);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, base);
    double x = 0;
    // The last hill may end beyond the right edge. The outline then returns to the bottom corner
    // outside the canvas, so no gap shows.
    while (x < w) {
      double span = dice.uniform(160, 300);
      cairo_curve_to(cr, x + span * 0.3, base - dice.uniform(30, 70), x + span * 0.7, base - dice.uniform(30, 70),
                     x + span, base);
      x += span;
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setSource(cr, layer == 0 ? t.ground.lighter(0.25) : t.ground);
    cairo_fill(cr);
  }
  for (int i = 0; i < 14; ++i) {
    double fx = dice.uniform(10, w - 10);
    // Starts below the front row's base line at 0.82 of the height, so the flowers stand on the
    // ground.
    double fy = dice.uniform(h * 0.86, h - 8);
    for (int p = 0; p < 5; ++p) {
      double a = p * 2 * M_PI / 5;
      // Without a new sub-path cairo would join each petal to the previous one with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, fx + 5 * std::cos(a), fy + 5 * std::sin(a), 3.5, 0, 2 * M_PI);
    }
    setSource(cr, i % 2 ? hex(0xFFFFFF, 0.9) : hex(0xFFE27A, 0.95));
    cairo_fill(cr);
  }
}

void rainbow(cairo_t* cr, int w, int h) {
  const Rgb bands[] = {colours::kRed,   colours::kOrange, colours::kYellow,
                       colours::kGreen, colours::kBlue,   colours::kPurple};
  for (int i = 0; i < 6; ++i) {
    // The angles from pi to 2 pi run over the top, as y points down. The radius shrinks by 16, the
    // line width, so the bands touch without overlapping. At a width of 800 the radii go from 432
    // to 352, which puts the feet of the outer band beyond the edges.
    cairo_arc(cr, w / 2.0, h * 0.98, w * 0.54 - i * 16, M_PI, 2 * M_PI);
    setSource(cr, bands[i].withAlpha(0.35));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
  }
}

void bubbles(cairo_t* cr, int w, int h, Dice& dice) {
  for (int i = 0; i < 26; ++i) {
    double r = dice.uniform(8, 34);
    cairo_arc(cr, dice.uniform(0, w), dice.uniform(0, h), r, 0, 2 * M_PI);
    setSource(cr, {1, 1, 1, dice.uniform(0.12, 0.3)});
    // The path is kept so that the brighter rim follows the same circle.
    cairo_fill_preserve(cr);
    setSource(cr, {1, 1, 1, 0.45});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void stars(cairo_t* cr, int w, int h, Dice& dice) {
  for (int i = 0; i < 30; ++i) {
    double r = dice.uniform(4, 12);
    // Centres stay in the upper 70 percent, since the hills are painted over the lower part
    // afterwards.
    star(cr, dice.uniform(0, w), dice.uniform(0, h * 0.7), r, r * 0.45, 5, dice.uniform(0, 1));
    setSource(cr, {1, 0.95, 0.6, dice.uniform(0.5, 0.95)});
    cairo_fill(cr);
  }
}

void grass(cairo_t* cr, int w, int h, const Theme& t, Dice& dice) {
  cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
  setSource(cr, t.ground);
  cairo_fill(cr);
  // Blades are 8 wide and 9 apart, and start 2 pixels below the ground's upper edge so that no
  // seam shows. They collect in one path; the fill closes each open triangle by itself.
  for (int x = 0; x < w; x += 9) {
    double tip = dice.uniform(10, 26);
    cairo_move_to(cr, x, h * 0.8 + 2);
    cairo_line_to(cr, x + 4, h * 0.8 - tip);
    cairo_line_to(cr, x + 8, h * 0.8 + 2);
  }
  setSource(cr, t.ground.lighter(0.15));
  cairo_fill(cr);
}

void waves(cairo_t* cr, int w, int h, const Theme& t) {
  for (int layer = 0; layer < 3; ++layer) {
    // At a height of 480 the layers start at 355.2, 393.6 and 432, each nearer one darker and
    // covering the foot of the one behind. The phase shift of 1.3 per layer keeps their crests
    // from lining up.
    double base = h * (0.74 + layer * 0.08);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 10) {
      cairo_line_to(cr, x, base + 10 * std::sin(x / 45.0 + layer * 1.3));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setSource(cr, t.ground.lighter(0.3 - layer * 0.15));
    cairo_fill(cr);
  }
}

void confetti(cairo_t* cr, int w, int h, Dice& dice) {
  const Rgb palette[] = {colours::kRed,  colours::kYellow, colours::kGreen,
                         colours::kBlue, colours::kPink,   colours::kPurple};
  for (int i = 0; i < 60; ++i) {
    // Saved for each piece, or the shifts and turns would add up from one to the next.
    cairo_save(cr);
    cairo_translate(cr, dice.uniform(0, w), dice.uniform(0, h));
    cairo_rotate(cr, dice.uniform(0, M_PI));
    roundedRect(cr, -6, -3, 12, 6, 2);
    // The argument of pick must match the palette's length.
    setSource(cr, palette[dice.pick(6)].withAlpha(0.55));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void desk(cairo_t* cr, int w, int h, const Theme& t) {
  // At a height of 480 the rules run from 24 to 472; the strip painted last, from 432 down, hides
  // the lowest two.
  for (int y = 24; y < h; y += 32) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  setSource(cr, {1, 1, 1, 0.35});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, h * 0.9, w, h * 0.1);
  setSource(cr, t.ground);
  cairo_fill(cr);
}

}  // namespace

void paintBackground(Canvas& c, const Theme& theme, const std::string& seed) {
  cairo_t* cr = c.cr();
  Dice dice(seed);
  int w = c.width();
  int h = c.height();
  cairo_rectangle(cr, 0, 0, w, h);
  linearFill(cr, 0, 0, 0, h, theme.top, theme.bottom);
  // Clouds use the dice before the decoration does, so changing their number also rearranges the
  // bubbles, hills or grass.
  if (theme.deco != Deco::Desk && theme.deco != Deco::Stars) {
    for (int i = 0; i < 4; ++i) {
      cloud(cr, dice.uniform(40, w - 40), dice.uniform(30, h * 0.4), dice.uniform(60, 110), {1, 1, 1, 0.75});
    }
  }
  switch (theme.deco) {
    case Deco::Hills:
      hills(cr, w, h, theme, dice);
      break;
    case Deco::Rainbow:
      // Drawn before the hills, which then cover the feet of the arcs.
      rainbow(cr, w, h);
      hills(cr, w, h, theme, dice);
      break;
    case Deco::Bubbles:
      bubbles(cr, w, h, dice);
      break;
    case Deco::Stars:
      stars(cr, w, h, dice);
      hills(cr, w, h, theme, dice);
      break;
    case Deco::Grass:
      grass(cr, w, h, theme, dice);
      break;
    case Deco::Waves:
      waves(cr, w, h, theme);
      break;
    case Deco::Confetti:
      confetti(cr, w, h, dice);
      break;
    case Deco::Desk:
      desk(cr, w, h, theme);
      break;
  }
}

void paintLabelButton(Canvas& c, const Rgb& colour, const std::string& label, double px) {
  cairo_t* cr = c.cr();
  double w = c.width();
  double h = c.height();
  glossyRounded(cr, 2, 2, w - 4, h - 4, h * 0.42, colour);
  TextStyle style;
  // A px of zero or less means a size taken from the height: a button 100 high gets text of 48 and
  // an outline of 4.32.
  style.px = px > 0 ? px : h * 0.48;
  style.outline = colour.darker(0.45);
  style.outlineWidth = std::max(2.0, style.px * 0.09);
  // Keeps the label clear of the rounded ends, a quarter of the height on each side.
  style.maxWidth = w - h * 0.5;
  drawText(cr, label, w / 2, h * 0.45, style);
}

// Each symbol is laid out in units of a square 100 wide around the origin, then moved and scaled
// into place. Line widths scale too: 12 units at a size of 50 come out as 6 pixels. The colour is
// the caller's choice, and the save and restore keep the transform and line settings from leaking
// out.
void paintSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double size, const Rgb& colour) {
  double s = size / 100.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  setSource(cr, colour);
  cairo_set_line_width(cr, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (symbol) {
    case Symbol::Back:
      // The half circle runs from (4, -18) to (4, 30) and goes on into the lower line; the upper
      // line is a separate stroke leading to the arrowhead.
      cairo_arc(cr, 4, 6, 24, -M_PI / 2, M_PI / 2);
      cairo_line_to(cr, -14, 30);
      cairo_move_to(cr, 4, -18);
      cairo_line_to(cr, -26, -18);
      cairo_stroke(cr);
      cairo_move_to(cr, -38, -18);
      cairo_line_to(cr, -18, -36);
      cairo_line_to(cr, -18, 0);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Symbol::Prev:
    case Symbol::Next: {
      // Mirrors the x coordinates, so one chevron serves both directions.
      double d = symbol == Symbol::Next ? 1 : -1;
      cairo_move_to(cr, -14 * d, -28);
      cairo_line_to(cr, 16 * d, 0);
      cairo_line_to(cr, -14 * d, 28);
      cairo_set_line_width(cr, 15);
      cairo_stroke(cr);
      break;
    }
    case Symbol::Play:
      cairo_move_to(cr, -16, -28);
      cairo_line_to(cr, 28, 0);
      cairo_line_to(cr, -16, 28);
      cairo_close_path(cr);
      // Stroking the same triangle with round joins softens its corners and widens it by 6 units.
      cairo_fill_preserve(cr);
      cairo_stroke(cr);
      break;
    case Symbol::Pause:
      roundedRect(cr, -24, -28, 16, 56, 5);
      roundedRect(cr, 8, -28, 16, 56, 5);
      cairo_fill(cr);
      break;
    case Symbol::Close:
    case Symbol::Cross:
      cairo_move_to(cr, -22, -22);
      cairo_line_to(cr, 22, 22);
      cairo_move_to(cr, 22, -22);
      cairo_line_to(cr, -22, 22);
      cairo_set_line_width(cr, 15);
      cairo_stroke(cr);
      break;
    case Symbol::Tick:
      cairo_move_to(cr, -28, 0);
      cairo_line_to(cr, -8, 22);
      cairo_line_to(cr, 30, -22);
      cairo_set_line_width(cr, 16);
      cairo_stroke(cr);
      break;
    case Symbol::Speaker:
    case Symbol::SpeakerOff:
      cairo_move_to(cr, -34, -12);
      cairo_line_to(cr, -18, -12);
      cairo_line_to(cr, 2, -30);
      cairo_line_to(cr, 2, 30);
      cairo_line_to(cr, -18, 12);
      cairo_line_to(cr, -34, 12);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_set_line_width(cr, 8);
      if (symbol == Symbol::Speaker) {
        cairo_arc(cr, 4, 0, 16, -0.8, 0.8);
        cairo_stroke(cr);
        cairo_arc(cr, 4, 0, 30, -0.8, 0.8);
        cairo_stroke(cr);
      } else {
        cairo_move_to(cr, 14, -14);
        cairo_line_to(cr, 38, 14);
        cairo_move_to(cr, 38, -14);
        cairo_line_to(cr, 14, 14);
        cairo_stroke(cr);
      }
      break;
    case Symbol::Home:
      cairo_move_to(cr, -32, 0);
      cairo_line_to(cr, 0, -28);
      cairo_line_to(cr, 32, 0);
      cairo_stroke(cr);
      cairo_rectangle(cr, -20, 0, 40, 28);
      cairo_fill(cr);
      break;
    case Symbol::Retry:
      // Covers 324 degrees and ends straight above the centre, leaving a gap at the upper right
      // for the arrowhead.
      cairo_arc(cr, 0, 0, 24, -M_PI * 0.3, M_PI * 1.5);
      cairo_stroke(cr);
      cairo_move_to(cr, 6, -40);
      cairo_line_to(cr, 28, -22);
      cairo_line_to(cr, 2, -12);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Symbol::Power:
      // Leaves a gap of 72 degrees centred on the top, where the upright bar goes.
      cairo_arc(cr, 0, 4, 26, -M_PI * 0.3, M_PI * 1.3);
      cairo_stroke(cr);
      cairo_move_to(cr, 0, -30);
      cairo_line_to(cr, 0, 0);
      cairo_stroke(cr);
      break;
    case Symbol::Lock:
      cairo_arc(cr, 0, -8, 16, M_PI, 2 * M_PI);
      cairo_line_to(cr, 16, 2);
      cairo_move_to(cr, -16, 2);
      cairo_line_to(cr, -16, -8);
      cairo_stroke(cr);
      // The body comes after the shackle and covers the ends of its legs.
      roundedRect(cr, -26, 0, 52, 36, 6);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}

void paintRoundButton(Canvas& c, const Rgb& colour, Symbol symbol) {
  // Uses the shorter side, so the disc stays round on an oblong canvas: 100 x 80 gives a radius of
  // 37 and a symbol of 44.4.
  double r = std::min(c.width(), c.height()) / 2.0 - 3;
  glossyCircle(c.cr(), c.width() / 2.0, c.height() / 2.0, r, colour);
  paintSymbol(c.cr(), symbol, c.width() / 2.0, c.height() / 2.0, r * 1.2, {1, 1, 1, 1});
}

void paintPanel(Canvas& c, const Rgb& fill, const Rgb& border, double radius, double borderWidth) {
  fillRounded(c.cr(), 2, 2, c.width() - 4, c.height() - 4, radius, fill, border, borderWidth);
}

void paintCaption(Canvas& c, const std::string& text, const Rgb& fill, const Rgb& outline, double px, Face face) {
  TextStyle style;
  style.face = face;
  style.px = px;
  style.fill = fill;
  style.outline = outline;
  // A transparent outline gets width 0; any other is at least 2 pixels wide.
  style.outlineWidth = outline.a > 0 ? std::max(2.0, px * 0.08) : 0;
  style.maxWidth = c.width() - 6;
  drawText(c.cr(), text, c.width() / 2.0, c.height() / 2.0, style);
}

void paintShade(Canvas& c, double alpha) {
  cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
  setSource(c.cr(), {0, 0, 0, alpha});
  cairo_fill(c.cr());
}

void paintBoard(Canvas& c, const Rgb& border, const std::string& title) {
  cairo_t* cr = c.cr();
  double w = c.width();
  double h = c.height();
  double radius = std::min(w, h) * 0.08;
  // The darker copy lies 4 pixels lower, so a thin edge of it shows under the board as thickness.
  // On a 500 x 300 canvas the cream panel then measures 470 x 264, inset by 15.
  fillRounded(cr, 4, 8, w - 8, h - 12, radius, border.darker(0.25), border.darker(0.25), 0);
  fillRounded(cr, 4, 4, w - 8, h - 12, radius, border, border, 0);
  double inset = std::min(w, h) * 0.05;
  fillRounded(cr, inset, inset, w - 2 * inset, h - 2 * inset - 6, radius * 0.7, colours::kCream, border.lighter(0.5),
              3);
  if (!title.empty()) {
    double tw = w * 0.5;
    double th = h * 0.16;
    glossyRounded(cr, (w - tw) / 2, inset * 0.2, tw, th, th / 2, border.darker(0.1));
    TextStyle style;
    style.px = th * 0.55;
    style.outline = border.darker(0.5);
    style.outlineWidth = 2;
    // The strip's ends are half circles of radius th / 2, so this keeps the title on the straight
    // part.
    style.maxWidth = tw - th;
    drawText(cr, title, w / 2, inset * 0.2 + th * 0.45, style);
  }
}

void paintTianZiGe(cairo_t* cr, double x, double y, double size, const Rgb& line) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, size, size);
  setSource(cr, line);
  cairo_set_line_width(cr, std::max(2.0, size * 0.012));
  cairo_stroke(cr);
  double dashes[] = {size * 0.03, size * 0.025};
  // Set after the frame is stroked, which therefore stays solid. Both middle lines and both
  // diagonals share the one dashed stroke; for a size of 500 the dashes are 15 long with gaps of
  // 12.5.
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, std::max(1.0, size * 0.006));
  cairo_move_to(cr, x + size / 2, y);
  cairo_line_to(cr, x + size / 2, y + size);
  cairo_move_to(cr, x, y + size / 2);
  cairo_line_to(cr, x + size, y + size / 2);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + size, y + size);
  cairo_move_to(cr, x + size, y);
  cairo_line_to(cr, x, y + size);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
