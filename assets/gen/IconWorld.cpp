// Animals, the sky, home and toys.
#include <array>
#include <cmath>

#include "IconParts.h"

namespace assetgen::icons {

// The outline runs from the left cheek over both ears, and a single curve back to the start forms
// the chin. The four whiskers are gathered into one path and stroked together.
void cat(cairo_t* cr) {
  cairo_move_to(cr, -34, -6);
  cairo_line_to(cr, -30, -42);
  cairo_line_to(cr, -8, -26);
  cairo_line_to(cr, 8, -26);
  cairo_line_to(cr, 30, -42);
  cairo_line_to(cr, 34, -6);
  cairo_curve_to(cr, 40, 30, -40, 30, -34, -6);
  outlined(cr, hex(0xFFB347));
  face(cr, -6, 13);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 20, 6);
    cairo_line_to(cr, side * 42, 2);
    cairo_move_to(cr, side * 20, 10);
    cairo_line_to(cr, side * 42, 12);
  }
  setSource(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The ears are centred on the rim of the head (x = 32, its radius) and painted after it, so their
// inner halves lie over the head. The nose follows the muzzle for the same reason.
void dog(cairo_t* cr) {
  cairo_arc(cr, 0, 0, 32, 0, 2 * M_PI);
  outlined(cr, hex(0xD9A066));
  for (int side : {-1, 1}) {
    ellipse(cr, side * 32, -2, 11, 24);
    outlined(cr, hex(0x8B5A2B));
  }
  ellipse(cr, 0, 12, 14, 10);
  outlined(cr, hex(0xF4D7B0), 2.5);
  dot(cr, 0, 6, 5, kInk);
  dot(cr, -12, -8, 4, kInk);
  dot(cr, 12, -8, 4, kInk);
}

// The fish looks left. Its tail starts at x = 28, 2 units inside the end of the body, so no gap
// shows between them.
void fish(cairo_t* cr) {
  cairo_move_to(cr, -36, 0);
  cairo_curve_to(cr, -20, -30, 20, -30, 30, 0);
  cairo_curve_to(cr, 20, 30, -20, 30, -36, 0);
  outlined(cr, hex(0x4DB6F2));
  cairo_move_to(cr, 28, 0);
  cairo_line_to(cr, 46, -18);
  cairo_line_to(cr, 46, 18);
  cairo_close_path(cr);
  outlined(cr, hex(0x2E8FD8));
  dot(cr, -18, -6, 5, {1, 1, 1, 1});
  dot(cr, -18, -6, 2.5, kInk);
  for (double x : {-2.0, 10.0}) {
    // Each scale mark is stroked within the loop; gathered into one path, the second arc would be
    // joined to the first by a line.
    cairo_arc(cr, x, 0, 10, -1.1, 1.1);
    setSource(cr, {1, 1, 1, 0.6});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// The body reaches x = 26 and the beak starts at 24. The beak stays open on that side, so no ink
// line separates it from the body.
void bird(cairo_t* cr) {
  cairo_arc(cr, -4, 4, 30, 0, 2 * M_PI);
  outlined(cr, hex(0xFFD23F));
  cairo_move_to(cr, -8, 8);
  cairo_curve_to(cr, -20, -8, -40, 4, -30, 22);
  cairo_close_path(cr);
  outlined(cr, hex(0xF5A623), 2.5);
  cairo_move_to(cr, 24, -4);
  cairo_line_to(cr, 42, 2);
  cairo_line_to(cr, 24, 8);
  outlined(cr, hex(0xFF7F27), 2.5);
  dot(cr, 10, -6, 4, kInk);
}

// The ears reach down to y = -6 and the head is painted over their lower ends, so it must come
// after them.
void rabbit(cairo_t* cr) {
  for (int side : {-1, 1}) {
    ellipse(cr, side * 12, -28, 8, 22);
    outlined(cr, hex(0xFFFFFF));
    ellipse(cr, side * 12, -28, 3.5, 14);
    setSource(cr, hex(0xFFB6C8));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 12, 28, 0, 2 * M_PI);
  outlined(cr, hex(0xFFFFFF));
  face(cr, 8, 11);
}

// Rays are 30 degrees apart. With width 6 and the round caps set by drawIcon, each covers radius
// 29 to 49, just inside the box, and the disc painted afterwards meets the inner ends.
void sun(cairo_t* cr) {
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, 32 * std::cos(a), 32 * std::sin(a));
    cairo_line_to(cr, 46 * std::cos(a), 46 * std::sin(a));
  }
  setSource(cr, hex(0xFFB020));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
  outlined(cr, hex(0xFFD93B));
  face(cr, -4, 10);
}

void moon(cairo_t* cr) {
  // The outer arc takes the long way round the left side, leaving the right open. The backward arc
  // then returns along a smaller circle shifted right, which hollows out the crescent; cairo joins
  // the arc ends with short lines, and closing the path adds the last one.
  cairo_arc(cr, 0, 0, 40, 0.6, 2 * M_PI - 0.6);
  cairo_arc_negative(cr, 18, -6, 30, 2 * M_PI - 1.0, 1.1);
  cairo_close_path(cr);
  outlined(cr, hex(0xFFE66D));
  dot(cr, -18, -6, 3.5, kInk);
}

void starIcon(cairo_t* cr) {
  star(cr, 0, 4, 46, 20, 5, 0);
  outlined(cr, hex(0xFFD23F));
  face(cr, 2, 9);
}

void tree(cairo_t* cr) {
  cairo_rectangle(cr, -8, 10, 16, 36);
  outlined(cr, hex(0x9C6B3F));
  // Only the first entry names its type; the bare braced ones take it from there. The three
  // circles run the same way round, so their overlaps are filled rather than left as holes.
  for (const auto& b : {std::array<double, 3>{0, -18, 28}, {-20, 2, 20}, {20, 2, 20}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b[0], b[1], b[2], 0, 2 * M_PI);
  }
  outlined(cr, hex(0x5DBB46));
  dot(cr, -10, -20, 5, hex(0xE8413C));
  dot(cr, 14, -6, 5, hex(0xE8413C));
}

// The roof is painted after the wall and reaches 2 units below its top, hiding that edge. The door
// ends at 14 + 28 = 42, level with the foot of the wall (-4 + 46).
void house(cairo_t* cr) {
  cairo_rectangle(cr, -32, -4, 64, 46);
  outlined(cr, hex(0xFFE0A3));
  cairo_move_to(cr, -42, -2);
  cairo_line_to(cr, 0, -42);
  cairo_line_to(cr, 42, -2);
  cairo_close_path(cr);
  outlined(cr, hex(0xE8613C));
  roundedRect(cr, -8, 14, 16, 28, 4);
  outlined(cr, hex(0x9C6B3F), 2.5);
  cairo_rectangle(cr, 14, 6, 12, 12);
  outlined(cr, hex(0x9AD8FF), 2.5);
}

// The wheels are centred at y = 26, the lower edge of the body (-4 + 30), so half of each hangs
// below it.
void car(cairo_t* cr) {
  roundedRect(cr, -44, -4, 88, 30, 10);
  outlined(cr, hex(0x3E8EDE));
  cairo_move_to(cr, -26, -4);
  cairo_line_to(cr, -16, -26);
  cairo_line_to(cr, 16, -26);
  cairo_line_to(cr, 28, -4);
  cairo_close_path(cr);
  outlined(cr, hex(0x9AD8FF));
  for (double x : {-24.0, 24.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, 26, 11, 0, 2 * M_PI);
    outlined(cr, hex(0x555555));
    dot(cr, x, 26, 4, hex(0xDDDDDD));
  }
}

void book(cairo_t* cr) {
  cairo_move_to(cr, 0, -28);
  cairo_curve_to(cr, -16, -36, -34, -34, -44, -28);
  cairo_line_to(cr, -44, 32);
  cairo_curve_to(cr, -34, 26, -16, 26, 0, 34);
  cairo_curve_to(cr, 16, 26, 34, 26, 44, 32);
  cairo_line_to(cr, 44, -28);
  cairo_curve_to(cr, 34, -34, 16, -36, 0, -28);
  cairo_close_path(cr);
  outlined(cr, hex(0xFFFFFF));
  // The spine and the ruled lines share one path and one stroke; the lines stop 10 units short of
  // the spine on both pages.
  cairo_move_to(cr, 0, -28);
  cairo_line_to(cr, 0, 34);
  for (double y : {-14.0, -2.0, 10.0}) {
    cairo_move_to(cr, -34, y);
    cairo_line_to(cr, -10, y);
    cairo_move_to(cr, 10, y);
    cairo_line_to(cr, 34, y);
  }
  setSource(cr, hex(0x7FA8D8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The stem and leaf come first because the petals cover the top of the stem at y = 8. Six petals
// sit 60 degrees apart on a circle of radius 17, and the centre, painted last, hides where they
// crowd together.
void flower(cairo_t* cr) {
  cairo_move_to(cr, 0, 8);
  cairo_line_to(cr, 0, 46);
  setSource(cr, hex(0x4C9A2A));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  leaf(cr, 0, 34, -0.5, 20);
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 17 * std::cos(a), -12 + 17 * std::sin(a), 12, 0, 2 * M_PI);
    outlined(cr, hex(0xFF7EB6), 2.5);
  }
  cairo_arc(cr, 0, -12, 11, 0, 2 * M_PI);
  outlined(cr, hex(0xFFD23F), 2.5);
}

void ball(cairo_t* cr) {
  cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
  outlined(cr, hex(0xFFFFFF));
  const uint32_t colours[] = {0xE8413C, 0xFFD23F, 0x3E8EDE};
  for (int i = 0; i < 3; ++i) {
    double a = i * 2 * M_PI / 3;
    cairo_move_to(cr, 0, 0);
    // The arc is joined to the centre by a line, which gives a wedge. Wedges of 60 degrees at
    // steps of 120 leave white ones between them, and radius 38 stops short of the ink ring, which
    // starts at 38.5.
    cairo_arc(cr, 0, 0, 38, a, a + M_PI / 3);
    cairo_close_path(cr);
    setSource(cr, hex(colours[i]));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  dot(cr, -14, -16, 7, {1, 1, 1, 0.5});
}

// The string starts at y = 28, exactly the bottom of the balloon (-8 + 36), and is painted first
// so that the outline covers its end.
void balloon(cairo_t* cr) {
  cairo_move_to(cr, 0, 28);
  cairo_curve_to(cr, -8, 36, 8, 40, 0, 48);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ellipse(cr, 0, -8, 30, 36);
  outlined(cr, hex(0xFF5A6E));
  dot(cr, -10, -22, 6, {1, 1, 1, 0.55});
}

// The sails stand 4 units apart; with 1.5 units of ink on each facing edge, a gap of 1 stays open
// where a mast would be.
void boat(cairo_t* cr) {
  cairo_move_to(cr, -42, 12);
  cairo_line_to(cr, 42, 12);
  cairo_line_to(cr, 28, 34);
  cairo_line_to(cr, -28, 34);
  cairo_close_path(cr);
  outlined(cr, hex(0xE8613C));
  cairo_move_to(cr, 2, 8);
  cairo_line_to(cr, 2, -42);
  cairo_line_to(cr, 34, 8);
  cairo_close_path(cr);
  outlined(cr, hex(0xFFFFFF));
  cairo_move_to(cr, -2, 8);
  cairo_line_to(cr, -2, -30);
  cairo_line_to(cr, -28, 8);
  cairo_close_path(cr);
  outlined(cr, hex(0xFFD23F));
}

// The upper wings meet at x = 0 (20 - 20), so the body is painted last to cover the seam.
void butterfly(cairo_t* cr) {
  for (int side : {-1, 1}) {
    ellipse(cr, side * 20, -14, 20, 18);
    outlined(cr, hex(0xB57EDC));
    ellipse(cr, side * 16, 16, 14, 13);
    outlined(cr, hex(0xFF9ECF));
    dot(cr, side * 20, -14, 6, hex(0xFFFFFF, 0.7));
  }
  ellipse(cr, 0, 0, 5, 26);
  outlined(cr, hex(0x4A3728));
}

void heartIcon(cairo_t* cr) {
  heart(cr, 0, 6, 50);
  outlined(cr, hex(0xFF4F79));
  dot(cr, -16, -8, 6, {1, 1, 1, 0.5});
}

void umbrella(cairo_t* cr) {
  cairo_move_to(cr, 0, -4);
  cairo_line_to(cr, 0, 34);
  // Going backwards from pi, the arc starts where the shaft ends, at (0, 34), and passes below its
  // centre to form the hooked handle. The canopy is painted afterwards and hides the top of the
  // shaft.
  cairo_arc_negative(cr, 8, 34, 8, M_PI, 0);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, -44, -2);
  cairo_curve_to(cr, -40, -44, 40, -44, 44, -2);
  cairo_curve_to(cr, 30, -10, 16, -10, 0, -2);
  cairo_curve_to(cr, -16, -10, -30, -10, -44, -2);
  outlined(cr, hex(0x4DB6F2));
}

}  // namespace assetgen::icons
