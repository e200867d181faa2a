// Fruit and vegetables, and the small pieces every picture shares.
#include <array>
#include <cmath>

#include "IconParts.h"

namespace assetgen::icons {

// The preserving fill keeps the path for the ink stroke, which then clears it, so the next shape
// starts with no current point. An open path is filled as if closed, but its open side gets no
// ink.
void outlined(cairo_t* cr, const Rgb& fill, double width) {
  setSource(cr, fill);
  cairo_fill_preserve(cr);
  setSource(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Only adds the path; the caller paints it. The scale is undone before any stroke, so the outline
// keeps an even width however flat the ellipse is.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void dot(cairo_t* cr, double x, double y, double r, const Rgb& c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  setSource(cr, c);
  cairo_fill(cr);
}

// Draws two mirrored curves from the stalk to the tip and back along the rotated x axis. Since y
// grows downwards, a negative angle lifts the tip. It paints whatever path is pending, so finish
// earlier shapes first.
void leaf(cairo_t* cr, double x, double y, double angle, double length) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.8, -length * 0.3, length, 0);
  cairo_curve_to(cr, length * 0.8, length * 0.3, length * 0.3, length * 0.35, 0, 0);
  cairo_restore(cr);
  outlined(cr, hex(0x6CC24A), 2.5);
}

// The face is mirrored about x = 0, with eyes at y, spread to each side, and cheeks 6 further out
// and 8 lower.
void face(cairo_t* cr, double y, double spread) {
  dot(cr, -spread, y, 3.5, kInk);
  dot(cr, spread, y, 3.5, kInk);
  dot(cr, -spread - 6, y + 8, 4, hex(0xFF8FA3, 0.7));
  dot(cr, spread + 6, y + 8, 4, hex(0xFF8FA3, 0.7));
  // Angles from 0.2 to just under pi pass through the downward direction, which makes the arc a
  // smile.
  cairo_arc(cr, 0, y + 5, 5, 0.2, M_PI - 0.2);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void apple(cairo_t* cr) {
  cairo_move_to(cr, 0, -26);
  cairo_curve_to(cr, 20, -40, 46, -28, 42, 2);
  cairo_curve_to(cr, 40, 30, 18, 44, 0, 36);
  cairo_curve_to(cr, -18, 44, -40, 30, -42, 2);
  cairo_curve_to(cr, -46, -28, -20, -40, 0, -26);
  outlined(cr, hex(0xE8413C));
  ellipse(cr, -20, -12, 7, 11);
  setSource(cr, {1, 1, 1, 0.5});
  cairo_fill(cr);
  cairo_move_to(cr, 0, -26);
  cairo_curve_to(cr, 0, -36, 3, -42, 6, -46);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  leaf(cr, 4, -38, -0.5, 24);
}

// The stalk is left open, so no ink line is drawn along its edge against the fruit.
void banana(cairo_t* cr) {
  cairo_move_to(cr, -38, -22);
  cairo_curve_to(cr, -30, 30, 20, 42, 44, 10);
  cairo_curve_to(cr, 30, 22, -8, 20, -26, -26);
  cairo_close_path(cr);
  outlined(cr, hex(0xFFD93B));
  cairo_move_to(cr, -38, -22);
  cairo_line_to(cr, -34, -32);
  cairo_line_to(cr, -26, -28);
  outlined(cr, hex(0x8A6A2E));
}

void pear(cairo_t* cr) {
  cairo_move_to(cr, 0, -34);
  cairo_curve_to(cr, 14, -34, 14, -12, 26, 4);
  cairo_curve_to(cr, 40, 24, 26, 44, 0, 42);
  cairo_curve_to(cr, -26, 44, -40, 24, -26, 4);
  cairo_curve_to(cr, -14, -12, -14, -34, 0, -34);
  outlined(cr, hex(0xC7DB4C));
  cairo_move_to(cr, 0, -34);
  cairo_line_to(cr, 3, -46);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  leaf(cr, 3, -42, -0.3, 20);
}

// Circles of radius 11 stand 18 apart, so neighbours in a row overlap by 4 and each later grape
// covers part of the one before.
void grapes(cairo_t* cr) {
  const double spots[][2] = {{-18, -14}, {0, -14}, {18, -14}, {-9, 2},  {9, 2},
                             {-18, 18},  {0, 18},  {18, 18},  {-9, 34}, {9, 34}};
  for (const auto& s : spots) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s[0], s[1] - 4, 11, 0, 2 * M_PI);
    outlined(cr, hex(0x8E5BD6), 2.5);
    dot(cr, s[0] - 4, s[1] - 8, 3, {1, 1, 1, 0.6});
  }
  leaf(cr, 0, -28, -2.4, 22);
  leaf(cr, 0, -28, -0.6, 22);
}

void watermelon(cairo_t* cr) {
  cairo_move_to(cr, -46, -6);
  // Running backwards from pi to 0 goes through the lower half, so the slice has its flat side up.
  // The second arc, 8 units smaller, leaves a green rind.
  cairo_arc_negative(cr, 0, -6, 46, M_PI, 0);
  cairo_close_path(cr);
  outlined(cr, hex(0x3FA34D));
  cairo_move_to(cr, -38, -6);
  cairo_arc_negative(cr, 0, -6, 38, M_PI, 0);
  cairo_close_path(cr);
  setSource(cr, hex(0xFF5A6E));
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    // The seeds fan from 0.15 pi to about 0.85 pi, nearly even about the middle of the slice.
    double a = M_PI * (0.15 + i * 0.117);
    ellipse(cr, 24 * std::cos(a), -6 + 24 * std::sin(a), 2.5, 4);
    setSource(cr, kInk);
    cairo_fill(cr);
  }
}

void strawberry(cairo_t* cr) {
  cairo_move_to(cr, 0, 44);
  cairo_curve_to(cr, -30, 26, -42, -8, -30, -22);
  cairo_curve_to(cr, -18, -34, 18, -34, 30, -22);
  cairo_curve_to(cr, 42, -8, 30, 26, 0, 44);
  outlined(cr, hex(0xF2435A));
  for (int row = 0; row < 4; ++row) {
    for (int col = -2; col <= 2; ++col) {
      double x = col * 11 + (row % 2) * 5;
      double y = -14 + row * 13;
      // The limit shrinks with the taper of the berry: row 0 keeps all five seeds (up to 22 < 28),
      // while row 3 has a limit of 13 and keeps only x = -6 and 5.
      if (std::abs(x) < 28 - row * 5) {
        ellipse(cr, x, y, 1.8, 3);
        setSource(cr, hex(0xFFF0A0));
        cairo_fill(cr);
      }
    }
  }
  star(cr, 0, -28, 20, 8, 5, M_PI);
  outlined(cr, hex(0x5DBB46), 2.5);
}

// The circle starts without a new sub-path, so a current point left by the caller would add a line
// to it.
void orange(cairo_t* cr) {
  cairo_arc(cr, 0, 4, 38, 0, 2 * M_PI);
  outlined(cr, hex(0xFF9A2E));
  dot(cr, -12, -10, 7, {1, 1, 1, 0.45});
  leaf(cr, 2, -32, -0.6, 22);
}

// Both stalks meet at (8, -40) and are stroked first, so that the fruit covers their lower ends.
void cherry(cairo_t* cr) {
  cairo_move_to(cr, -16, 16);
  cairo_curve_to(cr, -12, -10, 0, -30, 8, -40);
  cairo_move_to(cr, 18, 20);
  cairo_curve_to(cr, 16, -6, 12, -30, 8, -40);
  setSource(cr, hex(0x6B8E23));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (double x : {-18.0, 20.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, 26, 16, 0, 2 * M_PI);
    outlined(cr, hex(0xD7263D));
    dot(cr, x - 6, 20, 4, {1, 1, 1, 0.55});
  }
  leaf(cr, 8, -40, 0.2, 24);
}

void carrot(cairo_t* cr) {
  cairo_move_to(cr, -14, -22);
  cairo_line_to(cr, 14, -22);
  cairo_curve_to(cr, 14, 0, 6, 30, 0, 46);
  cairo_curve_to(cr, -6, 30, -14, 0, -14, -22);
  outlined(cr, hex(0xFF8C2B));
  for (double a : {-2.0, -1.57, -1.1}) {
    leaf(cr, 0, -22, a, 26);
  }
}

// The stem has no ink along its top at y = 0; the cap, drawn later and reaching down to y = 4,
// hides that open edge.
void mushroom(cairo_t* cr) {
  cairo_move_to(cr, -12, 0);
  cairo_line_to(cr, -14, 38);
  cairo_line_to(cr, 14, 38);
  cairo_line_to(cr, 12, 0);
  outlined(cr, hex(0xFFF3DC));
  cairo_move_to(cr, -44, 4);
  cairo_curve_to(cr, -44, -44, 44, -44, 44, 4);
  cairo_close_path(cr);
  outlined(cr, hex(0xE8413C));
  dot(cr, -20, -14, 7, {1, 1, 1, 1});
  dot(cr, 8, -24, 6, {1, 1, 1, 1});
  dot(cr, 26, -6, 5, {1, 1, 1, 1});
}

}  // namespace assetgen::icons
