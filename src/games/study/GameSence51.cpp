/*
 * Builds the page of one poem from texts keyed by poem number and row, and reads it row by row.
 * The static id selects texts, clips and panes, so createScene sets it before the layer is made.
 * Rows are the steps of ReadAloudSence, numbered from 1 to 6 while kRows and rows count from 0:
 * stepAt turns a point into a row, and readStep plays its clip and lights its background. Glyphs
 * and pinyin come as maps from 1-based position to text, which addRowLabels spreads across the
 * row.
 */
#include "games/study/GameSence51.h"

#include "common/Cycle.h"
#include "common/SenceFactory.h"
#include "common/TextPieces.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/ScrollView.h"
#include "games/study/Game51GateSence.h"
#include "games/study/WordCharacters.h"

using namespace engine;

int GameSence51::id = 1;

namespace {

struct Row {
  const char* key;  // after "game51_shi_%d": the text key; + "_py" the pinyin, + ".mp3" the clip
  float glyphY, pinyinY, backgroundY;
};
const Row kRows[GameSence51::rowCount] = {
    {"_title", 69.5f, 74, 71},    {"_author", 58.5f, 63, 60},   {"_content1", 47.5f, 52, 49},
    {"_content2", 36.5f, 41, 38}, {"_content3", 25.5f, 30, 27}, {"_content4", 14.5f, 19, 16},
};

}  // namespace

RefPtr<Scene> GameSence51::createScene(int poem) {
  id = poem;
  return sceneWithLayer<GameSence51>();
}

RefPtr<GameSence51> GameSence51::create() {
  return createSenceLayer<GameSence51>();
}

GameSence51::GameSence51() : ReadAloudSence(rowCount, ReadAloudCursor::AtEnd::Loop, isPlaying) {}
GameSence51::~GameSence51() = default;

int GameSence51::pageCount() const {
  return Game51GateSence::poemCount;
}

int GameSence51::getNextId() {
  return nextInCycle(id, Game51GateSence::poemCount);
}

int GameSence51::getPrevId() {
  return prevInCycle(id, Game51GateSence::poemCount);
}

void GameSence51::split(const std::string& source, const std::string& separators, std::vector<std::string>* out) {
  splitText(source, separators, out);
}

void GameSence51::string_replace(std::string& subject, const std::string& from, const std::string& to) {
  replaceText(subject, from, to);
}

// Returns the x percent of piece index among count pieces. Title and author step by 5 around 27: a
// title of 4 gives 19.5, 24.5, 29.5 and 34.5. In a poem line of 6 the pieces stand at 15, 21, 27,
// 33 and 39, and the last follows after 3.5 at 42.5. An index outside 1 to count gives 0, as does
// a count without a rule, such as 5 in row 3.
float GameSence51::getWidthPercent(int row, int count, int index) {
  if (index < 1 || index > count) return 0;
  const float i = static_cast<float>(index - 1);
  if (row == 1 && count <= 10) return 27 - 2.5f * static_cast<float>(count - 1) + 5 * i;
  if (row == 2 && (count == 2 || count == 3)) return 27 - 2.5f * static_cast<float>(count - 1) + 5 * i;
  if (row >= 3 && row <= 6 && count >= 6 && count <= 8) {
    const float first = 27 - 3 * static_cast<float>(count - 2);
    return index < count ? first + 6 * i : first + 6 * (i - 1) + 3.5f;
  }
  return 0;
}

// The caller must pass a row from 1 to 6, as the table index is not checked. For poem 3, row 2 and
// .mp3 the result is game51_shi_3_author.mp3.
std::string GameSence51::rowKey(int row, const char* suffix) {
  return std::string(formatName("game51_shi_", id, kRows[row - 1].key)) + suffix;
}

std::map<int, std::string> GameSence51::getRowCnMap(int row) const {
  std::map<int, std::string> glyphs;
  if (row < 1 || row > rowCount) return glyphs;
  std::string line = text("game51_shi_" + std::to_string(id) + kRows[row - 1].key);
  // Spaces go first so that they take no position and do not count towards the width of the row.
  replaceText(line, " ", "");
  for (int j = 1; j <= wordCharacterCount(line); ++j) glyphs[j] = wordCharacter(line, j);
  return glyphs;
}

std::map<int, std::string> GameSence51::getRowPyMap(int row) const {
  std::map<int, std::string> syllables;
  if (row < 1 || row > rowCount) return syllables;
  std::vector<std::string> pieces;
  split(text("game51_shi_" + std::to_string(id) + kRows[row - 1].key + "_py"), " ", &pieces);
  for (size_t j = 0; j < pieces.size(); ++j) {
    // The marker is removed after splitting, so a piece made of nothing else stays in the map as
    // an empty syllable and keeps its position.
    replaceText(pieces[j], "||", "");
    syllables[static_cast<int>(j) + 1] = pieces[j];
  }
  return syllables;
}

bool GameSence51::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  TextureCache& textures = current().textures();
  // Both row pictures are loaded before addRows, which makes the backgrounds from the plain one.
  rowPicture = textures.load("game51_game_shi_row_bg.png");
  rowLightPicture = textures.load("game51_game_shi_row_bg_light.png");
  loadPlayPictures("game51_btn_start.png", "game51_btn_pause.png");
  current().settings().setInt("itemId_game51", id);
  addBackground("game51_gamebg.png");
  backSprite = addSprite("btn_fallback4.png", 93, 91, 1);
  addPanel();
  addRows();
  addPlaySprite(27, 5.5f, 0.8f);
  prevArrow = addSprite("game51_btn_prev.png", 15, 5.5f, 0.8f);
  nextArrow = addSprite("game51_btn_next.png", 39, 5.5f, 0.8f);
  addPanes();
  return true;
}

void GameSence51::addPanel() {
  designScale(addSprite("game51_game_shi_bg.png", 27, 40, 1), 0.73f, 0.58f);
  RefPtr<Label> number = Label::createWithTTF(std::to_string(id), "fonts/huawenyuanti.ttf", 40);
  number->setTextColor({255, 255, 255});
  number->setAnchorPoint({0.5f, 0.5f});
  placeAt(number.get(), 27, 81.5f);
  designScale(number.get(), 0.5f);
  addChild(number.get());
}

void GameSence51::addRows() {
  for (int r = 1; r <= rowCount; ++r) {
    RefPtr<Sprite> background = Sprite::createWithTexture(rowPicture.get());
    background->setAnchorPoint({0.5f, 0.5f});
    placeAt(background.get(), 27.1f, kRows[r - 1].backgroundY);
    designScale(background.get(), 0.745f, 0.35f);
    addChild(background.get());
    // The local RefPtr ends with this pass, so the plain pointer in rows holds as long as the
    // background remains a child of the layer.
    rows[r - 1] = background.get();
  }
  for (int r = 1; r <= rowCount; ++r) {
    addRowLabels(r, getRowCnMap(r), 50, {0, 0, 0}, kRows[r - 1].glyphY);
    addRowLabels(r, getRowPyMap(r), 30, {83, 50, 17}, kRows[r - 1].pinyinY);
  }
}

// Glyphs and pinyin are each placed by their own count.
void GameSence51::addRowLabels(int row, const std::map<int, std::string>& pieces, float size, Color3B color, float y) {
  const int count = static_cast<int>(pieces.size());
  for (const auto& [j, piece] : pieces) {
    RefPtr<Label> label = Label::createWithSystemFont(piece, "Arial", size);
    label->setTextColor(color);
    label->setAnchorPoint({0.5f, 0.5f});
    placeAt(label.get(), getWidthPercent(row, count, j), y);
    designScale(label.get(), 0.5f);
    addChild(label.get());
  }
}

void GameSence51::addPanes() {
  for (float y : {63.0f, 23.0f}) designScale(addSprite("game51_des_bg.png", 77, y, 1), 0.45f, 0.28f);
  addSprite("game51_des_title.png", 58, 63, 0.25f);
  addSprite("game51_content_title.png", 58, 23, 0.25f);
  addPane(formatName("game51_shi_", id, "_des"), 48);
  addPane(formatName("game51_shi_", id, "_content"), 8);
}

// A text as tall as its container inside a view that shows its top and scrolls up and down.
void GameSence51::addPane(const std::string& key, float y) {
  // Sizes are written for a window of 800 by 480; at 1600 by 960 both factors are 2 and the
  // container measures 490 by 1600.
  const float fx = winWidth / 800;
  const float fy = winHeight / 480;
  RefPtr<Layer> container = Layer::create();
  container->setContentSize({245 * fx, 800 * fy});
  std::string body = text(key);
  replaceText(body, "||", "\n");
  RefPtr<Label> label =
      Label::createWithSystemFont(body, "Arial", 36, {490, 1600}, TextHAlignment::Left, TextVAlignment::Top);
  label->setTextColor({0, 0, 0});
  // Half scale makes the 490 by 1600 label as large as the 245 by 800 container, and the position
  // below is the container's middle.
  label->setScale(0.5f * fx, 0.5f * fy);
  label->setPosition(122.5f * fx, 400 * fy);
  container->addChild(label.get());
  RefPtr<ui::ScrollView> pane = ui::ScrollView::create({245 * fx, 125 * fy}, container.get());
  pane->setBounceEnabled(true);
  pane->setDirection(ui::ScrollView::Direction::Both);
  pane->setSwallowTouches(false);
  placeAt(pane.get(), 61.5f, y);
  // The view is 125 high and the container 800, so an offset of 125 - 800 = -675 brings the top of
  // the text into view.
  pane->setContentOffset({0, -675 * fy});
  addChild(pane.get());
}

int GameSence51::stepAt(Vec2 point) const {
  for (int r = 1; r <= rowCount; ++r)
    if (hits(rows[r - 1], point)) return r;
  return 0;
}

// A tap and a reading in sequence look the same here, so the flag is ignored; step must lie within
// 1 to 6.
void GameSence51::readStep(int step, bool) {
  playOneRow(rowKey(step, ".mp3").c_str(), rows[step - 1]);
}

void GameSence51::playOneRow(const char* clip, Sprite* rowBackground) {
  playSpokenClip(clip);
  // Putting the plain picture back on the six rows first leaves just the row being read lit.
  resetColor();
  setColorLight(rowBackground);
}

void GameSence51::resetColor() {
  for (Sprite* row : rows) row->setTexture(rowPicture.get());
}

void GameSence51::setColorLight(Sprite* rowBackground) {
  rowBackground->setTexture(rowLightPicture.get());
}

RefPtr<Scene> GameSence51::newPageScene() const {
  return sceneWithLayer<GameSence51>();
}

RefPtr<Scene> GameSence51::backScene() const {
  return Game51GateSence::createScene(id);
}
