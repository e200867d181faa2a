// Pictures of the shell: loading and main menu, consent dialogs, parent gate, game list and the
// generic buttons and decorations the loading screen puts into the texture cache.
#include <cmath>

#include "Icons.h"
#include "Modules.h"
#include "Widgets.h"

namespace assetgen {

namespace {

using namespace colours;

const Theme kMenu{hex(0x7FD3FF), hex(0xD8F3FF), hex(0x7ACB5A), Deco::Rainbow};
const Theme kGate{hex(0xFFD6E8), hex(0xFFF4D6), hex(0xF6B26B), Deco::Confetti};

// The glyph is sized from the tile, 108 pixels for a height of 180, and sits 6 pixels above the
// middle. Its outline is a darker shade of the tile's own colour.
void titleTile(Canvas& c, const std::string& glyph, const Rgb& colour) {
  cairo_t* cr = c.cr();
  glossyRounded(cr, 8, 8, c.width() - 16, c.height() - 16, 40, colour);
  TextStyle style;
  style.face = Face::Kai;
  style.bold = true;
  style.px = c.height() * 0.6;
  style.outline = colour.darker(0.5);
  style.outlineWidth = 6;
  drawText(cr, glyph, c.width() / 2.0, c.height() / 2.0 - 6, style);
}

// Draws one of four frames; frame must be 0 to 3 because it indexes both tables. The star is
// largest and fully opaque in frame 2 with a radius of 28, which together with half the outline
// still fits the 60 pixel picture. Each frame also turns it by another 0.2.
void twinkle(Canvas& c, int frame) {
  const double scale[] = {0.45, 0.75, 1.0, 0.6};
  const double alpha[] = {0.6, 0.9, 1.0, 0.5};
  cairo_t* cr = c.cr();
  double r = 28 * scale[frame];
  star(cr, 30, 30, r, r * 0.42, 5, frame * 0.2);
  setSource(cr, hex(0xFFE45C, alpha[frame]));
  cairo_fill_preserve(cr);
  setSource(cr, hex(0xFFFFFF, alpha[frame]));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Paints a card from back to front: coloured card, cream window, art, label. The art callback gets
// no size and draws in picture coordinates, so it has to know the window. On the 250 x 350 cards
// made below, the window spans x from 26 to 224 and y from 26 to 243, and the label is centred at
// y = 287.
void gameCard(Canvas& c, const std::string& label, const Rgb& colour, const std::function<void(cairo_t*)>& art) {
  cairo_t* cr = c.cr();
  glossyRounded(cr, 6, 6, c.width() - 12, c.height() - 12, 36, colour);
  fillRounded(cr, 26, 26, c.width() - 52, c.height() * 0.62, 26, kCream, colour.lighter(0.5), 4);
  art(cr);
  TextStyle style;
  style.px = 44;
  style.outline = colour.darker(0.5);
  style.outlineWidth = 4;
  style.maxWidth = c.width() - 30;
  drawText(cr, label, c.width() / 2.0, c.height() * 0.82, style);
}

// Writes text into the window of a 250 pixel wide game card. The fixed centre and the width limit
// of 190 belong to that window, which is 198 wide, so they must change together with gameCard's
// layout.
void textArt(cairo_t* cr, const std::string& text, double px, const Rgb& colour, Face face = Face::Round) {
  TextStyle style;
  style.face = face;
  style.px = px;
  style.fill = colour;
  style.outline = {1, 1, 1, 1};
  style.outlineWidth = 4;
  style.maxWidth = 190;
  drawText(cr, text, 125, 132, style);
}

void addGameCards(Jobs& jobs) {
  struct Card {
    const char* label;
    Rgb colour;
    std::function<void(cairo_t*)> art;
  };
  // The position in this list gives the number in the file name, gate1.png for the first.
  // Inserting a card in the middle renumbers all that follow.
  const std::vector<Card> cards = {
      {"识图卡片", kOrange,
       [](cairo_t* cr) {
         drawIcon(cr, "apple", 85, 120, 90);
         drawIcon(cr, "cat", 165, 140, 90);
       }},
      {"数字射击", kBlue,
       [](cairo_t* cr) {
         // The text is centred at y = 132 by textArt, which leaves the upper part of the window
         // free for the star at y = 70.
         textArt(cr, "1 2 3", 60, kBlue);
         drawIcon(cr, "star", 125, 70, 50);
       }},
      {"找一找", kGreen,
       [](cairo_t* cr) {
         drawIcon(cr, "strawberry", 90, 110, 80);
         drawIcon(cr, "fish", 160, 160, 80);
       }},
      {"单词卡片", kPink,
       [](cairo_t* cr) {
         drawIcon(cr, "book", 125, 105, 110);
         textArt(cr, "ABC", 40, kPink);
       }},
      {"颜色跑酷", kRed,
       [](cairo_t* cr) {
         // Four upright bars stand 40 apart, so the 34 wide bars leave gaps of 6. The second and
         // fourth start 50 lower, at 120 instead of 70, which makes the row zigzag.
         for (int i = 0; i < 4; ++i) {
           fillRounded(cr, 50 + i * 40, 70 + (i % 2) * 50, 34, 90, 10,
                       std::vector<Rgb>{kRed, kBlue, kYellow, kGreen}[i], kInk, 3);
         }
       }},
      {"气球乐园", kPurple,
       [](cairo_t* cr) {
         drawIcon(cr, "balloon", 90, 120, 100);
         drawIcon(cr, "balloon", 160, 110, 90);
       }},
      {"拼图游戏", kTeal, [](cairo_t* cr) { drawIcon(cr, "house", 125, 125, 130); }},
      {"拼音学习", kYellow, [](cairo_t* cr) { textArt(cr, "a o e", 56, hex(0xE07A00)); }},
      {"汉字学习", hex(0xE8613C), [](cairo_t* cr) { textArt(cr, "字", 130, hex(0xC0392B), Face::Kai); }},
      {"古诗朗读", hex(0x5B8DEF),
       [](cairo_t* cr) {
         textArt(cr, "诗", 130, hex(0x2D5BB9), Face::Kai);
         drawIcon(cr, "moon", 190, 70, 50);
       }},
  };
  // Each job keeps its own copy of the card, including the art function, because the list is gone
  // once this function returns.
  for (size_t i = 0; i < cards.size(); ++i) {
    jobs.picture("gate" + std::to_string(i + 1) + ".png", 250, 350,
                 [card = cards[i]](Canvas& c) { gameCard(c, card.label, card.colour, card.art); });
  }
}

void addMenu(Jobs& jobs) {
  jobs.picture("menubg.png", 800, 480, [](Canvas& c) {
    // The background has to come first, as the icons are painted over it.
    paintBackground(c, kMenu, "menu");
    cairo_t* cr = c.cr();
    drawIcon(cr, "tree", 70, 330, 120);
    drawIcon(cr, "house", 720, 330, 120);
    drawIcon(cr, "butterfly", 640, 250, 50);
  });
  const char* title = "快乐小学堂";
  const Rgb tileColours[] = {kRed, kOrange, kGreen, kBlue, kPurple};
  for (int i = 0; i < 5; ++i) {
    // Each of these characters takes three bytes in UTF-8, so glyph i starts at byte 3 * i: the
    // third one is bytes 6 to 8. A title with another number of characters, or with plain letters,
    // needs a different cut and a matching count of colours.
    std::string glyph(title + 3 * i, 3);
    jobs.picture("title_" + std::to_string(i + 1) + ".png", 180, 180,
                 [glyph, colour = tileColours[i]](Canvas& c) { titleTile(c, glyph, colour); });
  }
  // Frames count from 0 for the tables in twinkle, but from 1 in the file names.
  for (int f = 0; f < 4; ++f) {
    jobs.picture("star_ani" + std::to_string(f + 1) + ".png", 60, 60, [f](Canvas& c) { twinkle(c, f); });
  }
  jobs.picture("btn_start1.png", 300, 120, [](Canvas& c) {
    paintLabelButton(c, kGreen, "开始", 64);
    // Both stars are added before the colour is set, and one fill paints them together. They sit
    // 42 pixels from either end of the button, on both sides of the label.
    star(c.cr(), 42, 40, 18, 8, 5, 0);
    star(c.cr(), 258, 40, 18, 8, 5, 0.3);
    setSource(c.cr(), hex(0xFFE45C));
    cairo_fill(c.cr());
  });
  jobs.picture("btn_sound_open.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kBlue, Symbol::Speaker); });
  jobs.picture("btn_sound_close.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kGrey, Symbol::SpeakerOff); });
  jobs.picture("btn_exit.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kRed, Symbol::Power); });
  const std::vector<std::tuple<std::string, std::string, Rgb>> small = {
      {"my_menu_btn.png", "我的", kOrange},
      {"c_jubao_show_btn.png", "举报", kRed},
      {"yszc_showbtn1.png", "隐私", kBlue},
      {"yszc_showbtn2.png", "协议", kTeal},
      {"parentgate_menu_btn_set.png", "家长", kPurple}};
  // The names are captured by value, so a job does not depend on the list. Standard C++ allows
  // capturing structured bindings this way from C++20 on.
  for (const auto& [name, label, colour] : small) {
    jobs.picture(name, 200, 140, [label, colour](Canvas& c) { paintLabelButton(c, colour, label, 74); });
  }
  jobs.picture("parentgate_age.png", 100, 100, [](Canvas& c) {
    glossyCircle(c.cr(), 50, 50, 46, kGreen);
    paintCaption(c, "3+", {1, 1, 1, 1}, kGreen.darker(0.5), 44);
  });
  jobs.picture("app_beian_number_bg.png", 600, 44, [](Canvas& c) {
    // The border has no width and no opacity, which leaves just a dark translucent strip.
    paintPanel(c, {0, 0, 0, 0.35}, {0, 0, 0, 0}, 20, 0);
  });
}

void addConsent(Jobs& jobs) {
  jobs.picture("yszc_blackbg.png", 800, 480, [](Canvas& c) { paintShade(c, 0.6); });
  jobs.picture("resultbg.png", 800, 480, [](Canvas& c) { paintShade(c, 0.5); });
  // Wider than the screen: the dialogs squeeze it to about half its width, and their texts need
  // a margin inside the border.
  jobs.picture("yszc_bg.png", 920, 480, [](Canvas& c) { paintPanel(c, hex(0xFFFDF5), kOrange, 60, 12); });
  // The first two buttons are larger than the rest, so the size is part of each entry instead of
  // being fixed in the loop below.
  const std::vector<std::tuple<std::string, int, int, std::string, Rgb>> buttons = {
      {"yszc_btn_cancel.png", 240, 90, "不同意", kGrey},
      {"yszc_btn_ok.png", 240, 90, "同意", kGreen},
      {"yszc_btn_second_exit.png", 200, 80, "退出应用", kRed},
      {"yszc_btn_second_base.png", 200, 80, "基础模式", kBlue},
      {"yszc_btn_second_ok.png", 200, 80, "同意", kGreen},
      {"yszc_base_use.png", 200, 80, "继续使用", kBlue},
      {"yszc_base_showprivce.png", 200, 80, "查看政策", kOrange}};
  for (const auto& [name, w, h, label, colour] : buttons) {
    jobs.picture(name, w, h, [label, colour](Canvas& c) { paintLabelButton(c, colour, label); });
  }
  jobs.picture("yszc_btn_back.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kOrange, Symbol::Back); });
}

void addParentGate(Jobs& jobs) {
  // Drawn tall: the menu squeezes it to 0.88 x 0.45 of its size, about 580 x 360 of the 800 x 480
  // gate, so that it holds the title band with the close button, the question strip, the answer
  // boxes and both rows of the keypad.
  jobs.picture("parentgate_dialog_bg.png", 660, 800, [](Canvas& c) {
    cairo_t* cr = c.cr();
    // The layers go from back to front: the panel first, then the strips and boxes that lie on it.
    paintPanel(c, hex(0xFFF3D6), hex(0xE89B3C), 70, 20);
    // The title band and the question strip are centred by hand: (660 - 572) / 2 = 44 and (660 -
    // 388) / 2 = 136. A new width needs a new x.
    fillRounded(cr, 44, 22, 572, 96, 44, hex(0xF0A848), hex(0xF0A848), 0);
    fillRounded(cr, 136, 136, 388, 126, 40, hex(0xFFFFFF, 0.85), hex(0xF2C27B), 5);
    // The boxes start at 158, 285 and 412, and the last one ends at 503, so the row is centred in
    // the panel. Each is 91 x 124 here and about 80 x 56 after the squeeze, which is why they are
    // drawn upright.
    for (int i = 0; i < 3; ++i) {
      fillRounded(cr, 158 + i * 127, 276, 91, 124, 22, hex(0xFFFFFF), hex(0x7FB8F0), 6);
    }
  });
  jobs.picture("parentgate_dialog_btn_close.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kRed, Symbol::Close); });
  // Indexed by the digit itself, so there must be ten colours, beginning with the one for 0.
  const Rgb keys[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple, kPink, hex(0x8BC34A), hex(0xFF7043)};
  for (int d = 0; d <= 9; ++d) {
    jobs.picture("parentgate_num" + std::to_string(d) + ".png", 120, 100,
                 [d, colour = keys[d]](Canvas& c) { paintLabelButton(c, colour, std::to_string(d), 60); });
  }
  jobs.picture("parentgate_result_right.png", 160, 160, [](Canvas& c) {
    // The two results share disc and symbol size and differ in colour and symbol, so one can
    // replace the other without a shift.
    glossyCircle(c.cr(), 80, 80, 74, kGreen);
    paintSymbol(c.cr(), Symbol::Tick, 80, 80, 100, {1, 1, 1, 1});
  });
  jobs.picture("parentgate_result_wrong.png", 160, 160, [](Canvas& c) {
    glossyCircle(c.cr(), 80, 80, 74, kRed);
    paintSymbol(c.cr(), Symbol::Cross, 80, 80, 100, {1, 1, 1, 1});
  });
}

void addGenericButtons(Jobs& jobs) {
  // Every entry becomes an 80 x 80 round button. Several names differ in colour alone, such as the
  // four with the back symbol; each name still gets a picture of its own.
  const std::vector<std::tuple<std::string, Rgb, Symbol>> round = {{"btn_fallback.png", kOrange, Symbol::Back},
                                                                   {"btn_fallback2.png", kPink, Symbol::Back},
                                                                   {"btn_fallback3.png", kTeal, Symbol::Back},
                                                                   {"btn_fallback4.png", kBlue, Symbol::Back},
                                                                   {"btn_main.png", kBlue, Symbol::Home},
                                                                   {"btn_next.png", kGreen, Symbol::Next},
                                                                   {"btn_prev.png", kGreen, Symbol::Prev},
                                                                   {"btn_retry.png", kOrange, Symbol::Retry},
                                                                   {"btn_start.png", kGreen, Symbol::Play},
                                                                   {"btn_prev2.png", kPurple, Symbol::Prev},
                                                                   {"btn_next2.png", kPurple, Symbol::Next},
                                                                   {"gamebaby_btn_prev.png", kOrange, Symbol::Prev},
                                                                   {"gamebaby_btn_next.png", kOrange, Symbol::Next},
                                                                   {"gamebaby_btn_prev4.png", kTeal, Symbol::Prev},
                                                                   {"gamebaby_btn_next4.png", kTeal, Symbol::Next}};
  for (const auto& [name, colour, symbol] : round) {
    jobs.picture(name, 80, 80, [colour, symbol](Canvas& c) { paintRoundButton(c, colour, symbol); });
  }
  // The three balls share size and centre, and just the radius grows, 12, 13 and 14. Swapping one
  // for another therefore does not move it, and the largest still leaves 2 pixels to the edge.
  jobs.picture("ball.png", 32, 32, [](Canvas& c) { glossyCircle(c.cr(), 16, 16, 12, hex(0xC9D3DD)); });
  jobs.picture("ball_selected.png", 32, 32, [](Canvas& c) { glossyCircle(c.cr(), 16, 16, 13, kOrange); });
  jobs.picture("ball_selected2.png", 32, 32, [](Canvas& c) { glossyCircle(c.cr(), 16, 16, 14, kOrange); });
  jobs.picture("game_gate.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kPurple, Symbol::Home); });
  jobs.picture("game_time.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kBlue, Symbol::Retry); });
  jobs.picture("game_top.png", 80, 80, [](Canvas& c) {
    glossyCircle(c.cr(), 40, 40, 36, kYellow);
    star(c.cr(), 40, 42, 24, 10, 5, 0);
    setSource(c.cr(), {1, 1, 1, 1});
    cairo_fill(c.cr());
  });
  jobs.picture("progessbg.png", 300, 24, [](Canvas& c) { paintPanel(c, hex(0xFFFFFF, 0.8), kOrange, 10, 3); });
  // The bar has the same outer size as its background and is inset by 2 pixels on every side, so
  // the two can be laid over each other without an offset.
  jobs.picture("progess.png", 300, 24, [](Canvas& c) { glossyRounded(c.cr(), 2, 2, 296, 20, 10, kGreen); });
  const std::vector<std::tuple<std::string, std::string, Rgb>> results = {{"resultbg_fail.png", "再试一次", kGrey},
                                                                          {"resultbg_finish.png", "全部完成", kPurple},
                                                                          {"resultbg_success.png", "成功啦", kGreen}};
  for (const auto& [name, label, colour] : results) {
    jobs.picture(name, 500, 300, [label, colour](Canvas& c) {
      paintBoard(c, colour, "");
      // The caption goes on after the board, which would otherwise cover it. Its text takes the
      // board's colour, set off by white.
      paintCaption(c, label, colour, {1, 1, 1, 1}, 80);
    });
  }
  jobs.picture("sunshine.png", 200, 200, [](Canvas& c) { drawIcon(c.cr(), "sun", 100, 100, 190); });
  for (int i = 1; i <= 4; ++i) {
    jobs.picture("fog_" + std::to_string(i) + ".png", 200, 120, [i](Canvas& c) {
      // Later clouds are larger and denser: the size goes from 96 to 114 and the opacity from 0.45
      // to 0.75.
      cloud(c.cr(), 100, 64, 90 + i * 6, {1, 1, 1, 0.35 + i * 0.1});
    });
  }
  for (int f = 1; f <= 3; ++f) {
    jobs.picture("bigboom_" + std::to_string(f) + ".png", 300, 300, [f](Canvas& c) {
      cairo_t* cr = c.cr();
      // Every frame starts its own Dice with the same name and draws from it in the same order. As
      // long as equal names give equal numbers, each bit keeps its direction and colour through
      // the frames and simply moves outwards.
      Dice dice("bigboom");
      // The burst grows while it fades: the outer radius is 90, 130 and 170, the opacity 0.8, 0.6
      // and 0.4. In the last frame the radius exceeds the half width of 150, so tips can be cut
      // off at the edge.
      star(cr, 150, 150, 50 + f * 40, 24 + f * 18, 12, f * 0.2);
      setSource(cr, hex(0xFFD23F, 1.0 - f * 0.2));
      cairo_fill(cr);
      const Rgb bits[] = {kRed, kBlue, kGreen, kPink, kPurple};
      for (int i = 0; i < 18; ++i) {
        double a = dice.uniform(0, 2 * M_PI);
        // The distance is scaled by the frame, not thrown for a wider range: a throw of 50 puts
        // the bit at 50, 100 and 150. The angle must be drawn before the distance in every frame,
        // or the bits would jump.
        double r = dice.uniform(40, 70) * f;
        cairo_arc(cr, 150 + r * std::cos(a), 150 + r * std::sin(a), 7, 0, 2 * M_PI);
        setSource(cr, bits[i % 5]);
        cairo_fill(cr);
      }
    });
  }
}

}  // namespace

// Registers all pictures of this group. The menu, the game gate and the cards on it use separate
// file names, so the order of the calls does not decide what a picture looks like.
void addShellArt(Jobs& jobs) {
  addMenu(jobs);
  addConsent(jobs);
  addParentGate(jobs);
  jobs.picture("gatebg.png", 800, 480, [](Canvas& c) { paintBackground(c, kGate, "gate"); });
  addGameCards(jobs);
  addGenericButtons(jobs);
}

}  // namespace assetgen
