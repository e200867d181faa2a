#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

// Drawing helpers shared by every picture of the pack: a canvas that owns a cairo surface,
// soft rounded shapes, and text laid out by pango with the pack's own fonts.
namespace assetgen {

struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
  Rgb lighter(double t) const;  // mixed toward white by t (0..1)
  Rgb darker(double t) const;   // mixed toward black by t (0..1)
  Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

Rgb hex(uint32_t rgb, double alpha = 1.0);

enum class Face { Round, Kai };

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Writes the picture; the format follows the name's extension (.png or .jpg).
  void save(const std::string& path) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setSource(cairo_t* cr, const Rgb& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void fillRounded(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& fill, const Rgb& stroke,
                 double lineWidth);
// A raised, glossy rounded shape: a darker rim below, the body, a highlight band on top.
void glossyRounded(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base);
void glossyCircle(cairo_t* cr, double cx, double cy, double radius, const Rgb& base);
void linearFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from, const Rgb& to);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void heart(cairo_t* cr, double cx, double cy, double size);
void cloud(cairo_t* cr, double cx, double cy, double size, const Rgb& colour);

struct TextStyle {
  Face face = Face::Round;
  double px = 32;
  Rgb fill = {1, 1, 1, 1};
  Rgb outline = {0, 0, 0, 0};
  double outlineWidth = 0;
  double maxWidth = 0;  // shrinks the text to fit when > 0
  bool bold = false;
};

// Draws text centred on (cx, cy); returns the width it took.
double drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

// Deterministic pseudo-random numbers for decoration, seeded from a name.
class Dice {
 public:
  explicit Dice(const std::string& seed);
  double uniform(double lo, double hi);
  int pick(int count);

 private:
  uint64_t state_;
};

}  // namespace assetgen
