// Pictures of the word cards, the pinyin study and the handwriting and record screens they share.
#include <cmath>

#include "Icons.h"
#include "Modules.h"
#include "Widgets.h"

namespace assetgen {

namespace {

using namespace colours;

std::string n(int i) {
  return std::to_string(i);
}

// Paints in layers, from the tinted card through ten faint stars to the icon, so the icon covers
// any star beneath it. The icon takes 80% of the shorter side, which is 280 on a 500 by 350 card.
void wordPicture(Canvas& c, const std::string& kind, const Rgb& tint) {
  cairo_t* cr = c.cr();
  fillRounded(cr, 4, 4, c.width() - 8, c.height() - 8, 40, tint.lighter(0.75), tint.lighter(0.3), 6);
  Dice dice(kind);
  for (int i = 0; i < 10; ++i) {
    star(cr, dice.uniform(20, c.width() - 20), dice.uniform(20, c.height() - 20), 8, 3.5, 5, 0);
    setSource(cr, {1, 1, 1, 0.7});
    cairo_fill(cr);
  }
  drawIcon(cr, kind, c.width() / 2.0, c.height() / 2.0, std::min(c.width(), c.height()) * 0.8);
}

// The board to write on, with either four lines for pinyin or the character grid. The grid takes
// its size from the width alone, so the canvas should be square.
void writingBoard(Canvas& c, const Rgb& frame, bool pinyinLines) {
  cairo_t* cr = c.cr();
  double w = c.width();
  fillRounded(cr, 4, 4, w - 8, c.height() - 8, 30, hex(0xFFFFFF), frame, 10);
  if (pinyinLines) {
    for (int i = 0; i < 4; ++i) {
      // The lines lie at 26, 42, 58 and 74% of the height, which is 104, 168, 232 and 296 on a
      // board of 400. The third one, the base line, is red and thicker.
      double y = c.height() * (0.26 + i * 0.16);
      cairo_move_to(cr, 30, y);
      cairo_line_to(cr, w - 30, y);
      setSource(cr, i == 2 ? hex(0xF08080) : hex(0x9EC9F0));
      cairo_set_line_width(cr, i == 2 ? 3 : 2);
      cairo_stroke(cr);
    }
  } else {
    // An inset of 8% on both sides keeps the grid clear of the frame: 33.6 on a board of 420,
    // leaving a grid 352.8 wide.
    double inset = w * 0.08;
    paintTianZiGe(cr, inset, inset, w - 2 * inset, hex(0xF08080));
  }
}

// Draws both states of a card from one layout, so that they line up when one replaces the other.
// Pressed only lightens the colour and makes the inner panel more opaque. That panel leaves 70
// free above and 30 below, so on a 700 high card it runs from 70 to 670.
void recordCard(Canvas& c, const Rgb& colour, bool pressed) {
  cairo_t* cr = c.cr();
  Rgb base = pressed ? colour.lighter(0.25) : colour;
  glossyRounded(cr, 6, 6, c.width() - 12, c.height() - 12, 40, base);
  fillRounded(cr, 26, 70, c.width() - 52, c.height() - 100, 30, hex(0xFFFFFF, pressed ? 0.95 : 0.85), base.lighter(0.5),
              4);
}

// The coordinates are fixed for a canvas of 60 by 60: centre 30 and radius 27 leave a margin of 3.
void deleteButton(Canvas& c, bool pressed) {
  glossyCircle(c.cr(), 30, 30, 27, pressed ? kRed.lighter(0.3) : kRed);
  paintSymbol(c.cr(), Symbol::Cross, 30, 30, 30, {1, 1, 1, 1});
}

void pinyinTile(Canvas& c, const std::string& text, const Rgb& colour) {
  cairo_t* cr = c.cr();
  // Colours the whole canvas first. The tiles are saved as JPEG, which has no transparency, so the
  // corners outside the rounded frame need paint of their own.
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  linearFill(cr, 0, 0, 0, c.height(), colour.lighter(0.6), colour.lighter(0.35));
  fillRounded(cr, 14, 14, c.width() - 28, c.height() - 28, 36, hex(0xFFFFFF), colour, 8);
  TextStyle style;
  // The size is counted in bytes, not letters: "ang" is 3 and gets 110, while "üan" is 4 in UTF-8
  // and gets the smaller 78.
  style.px = text.size() > 3 ? 78 : 110;
  style.fill = colour.darker(0.25);
  style.maxWidth = c.width() - 50;
  drawText(cr, text, c.width() / 2.0, c.height() / 2.0 - 6, style);
}

// Two lines of text on one card: the top one small in the default face, the bottom one large in
// the given face. On a 220 high card they sit at 66 and 143.
void textCard(Canvas& c, const std::string& top, const std::string& bottom, const Rgb& colour, Face face) {
  cairo_t* cr = c.cr();
  glossyRounded(cr, 4, 4, c.width() - 8, c.height() - 8, 40, colour.lighter(0.55));
  TextStyle style;
  style.px = 54;
  style.fill = colour.darker(0.35);
  style.maxWidth = c.width() - 40;
  drawText(cr, top, c.width() / 2.0, c.height() * 0.3, style);
  // One style serves both lines, so these changes must come after the top line is drawn. The
  // maximum width carries over.
  style.face = face;
  style.px = 84;
  style.fill = kInk;
  drawText(cr, bottom, c.width() / 2.0, c.height() * 0.65, style);
}

// Adds the square board the user writes on, which the word cards and the pinyin study both need
// under their own prefix. The painter copies the colour and the flag, since the parameters are
// gone once this returns.
void addSharedWriting(Jobs& jobs, const std::string& prefix, const Rgb& colour, int board, bool pinyinLines) {
  jobs.picture(prefix + "_userbg.png", board, board,
               [colour, pinyinLines](Canvas& c) { writingBoard(c, colour, pinyinLines); });
}

void addWordCards(Jobs& jobs) {
  const Pack& pack = jobs.pack();
  // The ten tints repeat by card number: card 1 is red, card 10 pink and card 11 red again. Card
  // numbers must start at 1, because 0 would give the index -1.
  const Rgb tints[] = {kRed, kYellow, kOrange, hex(0xC08850), kBlue, kYellow, kPurple, kBlue, kGreen, kPink};
  for (const WordCard& card : pack.sources->wordCards) {
    jobs.picture("game622_obj_" + n(card.n) + ".png", 500, 350,
                 [card, tint = tints[(card.n - 1) % 10]](Canvas& c) { wordPicture(c, card.picture, tint); });
  }
  jobs.picture("game622_gamebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xFFE0B2), hex(0xFFF8E1), hex(0xFFB74D), Deco::Desk}, "wordcards");
  });
  jobs.picture("game622_top_bg1.png", 450, 400, [](Canvas& c) { paintPanel(c, hex(0xFFFFFF, 0.9), kOrange, 50, 14); });
  jobs.picture("game622_bottom_bg1.png", 480, 300, [](Canvas& c) { paintPanel(c, hex(0xFFFDF5), kTeal, 50, 14); });
  const std::vector<std::tuple<std::string, Rgb, Symbol>> buttons = {{"back", kOrange, Symbol::Back},
                                                                     {"prev", kGreen, Symbol::Prev},
                                                                     {"next", kGreen, Symbol::Next},
                                                                     {"pause", kPink, Symbol::Pause},
                                                                     {"play", kPink, Symbol::Play}};
  for (const auto& [name, colour, symbol] : buttons) {
    jobs.picture("game622_btn_" + name + ".png", 250, 250,
                 [colour, symbol](Canvas& c) { paintRoundButton(c, colour, symbol); });
  }
  // The two writing buttons carry a caption in place of a symbol, so they draw the circle
  // themselves. The one with two characters uses a smaller size, 84 against 120, to fit the same
  // circle.
  jobs.picture("game622_btn_write.png", 250, 250, [](Canvas& c) {
    glossyCircle(c.cr(), 125, 125, 118, kBlue);
    paintCaption(c, "写", {1, 1, 1, 1}, kBlue.darker(0.5), 120, Face::Kai);
  });
  jobs.picture("game622_btn_writerecord.png", 250, 250, [](Canvas& c) {
    glossyCircle(c.cr(), 125, 125, 118, kPurple);
    paintCaption(c, "作品", {1, 1, 1, 1}, kPurple.darker(0.5), 84);
  });
  jobs.picture("game622_btn_sound.png", 120, 120, [](Canvas& c) { paintRoundButton(c, kOrange, Symbol::Speaker); });
  // The plain and the "_light" picture have the same size, so one can stand in for the other
  // without moving anything; the fill, the frame colour and its width tell them apart.
  jobs.picture("game622_listbg.png", 340, 280, [](Canvas& c) { paintPanel(c, hex(0xFFFFFF), kOrange, 40, 10); });
  jobs.picture("game622_listbg_light.png", 340, 280, [](Canvas& c) { paintPanel(c, hex(0xFFF3C4), kRed, 40, 12); });
  // The demonstration board has the same grid as the user's board added below, but at 300 instead
  // of 420 and with an orange frame.
  jobs.picture("game622_write_demobg.png", 300, 300, [](Canvas& c) { writingBoard(c, kOrange, false); });
  jobs.picture("game622_write_btn_clear.png", 180, 80, [](Canvas& c) { paintLabelButton(c, kOrange, "擦掉"); });
  jobs.picture("game622_write_btn_save.png", 180, 80, [](Canvas& c) { paintLabelButton(c, kGreen, "保存"); });
  jobs.picture("game622_write_btn_back.png", 180, 80, [](Canvas& c) { paintLabelButton(c, kBlue, "返回"); });
  addSharedWriting(jobs, "game622_write", kTeal, 420, false);
  jobs.picture("game622_record_listbg.png", 440, 700, [](Canvas& c) { recordCard(c, kOrange, false); });
  jobs.picture("game622_record_listbg_light.png", 440, 700, [](Canvas& c) { recordCard(c, kOrange, true); });
  jobs.picture("game622_record_list_btn_del.png", 60, 60, [](Canvas& c) { deleteButton(c, false); });
  jobs.picture("game622_record_list_btn_del_light.png", 60, 60, [](Canvas& c) { deleteButton(c, true); });
}

void addPinyinItems(Jobs& jobs) {
  const Pack& pack = jobs.pack();
  // Runs parallel to the group names below, so a new group needs an entry in both and a higher
  // loop limit. The gate pictures in addPinyinScreens list the same three colours in the same
  // order.
  const Rgb groupColour[] = {kOrange, kBlue, kPurple};
  const char* groups[] = {"ym", "sm", "zt"};
  for (int g = 0; g < 3; ++g) {
    // The items are pointers into the shared sources and the painters capture them as such, so the
    // sources must stay alive and unchanged until the pictures are painted.
    for (const PinyinItem* item : pack.sources->group(groups[g])) {
      std::string base = std::string("game404_") + groups[g] + n(item->n);
      Rgb colour = groupColour[g];
      jobs.picture(base + ".jpg", 220, 220, [item, colour](Canvas& c) { pinyinTile(c, item->item, colour); });
      // One button per toned form, numbered from 1 so that _1.png goes with the clip _1.mp3. An
      // item with a blank tones cell gets none. Each tone is a step lighter: 0, 0.1, 0.2 and 0.3.
      for (size_t t = 0; t < item->tones.size(); ++t) {
        jobs.picture(base + "_" + n(static_cast<int>(t) + 1) + ".png", 250, 140, [item, t, colour](Canvas& c) {
          paintLabelButton(c, colour.lighter(0.1 * t), item->tones[t], 86);
        });
      }
      // Only the first two groups, "ym" and "sm", have a word card and a rhyme card; spokenClips
      // leaves out the "zt" clips in the same way.
      if (g < 2) {
        jobs.picture(base + "_ci.png", 400, 220,
                     [item, colour](Canvas& c) { textCard(c, item->wordPinyin, item->word, colour, Face::Kai); });
        jobs.picture(base + "_desc.png", 400, 220, [item, colour](Canvas& c) {
          // Shows the item three times, as the matching clip says it three times after the rhyme.
          // This card is green for both groups, while the word card takes the group's colour.
          std::string sound = item->item + " " + item->item + " " + item->item;
          textCard(c, item->rhyme, sound, kGreen, Face::Round);
        });
      }
    }
  }
}

void addPinyinScreens(Jobs& jobs) {
  jobs.picture("game404_gatebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xC8E6C9), hex(0xF1F8E9), hex(0x66BB6A), Deco::Hills}, "pinyin-gate");
  });
  const std::vector<std::tuple<std::string, std::string, Rgb>> groups = {
      {"韵母", "a o e", kOrange}, {"声母", "b p m", kBlue}, {"整体认读", "zhi chi", kPurple}};
  // The number in the file name is the position in the list, so reordering the entries would
  // change which group each gate picture shows.
  for (size_t i = 0; i < groups.size(); ++i) {
    // The painter gets its own copy of the entry, because the list is local to this function.
    jobs.picture("game404_gate" + n(static_cast<int>(i) + 1) + ".png", 500, 500, [g = groups[i]](Canvas& c) {
      const auto& [name, sample, colour] = g;
      cairo_t* cr = c.cr();
      glossyRounded(cr, 10, 10, 480, 480, 90, colour);
      fillRounded(cr, 50, 50, 400, 250, 60, kCream, colour.lighter(0.5), 8);
      TextStyle style;
      style.px = 120;
      style.fill = colour.darker(0.2);
      style.maxWidth = 380;
      drawText(cr, sample, 250, 170, style);
      // The same style is reused for the group name. The outline is set only now, so the sample
      // above stays without one. The name stands at 390, below the cream panel, which ends at 300.
      style.px = 96;
      style.fill = {1, 1, 1, 1};
      style.outline = colour.darker(0.5);
      style.outlineWidth = 8;
      style.maxWidth = 440;
      drawText(cr, name, 250, 390, style);
    });
  }
  jobs.picture("game404_gametable_bg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xFFF9C4), hex(0xFFFDE7), hex(0xFFD54F), Deco::Bubbles}, "pinyin-table");
  });
  jobs.picture("game404_gametable_fontbg.png", 300, 300,
               [](Canvas& c) { glossyRounded(c.cr(), 10, 10, 280, 280, 60, kYellow); });
  jobs.picture("game404_gamebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0x81D4FA), hex(0xE1F5FE), hex(0x4FC3F7), Deco::Waves}, "pinyin-card");
  });
  // A second background for the "zt" group, with the same waves as the one above but in purple,
  // the colour that group has elsewhere.
  jobs.picture("game404_gamebg_zt.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xD1C4E9), hex(0xF3E5F5), hex(0x9575CD), Deco::Waves}, "pinyin-zt");
  });
  const std::vector<std::tuple<std::string, Rgb, Symbol>> study = {{"play", kGreen, Symbol::Play},
                                                                   {"pause", kOrange, Symbol::Pause},
                                                                   {"prev", kBlue, Symbol::Prev},
                                                                   {"next", kBlue, Symbol::Next}};
  for (const auto& [name, colour, symbol] : study) {
    jobs.picture("gamestudy_btn_" + name + ".png", 90, 90,
                 [colour, symbol](Canvas& c) { paintRoundButton(c, colour, symbol); });
  }
  jobs.picture("game404_game_btn_write.png", 200, 90, [](Canvas& c) { paintLabelButton(c, kBlue, "写一写"); });
  jobs.picture("game404_game_btn_record.png", 200, 90, [](Canvas& c) { paintLabelButton(c, kPurple, "我的作品"); });
  jobs.picture("game404writebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xB2EBF2), hex(0xE0F7FA), hex(0x4DD0E1), Deco::Desk}, "pinyin-write");
  });
  // Here the demonstration board is a plain panel without lines, unlike the one of the word cards.
  jobs.picture("game404write_demobg.png", 300, 300, [](Canvas& c) { paintPanel(c, hex(0xFFFFFF), kOrange, 40, 10); });
  jobs.picture("game404write_btn_clear.png", 220, 100, [](Canvas& c) { paintLabelButton(c, kOrange, "擦掉"); });
  jobs.picture("game404write_btn_save.png", 220, 100, [](Canvas& c) { paintLabelButton(c, kGreen, "保存"); });
  // Asks for the four pinyin lines, where the word cards ask for the character grid.
  addSharedWriting(jobs, "game404write", kBlue, 400, true);
  jobs.picture("game404recordbg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xFFCCBC), hex(0xFBE9E7), hex(0xFF8A65), Deco::Confetti}, "pinyin-record");
  });
  // The same card and delete button as in the word card records, at the same sizes, but with blue
  // cards in place of orange.
  jobs.picture("game404record_listbg.png", 440, 700, [](Canvas& c) { recordCard(c, kBlue, false); });
  jobs.picture("game404record_listbg_light.png", 440, 700, [](Canvas& c) { recordCard(c, kBlue, true); });
  jobs.picture("game404record_list_btn_del.png", 60, 60, [](Canvas& c) { deleteButton(c, false); });
  jobs.picture("game404record_list_btn_del_light.png", 60, 60, [](Canvas& c) { deleteButton(c, true); });
}

}  // namespace

void addWordCardArt(Jobs& jobs) {
  addWordCards(jobs);
}

// Draws nothing by itself: it registers the pictures that depend on the pinyin table first and
// then the fixed screens. The two sets use different file names, so neither relies on the other.
void addPinyinArt(Jobs& jobs) {
  addPinyinItems(jobs);
  addPinyinScreens(jobs);
}

}  // namespace assetgen
