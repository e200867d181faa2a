// Pictures of the colour runner and the balloon game; colour c is always gameColour(c).
#include <cmath>

#include "Icons.h"
#include "Modules.h"
#include "Palette.h"
#include "Widgets.h"

namespace assetgen {

namespace {

using namespace colours;

std::string n(int i) {
  return std::to_string(i);
}

// Colour 0 also gets a background, though buttons and obstacles start at 1. It is lightened less
// than the others, by 0.2 and 0.5 instead of 0.35 and 0.7.
void runnerBackground(Canvas& c, int colour) {
  cairo_t* cr = c.cr();
  Rgb base = gameColour(colour);
  Theme theme{base.lighter(colour == 0 ? 0.2 : 0.35), base.lighter(colour == 0 ? 0.5 : 0.7), base.darker(0.15),
              Deco::Hills};
  paintBackground(c, theme, "runner");
  cairo_rectangle(cr, 0, 300, 800, 60);
  setSource(cr, hex(0x8D6E63, 0.85));
  cairo_fill(cr);
  // All dashes are collected in one path and filled once after the loop. The last starts at 780
  // and is cut off by the picture's edge at 800.
  for (int x = 0; x < 800; x += 60) {
    cairo_rectangle(cr, x, 326, 30, 6);
  }
  setSource(cr, {1, 1, 1, 0.8});
  cairo_fill(cr);
}

// One routine serves all four heights. The corner radius is limited to half the body's height: at
// 26 px it is 11, which rounds the ends fully, while the taller ones get 18.
void obstacle(Canvas& c, int colour) {
  cairo_t* cr = c.cr();
  Rgb base = gameColour(colour);
  double h = c.height();
  glossyRounded(cr, 4, 2, c.width() - 8, h - 4, std::min(18.0, h / 2 - 2), base);
  // The lowest obstacle, 26 px, has no room for a face. The eyes at 42 and 78 are symmetric only
  // on a 120 px wide picture.
  if (h >= 50) {
    double eye = std::min(10.0, h * 0.08);
    for (double x : {42.0, 78.0}) {
      cairo_arc(cr, x, h * 0.4, eye, 0, 2 * M_PI);
      setSource(cr, {1, 1, 1, 1});
      cairo_fill(cr);
      cairo_arc(cr, x + 2, h * 0.4, eye * 0.5, 0, 2 * M_PI);
      setSource(cr, kInk);
      cairo_fill(cr);
    }
  }
}

void runningBoy(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  // Each frame advances a sixth of a full turn, so frame 5 leads smoothly back to frame 0.
  double phase = frame * M_PI / 3;
  double swing = std::sin(phase) * 0.7;
  // The body is highest when the legs are together: 6 px at frames 0 and 3, where swing is 0, and
  // 3 px at the others.
  double bob = std::abs(std::cos(phase)) * 6;
  // The angle is measured from straight down, so 0 hangs vertically and a positive angle swings to
  // the right.
  auto limb = [cr](double x, double y, double angle, double length, const Rgb& colour, double width) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + length * std::sin(angle), y + length * std::cos(angle));
    setSource(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  double hip = 108 - bob;
  limb(60, hip, swing, 44, hex(0x3E5C9A), 14);
  limb(60, hip, -swing, 44, hex(0x2E4C8A), 14);
  // This arm is drawn before the shirt and the other one after it, so one passes behind the body
  // and one in front. They swing in opposite directions, like the legs.
  limb(60, 70 - bob, -swing, 34, hex(0xF4C7A1), 10);
  roundedRect(cr, 40, 58 - bob, 40, 56, 14);
  setSource(cr, kRed);
  cairo_fill(cr);
  limb(60, 70 - bob, swing, 34, hex(0xF4C7A1), 10);
  cairo_arc(cr, 60, 36 - bob, 24, 0, 2 * M_PI);
  setSource(cr, hex(0xF9D7B9));
  cairo_fill_preserve(cr);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Angles between pi and 2 pi lie above the centre because y grows downward. The fill closes the
  // arc with a straight line, which makes a cap of hair.
  cairo_arc(cr, 60, 30 - bob, 25, M_PI * 1.05, M_PI * 1.95);
  setSource(cr, hex(0x4A3728));
  cairo_fill(cr);
  cairo_arc(cr, 70, 38 - bob, 3.5, 0, 2 * M_PI);
  setSource(cr, kInk);
  cairo_fill(cr);
  // The lower part of a circle gives a smile; it is stroked with the ink colour and the width of 3
  // set above.
  cairo_arc(cr, 66, 46 - bob, 6, 0.3, M_PI - 0.3);
  cairo_stroke(cr);
}

// The frame indexes both tables, so it must be 0 to 3. The last label has two characters and gets
// a smaller size to fit the disc.
void countdown(Canvas& c, int frame) {
  const char* labels[] = {"3", "2", "1", "开始"};
  const Rgb colours[] = {kRed, kOrange, kGreen, kBlue};
  glossyCircle(c.cr(), 100, 100, 92, colours[frame]);
  paintCaption(c, labels[frame], {1, 1, 1, 1}, colours[frame].darker(0.5), frame == 3 ? 62 : 110);
}

void addRunner(Jobs& jobs) {
  for (int colour = 0; colour <= 5; ++colour) {
    jobs.picture("game306_color" + n(colour) + "_bg.png", 800, 480,
                 [colour](Canvas& c) { runnerBackground(c, colour); });
  }
  const std::string words[] = {"", "红色", "蓝色", "黄色", "紫色", "绿色"};
  // Pairs of file-name suffix and picture height. The height is not passed to obstacle, which
  // reads it from the canvas.
  const std::pair<int, int> sizes[] = {{5, 200}, {3, 90}, {2, 55}, {1, 26}};
  for (int colour = 1; colour <= 5; ++colour) {
    jobs.picture("game306_color" + n(colour) + "_button.png", 360, 120,
                 [colour, word = words[colour]](Canvas& c) { paintLabelButton(c, gameColour(colour), word, 60); });
    for (const auto& [k, h] : sizes) {
      jobs.picture("game306_color" + n(colour) + "_ci_" + n(k) + ".png", 120, h,
                   [colour](Canvas& c) { obstacle(c, colour); });
    }
  }
  for (int f = 0; f < 4; ++f) {
    jobs.picture("game306_djs" + n(f + 1) + ".png", 200, 200, [f](Canvas& c) { countdown(c, f); });
  }
  jobs.picture("game306_tishi.png", 500, 80, [](Canvas& c) {
    paintCaption(c, "点和障碍物颜色一样的按钮！", kOrange, {1, 1, 1, 1}, 36);
  });
  for (int f = 0; f < 6; ++f) {
    jobs.picture("game306_choose_boy" + n(f + 1) + ".png", 120, 160, [f](Canvas& c) { runningBoy(c, f); });
  }
  jobs.picture("game306_resultbg.png", 800, 480, [](Canvas& c) {
    cairo_t* cr = c.cr();
    fillRounded(cr, 170, 110, 460, 260, 40, hex(0xFFF8E7, 0.96), kOrange, 10);
    // One style is reused and changed step by step, so the order counts: the outline is set last
    // and affects only the title.
    TextStyle style;
    style.px = 36;
    style.fill = kInk;
    drawText(cr, "本次得分", 360, 255, style);
    style.fill = kRed;
    drawText(cr, "最高纪录", 360, 317, style);
    style.px = 48;
    style.fill = kOrange;
    style.outline = {1, 1, 1, 1};
    style.outlineWidth = 3;
    drawText(cr, "游戏结束", 400, 160, style);
  });
  jobs.picture("game306_button_back.png", 160, 70, [](Canvas& c) { paintLabelButton(c, kBlue, "返回"); });
  jobs.picture("game306_button_replay.png", 160, 70, [](Canvas& c) { paintLabelButton(c, kGreen, "再玩一次"); });
}

// Paints string, knot and body from back to front, so the body hides where the others join it. The
// string ends 34 px below the body: the 145 px balloon picture uses 56 + 54 + 34 = 144.
void balloonShape(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& colour) {
  cairo_move_to(cr, cx, cy + ry);
  cairo_curve_to(cr, cx - 6, cy + ry + 14, cx + 6, cy + ry + 22, cx - 2, cy + ry + 34);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 7, cy + ry + 8);
  cairo_line_to(cr, cx + 7, cy + ry + 8);
  cairo_line_to(cr, cx, cy + ry - 2);
  cairo_close_path(cr);
  setSource(cr, colour.darker(0.2));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The scale is undone before stroking; otherwise the outline would be stretched along with the
  // ellipse.
  cairo_restore(cr);
  cairo_pattern_t* shine = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, rx * 0.1, cx, cy, ry);
  Rgb light = colour.lighter(0.5);
  cairo_pattern_add_color_stop_rgb(shine, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(shine, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, shine);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shine);
  setSource(cr, colour.darker(0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - rx * 0.4, cy - ry * 0.45);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, rx * 0.16, ry * 0.26);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setSource(cr, {1, 1, 1, 0.6});
  cairo_fill(cr);
}

// Frames 0 to 5 take t from 1/6 to 1 while alpha falls from about 0.87 to 0.2. At the end the star
// reaches 54 and the dots 54 + 3 = 57 from the centre, still inside the 120 px picture.
void pop(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  double t = (frame + 1) / 6.0;
  double alpha = 1.0 - t * 0.8;
  star(cr, 60, 60, 14 + 40 * t, 8 + 16 * t, 8, t);
  setSource(cr, hex(0xFFE45C, alpha));
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4 + 0.3;
    double r = 18 + 36 * t;
    cairo_arc(cr, 60 + r * std::cos(a), 60 + r * std::sin(a), 7 - 4 * t, 0, 2 * M_PI);
    // There are eight dots and seven colours, so the last dot repeats colour 1.
    setSource(cr, gameColour(i % 7 + 1).withAlpha(alpha));
    cairo_fill(cr);
  }
}

void levelIcon(Canvas& c, int level) {
  cairo_t* cr = c.cr();
  // Colours repeat after seven levels, so level 8 has the card of level 1. The balloon colours
  // below are offset by 1, 3 or 5 places and never match the card's number.
  Rgb card = gameColour((level - 1) % 7 + 1);
  glossyRounded(cr, 6, 6, 168, 138, 30, card.lighter(0.35));
  int count = level % 3 + 1;
  for (int i = 0; i < count; ++i) {
    // Centres the row on x = 90: three balloons stand at 48, 90 and 132, two at 69 and 111.
    double x = 90 + (i - (count - 1) / 2.0) * 42;
    balloonShape(cr, x, 58 + (i % 2) * 8, 24, 30, gameColour((level + i * 2) % 7 + 1));
  }
}

void addBalloons(Jobs& jobs) {
  jobs.picture("game582_gatebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xB3E5FC), hex(0xE1F5FE), hex(0x81C784), Deco::Hills}, "balloon-gate");
    for (int i = 0; i < 5; ++i) {
      balloonShape(c.cr(), 60 + i * 170, 400 - (i % 2) * 30, 22, 28, gameColour(i + 1).withAlpha(0.6));
    }
  });
  jobs.picture("game582_gamebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0x9FD8F7), hex(0xFFF6E0), hex(0x9CCC65), Deco::Grass}, "balloon-game");
  });
  for (int level = 1; level <= 16; ++level) {
    jobs.picture("game582_gate" + n(level) + ".png", 180, 150, [level](Canvas& c) { levelIcon(c, level); });
  }
  for (int colour = 1; colour <= 7; ++colour) {
    jobs.picture("game582_ballon" + n(colour) + ".png", 130, 145,
                 [colour](Canvas& c) { balloonShape(c.cr(), 65, 56, 52, 54, gameColour(colour)); });
  }
  for (int f = 0; f < 6; ++f) {
    jobs.picture("game582_death" + n(f + 1) + ".png", 120, 120, [f](Canvas& c) { pop(c, f); });
  }
  jobs.picture("game582_gamewin.png", 500, 200, [](Canvas& c) {
    for (int i = 0; i < 3; ++i) {
      // The middle star is raised by 14 px, so the three form an arch over the text.
      star(c.cr(), 110 + i * 140, 50 - (i == 1) * 14, 34, 15, 5, 0);
      setSource(c.cr(), kYellow);
      cairo_fill(c.cr());
    }
    TextStyle style;
    style.px = 92;
    style.fill = kOrange;
    style.outline = {1, 1, 1, 1};
    style.outlineWidth = 7;
    drawText(c.cr(), "过关啦！", 250, 140, style);
  });
  jobs.picture("game582_gamefail.png", 500, 200, [](Canvas& c) {
    paintCaption(c, "再试一次吧", kBlue, {1, 1, 1, 1}, 86);
  });
  jobs.picture("game582_playagain.png", 260, 100, [](Canvas& c) { paintLabelButton(c, kGreen, "再玩一次"); });
}

}  // namespace

void addColourArt(Jobs& jobs) {
  addRunner(jobs);
  addBalloons(jobs);
}

}  // namespace assetgen
