#pragma once

#include <string>

#include "Art.h"

// The recurring kinds of picture: full-screen scenes, buttons, panels and captions, in one soft,
// rounded style so that every screen looks part of the same app.
namespace assetgen {

enum class Deco { Hills, Rainbow, Bubbles, Stars, Grass, Waves, Confetti, Desk };

struct Theme {
  Rgb top, bottom, ground;
  Deco deco = Deco::Hills;
};

enum class Symbol { Back, Prev, Next, Play, Pause, Close, Speaker, SpeakerOff, Home, Retry, Tick, Cross, Power, Lock };

// Scene backgrounds (800 x 480): a sky gradient with the theme's decoration; the seed varies the details.
void paintBackground(Canvas& c, const Theme& theme, const std::string& seed);
// A glossy pill across the whole canvas with a white outlined label.
void paintLabelButton(Canvas& c, const Rgb& colour, const std::string& label, double px = 0);
// A glossy round button with a symbol.
void paintRoundButton(Canvas& c, const Rgb& colour, Symbol symbol);
// The symbol alone, white, centred on (cx, cy) within a square of the given edge.
void paintSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double size, const Rgb& colour);
// A rounded panel with a border filling the canvas.
void paintPanel(Canvas& c, const Rgb& fill, const Rgb& border, double radius, double borderWidth);
// Outlined text centred on a transparent canvas, shrunk to fit its width.
void paintCaption(Canvas& c, const std::string& text, const Rgb& fill, const Rgb& outline, double px,
                  Face face = Face::Round);
// A translucent black shade.
void paintShade(Canvas& c, double alpha);
// A soft board: a cream panel with a coloured border and an optional title strip.
void paintBoard(Canvas& c, const Rgb& border, const std::string& title);
// Writing guide of a square board: a tian-zi grid (four dashed quarters) inside a frame.
void paintTianZiGe(cairo_t* cr, double x, double y, double size, const Rgb& line);

namespace colours {
inline const Rgb kInk = hex(0x4A3728);
inline const Rgb kCream = hex(0xFFF8E7);
inline const Rgb kGreen = hex(0x5CC45A);
inline const Rgb kBlue = hex(0x4A9FE8);
inline const Rgb kOrange = hex(0xFF9F2E);
inline const Rgb kRed = hex(0xF0524F);
inline const Rgb kPink = hex(0xFF7EB6);
inline const Rgb kPurple = hex(0x9B6BDE);
inline const Rgb kYellow = hex(0xFFC93C);
inline const Rgb kTeal = hex(0x2EC4B6);
inline const Rgb kGrey = hex(0x9AA5B1);
}  // namespace colours

}  // namespace assetgen
