// Pictures of the flash cards, the picture puzzle and the picking game.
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

// The text is centred a little above the middle, at 0.44 of the height, and its width limit leaves
// 8 pixels free on either side.
void wordLabel(Canvas& c, const std::string& word) {
  cairo_t* cr = c.cr();
  glossyRounded(cr, 3, 3, c.width() - 6, c.height() - 6, 20, kYellow);
  TextStyle style;
  style.px = 30;
  style.fill = kInk;
  style.maxWidth = c.width() - 16;
  drawText(cr, word, c.width() / 2.0, c.height() * 0.44, style);
}

void addFlashCards(Jobs& jobs) {
  const Theme pages[] = {{hex(0xFFE0B2), hex(0xFFF8E1), hex(0xAED581), Deco::Grass},
                         {hex(0xB3E5FC), hex(0xE1F5FE), hex(0x81C784), Deco::Hills}};
  for (int p = 1; p <= 2; ++p) {
    // The theme is copied into the lambda because pages is local to this function. The same holds
    // for the cards and scenes captured below: a job must not refer to a local that may be gone
    // when it paints.
    jobs.picture("game659_gamebg" + n(p) + ".png", 800, 480,
                 [theme = pages[p - 1], p](Canvas& c) { paintBackground(c, theme, "flash" + n(p)); });
  }
  for (const FlashCard& card : jobs.pack().sources->flashCards) {
    // Each card takes two consecutive numbers, the odd one for the picture and the even one for
    // its word: card 1 uses 1 and 2, card 3 uses 5 and 6.
    int picture = 2 * card.n - 1;
    std::string base = "game659_" + n(card.page) + "_";
    jobs.picture(base + n(picture) + ".png", 150, 150, [card](Canvas& c) {
      glossyCircle(c.cr(), 75, 75, 70, hex(0xFFFFFF));
      drawIcon(c.cr(), card.picture, 75, 75, 110);
    });
    jobs.picture(base + n(picture + 1) + ".png", 130, 50, [card](Canvas& c) { wordLabel(c, card.word); });
  }
}

// Puzzle pictures: a coloured scene around one big picture; the outline is a pale ghost of it.
struct PuzzleScene {
  std::string icon;
  Rgb sky;
  bool mirrored;
};

// Makes 48 scenes from however many icon kinds there are, going through the list again when it
// runs out. The list must not be empty, since its size is a divisor here.
std::vector<PuzzleScene> puzzleScenes() {
  const Rgb skies[] = {hex(0xFFE0B2), hex(0xB3E5FC), hex(0xC8E6C9), hex(0xF8BBD0), hex(0xD1C4E9), hex(0xFFF59D)};
  std::vector<PuzzleScene> scenes;
  const std::vector<std::string>& kinds = iconKinds();
  for (int i = 0; i < 48; ++i) {
    int round = i / static_cast<int>(kinds.size());
    // Later rounds mirror the icon and move the sky by two colours per round. With 20 kinds, scene
    // 20 would show icon 0 again, but mirrored and on sky (20 + 2) % 6 = 4 instead of sky 0.
    scenes.push_back({kinds[i % kinds.size()], skies[(i + 2 * round) % 6], round > 0});
  }
  return scenes;
}

void puzzlePicture(Canvas& c, const PuzzleScene& scene, int number) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 0, 0, 280, 280, 24);
  // The clip stays in force to the end of the picture, so the sky and the hill below cannot spill
  // over the rounded corners.
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 280, 280);
  linearFill(cr, 0, 0, 0, 280, scene.sky, scene.sky.lighter(0.6));
  Dice dice("puzzle" + n(number));
  for (int i = 0; i < 6; ++i) {
    star(cr, dice.uniform(10, 270), dice.uniform(10, 120), 10, 4, 5, 0);
    setSource(cr, {1, 1, 1, 0.8});
    cairo_fill(cr);
  }
  // Only the top of this circle is visible: it reaches up to y = 420 - 230 = 190 and forms a hill
  // along the lower edge.
  cairo_arc(cr, 140, 420, 230, 0, 2 * M_PI);
  setSource(cr, hex(0x9CCC65));
  cairo_fill(cr);
  cairo_save(cr);
  if (scene.mirrored) {
    // Shifting by 280 and then flipping maps x to 280 - x, so the icon, centred at 140, is
    // mirrored in place.
    cairo_translate(cr, 280, 0);
    cairo_scale(cr, -1, 1);
  }
  drawIcon(cr, scene.icon, 140, 135, 200);
  cairo_restore(cr);
  // A 6 pixel line runs centred on its path, so an inset of 3 makes the frame end exactly at the
  // picture's edge.
  roundedRect(cr, 3, 3, 274, 274, 22);
  setSource(cr, hex(0xFFFFFF));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void puzzleOutline(Canvas& c, const PuzzleScene& scene) {
  cairo_t* cr = c.cr();
  fillRounded(cr, 2, 2, 276, 276, 24, hex(0xFFFFFF, 0.75), hex(0x90A4AE), 4);
  // The icon is drawn opaque into a group and faded as a whole. Drawing its shapes at a quarter
  // opacity one by one would let overlapping parts show through each other. The group also saves
  // and restores the drawing state, which ends the mirroring before the guide lines are drawn.
  cairo_push_group(cr);
  if (scene.mirrored) {
    cairo_translate(cr, 280, 0);
    cairo_scale(cr, -1, 1);
  }
  drawIcon(cr, scene.icon, 140, 135, 200);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.25);
  double dashes[] = {8, 6};
  cairo_set_dash(cr, dashes, 2, 0);
  // Guide lines for both ways of cutting the puzzle: this loop marks the thirds, about 93 and 187,
  // for nine pieces, and the two lines at 140 mark the halves for four. They form one path, drawn
  // by the single stroke at the end.
  for (int k = 1; k < 3; ++k) {
    cairo_move_to(cr, 280.0 * k / 3, 6);
    cairo_line_to(cr, 280.0 * k / 3, 274);
    cairo_move_to(cr, 6, 280.0 * k / 3);
    cairo_line_to(cr, 274, 280.0 * k / 3);
  }
  cairo_move_to(cr, 140, 6);
  cairo_line_to(cr, 140, 274);
  cairo_move_to(cr, 6, 140);
  cairo_line_to(cr, 274, 140);
  setSource(cr, hex(0xB0BEC5, 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void addPuzzle(Jobs& jobs) {
  std::vector<PuzzleScene> scenes = puzzleScenes();
  // File numbers start at 1 while scenes start at 0. The limit must not exceed the number of
  // scenes puzzleScenes makes.
  for (int i = 1; i <= 48; ++i) {
    const PuzzleScene& scene = scenes[i - 1];
    // Picture and outline share one scene and place the icon with the same centre, size and
    // mirroring, so the pale ghost lies exactly where the coloured icon does.
    jobs.picture("game405_obj_" + n(i) + ".png", 280, 280, [scene, i](Canvas& c) { puzzlePicture(c, scene, i); });
    jobs.picture("game405_objbg_" + n(i) + ".png", 280, 280, [scene](Canvas& c) { puzzleOutline(c, scene); });
  }
  jobs.picture("game405_gatebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xB2EBF2), hex(0xE0F7FA), hex(0x4DB6AC), Deco::Bubbles}, "puzzle-gate");
  });
  jobs.picture("game405_gamebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xDCEDC8), hex(0xF9FBE7), hex(0x9CCC65), Deco::Desk}, "puzzle-game");
  });
  jobs.picture("game405_gate_dialogbg.png", 500, 400, [](Canvas& c) { paintBoard(c, kTeal, "选几块？"); });
  jobs.picture("game405_gate_btn1.png", 260, 60, [](Canvas& c) { paintLabelButton(c, kGreen, "4 块拼图"); });
  jobs.picture("game405_gate_btn3.png", 260, 60, [](Canvas& c) { paintLabelButton(c, kOrange, "9 块拼图"); });
  jobs.picture("game405_gate_btn4.png", 260, 60, [](Canvas& c) { paintLabelButton(c, kGrey, "关闭"); });
  jobs.picture("game405_game_btn_prev.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kTeal, Symbol::Prev); });
  jobs.picture("game405_game_btn_next.png", 80, 80, [](Canvas& c) { paintRoundButton(c, kTeal, Symbol::Next); });
}

void addPicking(Jobs& jobs) {
  jobs.picture("game661_gatebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xFFCDD2), hex(0xFFEBEE), hex(0xE57373), Deco::Hills}, "pick-gate");
  });
  jobs.picture("game661_gamebg.png", 800, 480, [](Canvas& c) {
    paintBackground(c, {hex(0xFFF9C4), hex(0xFFFDE7), hex(0xC5E1A5), Deco::Grass}, "pick-game");
  });
  // The position in this list decides the file number, so moving an entry gives its button another
  // name.
  const std::vector<std::tuple<std::string, std::string, Rgb>> tasks = {
      {"点一点", "apple", kRed},   {"找一找", "fish", kBlue}, {"找全部", "strawberry", kPink},
      {"比大小", "ball", kOrange}, {"找一对", "cat", kGreen}, {"记一记", "star", kPurple}};
  for (size_t i = 0; i < tasks.size(); ++i) {
    jobs.picture("game661_button" + n(static_cast<int>(i) + 1) + ".png", 220, 160, [t = tasks[i]](Canvas& c) {
      const auto& [label, icon, colour] = t;
      glossyRounded(c.cr(), 4, 4, 212, 152, 36, colour);
      drawIcon(c.cr(), icon, 110, 58, 80);
      TextStyle style;
      style.px = 40;
      style.outline = colour.darker(0.5);
      style.outlineWidth = 4;
      drawText(c.cr(), label, 110, 122, style);
    });
  }
  jobs.picture("game661_prompt.png", 500, 80, [](Canvas& c) { paintPanel(c, hex(0xFFFDF5), kOrange, 36, 8); });
  for (const PickObject& object : jobs.pack().sources->objects) {
    jobs.picture("game661_obj" + n(object.n) + ".png", 80, 80,
                 [object](Canvas& c) { drawIcon(c.cr(), object.picture, 40, 40, 76); });
  }
}

}  // namespace

void addPlayArt(Jobs& jobs) {
  addFlashCards(jobs);
  addPuzzle(jobs);
  addPicking(jobs);
}

}  // namespace assetgen
