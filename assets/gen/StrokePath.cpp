/*
 * Reads an SVG path word by word and replays it as cairo path calls, leaving the filling to the
 * caller. Commands and numbers must be separated by blanks, because a command is read as a whole
 * word.
 */
#include "StrokePath.h"

#include <sstream>
#include <stdexcept>

namespace assetgen {

void appendStrokePath(cairo_t* cr, const std::string& svg, double size) {
  std::istringstream in(svg);
  double scale = size / 1024.0;
  auto point = [&](double& x, double& y) {
    if (!(in >> x >> y)) {
      throw std::runtime_error("bad stroke path: " + svg);
    }
    x *= scale;
    // Flips the y axis: at size 200, a y of 900 lands on 0 and a y of -124 on 200.
    y = (900.0 - y) * scale;
  };
  cairo_new_sub_path(cr);
  std::string command;
  while (in >> command) {
    double x1, y1, x2, y2, x3, y3;
    if (command == "M") {
      point(x1, y1);
      cairo_move_to(cr, x1, y1);
    } else if (command == "L") {
      point(x1, y1);
      cairo_line_to(cr, x1, y1);
    } else if (command == "Q") {
      double x0, y0;
      // The current point is already scaled and flipped, so it must not go through point again.
      cairo_get_current_point(cr, &x0, &y0);
      point(x1, y1);
      point(x2, y2);
      // A quadratic curve is the cubic whose control points lie 2/3 of the way to its one control point.
      cairo_curve_to(cr, x0 + 2.0 / 3 * (x1 - x0), y0 + 2.0 / 3 * (y1 - y0), x2 + 2.0 / 3 * (x1 - x2),
                     y2 + 2.0 / 3 * (y1 - y2), x2, y2);
    } else if (command == "C") {
      point(x1, y1);
      point(x2, y2);
      point(x3, y3);
      cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    } else if (command == "Z") {
      cairo_close_path(cr);
    } else {
      throw std::runtime_error("unknown stroke path command " + command);
    }
  }
}

}  // namespace assetgen
