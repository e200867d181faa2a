/*
 * Gives the painters one ink colour and a few drawing helpers, and declares the painters with the
 * single signature that the table in Icons.cpp stores. A painter builds a path and hands it to a
 * helper or paints it itself; positions, radii and line widths are all in box units, which
 * drawIcon scales.
 */
#pragma once

#include <cairo.h>

#include "Art.h"

// Shared pieces of the cartoon pictures of Icons.cpp; each painter draws in a 100 x 100 box
// centred on the origin.
namespace assetgen::icons {

inline const Rgb kInk = hex(0x4A3728);

void outlined(cairo_t* cr, const Rgb& fill, double width = 3);
// Leaves its path unpainted, unlike the other helpers here, so follow it with a fill, a stroke or
// outlined().
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void dot(cairo_t* cr, double x, double y, double r, const Rgb& c);
void leaf(cairo_t* cr, double x, double y, double angle, double length);
void face(cairo_t* cr, double y, double spread);

void apple(cairo_t* cr);
void banana(cairo_t* cr);
void pear(cairo_t* cr);
void grapes(cairo_t* cr);
void watermelon(cairo_t* cr);
void strawberry(cairo_t* cr);
void orange(cairo_t* cr);
void cherry(cairo_t* cr);
void carrot(cairo_t* cr);
void mushroom(cairo_t* cr);
void cat(cairo_t* cr);
void dog(cairo_t* cr);
void fish(cairo_t* cr);
void bird(cairo_t* cr);
void rabbit(cairo_t* cr);
void sun(cairo_t* cr);
void moon(cairo_t* cr);
void starIcon(cairo_t* cr);
void tree(cairo_t* cr);
void house(cairo_t* cr);
void car(cairo_t* cr);
void book(cairo_t* cr);
void flower(cairo_t* cr);
void ball(cairo_t* cr);
void balloon(cairo_t* cr);
void boat(cairo_t* cr);
void butterfly(cairo_t* cr);
void heartIcon(cairo_t* cr);
void umbrella(cairo_t* cr);

}  // namespace assetgen::icons
