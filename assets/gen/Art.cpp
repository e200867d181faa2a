/*
 * Draws vector shapes and outlined text onto in-memory cairo images. A Canvas owns the surface and
 * its context, and the free functions paint through that context. The roundedRect, star and heart
 * functions only add a path, which the caller then fills or strokes, while the fill functions set
 * a source and consume the path. Text goes from drawText through makeLayout to a pango context
 * kept per thread. Path and source are shared state of the context, so a path left behind by one
 * call is painted by the next fill.
 */
#include "Art.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "FontFiles.h"
#include "ImageFile.h"

namespace assetgen {

namespace {

// Pango font maps are not shared between threads, so every worker builds its own, holding only
// the pack's font files: labels then look the same whatever fonts the build machine has.
class FontContext {
 public:
  FontContext() {
    FcConfig* config = FcConfigCreate();
    for (const char* file : {kRoundFontFile, kKaiFontFile, kKaiBoldFontFile}) {
      if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
        throw std::runtime_error(std::string("cannot load font ") + file);
      }
    }
    // The FreeType backend is requested explicitly because the configuration can only be set on a
    // fontconfig-based map.
    map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config);
    // The font map holds its own reference to the configuration, so this one can be dropped.
    FcConfigDestroy(config);
    context_ = pango_font_map_create_context(map_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, glyph shapes and advances scale evenly with size, so drawText can shrink a
    // text by a plain ratio.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
  }
  ~FontContext() {
    g_object_unref(context_);
    g_object_unref(map_);
  }
  PangoContext* context() const { return context_; }

 private:
  PangoFontMap* map_;
  PangoContext* context_;
};

PangoContext* fontContext() {
  // Built when a thread first draws text and freed when that thread ends. If a font fails to load,
  // the exception passes through here and the next call tries again.
  thread_local FontContext context;
  return context.context();
}

// Returns a new layout that the caller must release with g_object_unref. The size is absolute, in
// pixels rather than points, so no screen resolution enters into it.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style, double px) {
  PangoContext* context = fontContext();
  pango_cairo_update_context(cr, context);
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.face == Face::Kai ? kKaiFontFamily : kRoundFontFamily);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

}  // namespace

Rgb Rgb::lighter(double t) const {
  return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a};
}
Rgb Rgb::darker(double t) const {
  return {r * (1 - t), g * (1 - t), b * (1 - t), a};
}

// Takes 0xRRGGBB: 0xFFCC80 gives r = 1.0, g = 204/255 = 0.8 and b = 128/255, about 0.5.
Rgb hex(uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Sets the default for all strokes on this canvas; the limbs of runningBoy get their rounded
  // ends from it.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::save(const std::string& path) const {
  // Cairo may still hold pending drawing, so it is flushed before the pixels are read.
  cairo_surface_flush(surface_);
  writeImage(surface_, path);
}

void setSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Keeps opposite corners from overlapping: a 100 x 50 box asked for radius 40 gets 25.
  radius = std::min({radius, w / 2, h / 2});
  // Stops cairo from drawing a line from an earlier current point to the first arc. The straight
  // sides come from cairo joining one arc to the next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& fill, const Rgb& stroke,
                 double lineWidth) {
  // A stroke is centred on its path, so the path moves in by half the line width. With x = 20, w =
  // 210 and a width of 4 it runs from 22 to 228, and the stroke ends exactly at 20 and 230.
  double inset = lineWidth / 2;
  roundedRect(cr, x + inset, y + inset, w - lineWidth, h - lineWidth, radius);
  setSource(cr, fill);
  if (lineWidth > 0) {
    cairo_fill_preserve(cr);
    setSource(cr, stroke);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void glossyRounded(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base) {
  // The dark shape is painted at full height and the body over it is shorter by rim, which leaves
  // the dark strip showing at the bottom.
  double rim = std::max(2.0, h * 0.08);
  roundedRect(cr, x, y, w, h, radius);
  setSource(cr, base.darker(0.3));
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h - rim, radius);
  linearFill(cr, 0, y, 0, y + h - rim, base.lighter(0.25), base);
  double edge = std::max(1.5, h * 0.03);
  roundedRect(cr, x + edge, y + edge, w - 2 * edge, (h - rim) * 0.45, std::max(1.0, radius - edge));
  // The gradient ends a little above the band's lower edge; past its end cairo repeats the last
  // colour, so the rest stays at alpha 0.05.
  linearFill(cr, 0, y, 0, y + (h - rim) * 0.45, {1, 1, 1, 0.55}, {1, 1, 1, 0.05});
}

void glossyCircle(cairo_t* cr, double cx, double cy, double radius, const Rgb& base) {
  // The dark disc sits lower than the body and reaches cy + 1.06 * radius, so a picture needs that
  // much room below the centre.
  cairo_arc(cr, cx, cy + radius * 0.06, radius, 0, 2 * M_PI);
  setSource(cr, base.darker(0.3));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy - radius * 0.04, radius * 0.94, 0, 2 * M_PI);
  cairo_pattern_t* body =
      cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(body, 0, base.lighter(0.45).r, base.lighter(0.45).g, base.lighter(0.45).b, 1);
  cairo_pattern_add_color_stop_rgba(body, 1, base.r, base.g, base.b, 1);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_save(cr);
  cairo_translate(cr, cx - radius * 0.25, cy - radius * 0.5);
  cairo_scale(cr, radius * 0.45, radius * 0.22);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path keeps its ellipse shape after the restore, while the scale no longer affects later
  // drawing.
  cairo_restore(cr);
  setSource(cr, {1, 1, 1, 0.45});
  cairo_fill(cr);
}

// Fills the current path and clears it. The two points are in the same coordinates as the path,
// not relative to it.
void linearFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from, const Rgb& to) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double radius = i % 2 == 0 ? outer : inner;
    // Y grows downward, so subtracting a quarter turn puts the first tip at the top. Tips and
    // notches alternate: 5 points give 10 corners, 36 degrees apart.
    double angle = rotation - M_PI / 2 + i * M_PI / points;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  cairo_new_sub_path(cr);
  // Starts at the bottom tip, climbs the left side to the notch at cy - 0.3 * size, then mirrors
  // that curve back down.
  cairo_move_to(cr, cx, cy + size * 0.45);
  cairo_curve_to(cr, cx - size * 0.9, cy - size * 0.15, cx - size * 0.45, cy - size * 0.8, cx, cy - size * 0.3);
  cairo_curve_to(cr, cx + size * 0.45, cy - size * 0.8, cx + size * 0.9, cy - size * 0.15, cx, cy + size * 0.45);
  cairo_close_path(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double size, const Rgb& colour) {
  const double blobs[][3] = {
      {-0.5, 0.1, 0.32}, {-0.15, -0.15, 0.42}, {0.25, -0.05, 0.36}, {0.55, 0.12, 0.26}, {0.05, 0.15, 0.35}};
  for (const auto& b : blobs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + b[0] * size, cy + b[1] * size, b[2] * size, 0, 2 * M_PI);
  }
  // One fill for all the circles, so a translucent colour does not darken where they overlap.
  setSource(cr, colour);
  cairo_fill(cr);
}

double drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
  double px = style.px;
  PangoLayout* layout = makeLayout(cr, text, style, px);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // The outline sticks out on both sides, so it is taken off the allowed width. With maxWidth 100
  // and outline 5, 90 remain, and a text 180 wide at 40 px is laid out again at 20 px.
  double fit = style.maxWidth > 0 ? style.maxWidth - 2 * style.outlineWidth : 0;
  if (fit > 0 && logical.width > fit) {
    g_object_unref(layout);
    px = px * fit / logical.width;
    layout = makeLayout(cr, text, style, px);
    pango_layout_get_pixel_extents(layout, &ink, &logical);
  }
  cairo_save(cr);
  cairo_move_to(cr, cx - logical.width / 2.0 - logical.x, cy - logical.height / 2.0 - logical.y);
  pango_cairo_layout_path(cr, layout);
  if (style.outlineWidth > 0) {
    setSource(cr, style.outline);
    // Doubled because the fill afterwards covers the inner half of the stroke, leaving
    // outlineWidth visible outside the glyphs.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setSource(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
  g_object_unref(layout);
  return logical.width;
}

// Folds the seed in byte by byte, so the same name gives the same sequence. Unsigned bytes keep
// that true for UTF-8 whatever the sign of char.
Dice::Dice(const std::string& seed) : state_(1469598103934665603ULL) {
  for (unsigned char c : seed) {
    state_ = (state_ ^ c) * 1099511628211ULL;
  }
}

double Dice::uniform(double lo, double hi) {
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  // A double holds 53 bits exactly, so the top 53 bits of the state give a fraction from 0 up to
  // but not including 1.
  double unit = static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
  return lo + (hi - lo) * unit;
}

int Dice::pick(int count) {
  // Returns 0 to count - 1, so count must be at least 1. The min covers a product that rounds up
  // to count itself.
  return std::min(count - 1, static_cast<int>(uniform(0, count)));
}

}  // namespace assetgen
