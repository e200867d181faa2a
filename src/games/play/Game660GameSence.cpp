/*
 * Builds a shooting level and handles what happens around its tick: layout, starting values, taps,
 * the shot and the change of scene. createScene sets the static id, and initSence reads it to pick
 * the pictures, the opening sound and the row of the level table. onTouchBegan answers a tap at
 * once, by leaving the scene or by moving the hero and firing, while update judges hits and the
 * result later, on its ticks. The two sides meet in missileReady, the missile's visibility and
 * isFinished. A retry or a next level builds a new scene instead of resetting this one.
 */
#include "games/play/Game660GameSence.h"

#include <algorithm>
#include <cstdio>

#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game660GateSence.h"

using namespace engine;

int Game660GameSence::id = 1;

namespace {

// Columns follow Game660Level. With the 0.1 s tick, level 1 asks for 10 points in 180 s and sends
// a target of type 1 or 2 every 30 ticks (3 s), which takes 15.0 to 25.0 s to rise.
const Game660Level kLevels[Game660GameSence::levelCount] = {
    {10, 30, 1, 2, 150, 250, 180},
    {40, 20, 1, 4, 100, 240, 150},
    {90, 10, 1, 6, 50, 230, 120},
};

const Rect kHeroResting{0, 49, 112, 49};

}  // namespace

RefPtr<Scene> Game660GameSence::createScene(int level) {
  id = std::clamp(level, 1, levelCount);
  return sceneWithLayer<Game660GameSence>();
}

RefPtr<Game660GameSence> Game660GameSence::create() {
  return createSenceLayer<Game660GameSence>();
}

// Levels count from 1 and rows from 0: level 3 reads row 2, and a level of 9 is clamped to 3 and
// reads the same row.
const Game660Level& Game660GameSence::levelRow(int level) {
  return kLevels[std::clamp(level, 1, levelCount) - 1];
}

int Game660GameSence::storedFinishedLevel() {
  return std::clamp(current().settings().getInt("finishGateId_game660", 0), 0, levelCount);
}

int Game660GameSence::getNextId() {
  return std::min(id + 1, levelCount);
}

bool Game660GameSence::initSence() {
  playBackgroundMusic("game660_bgmusic_game.mp3", true);
  finishedLevel = storedFinishedLevel();
  // The labels must exist before updateTime and updateScore write to them, and initData must set
  // secondsLeft and targetScore before they are shown.
  addNodes();
  initData(id);
  updateTime(secondsLeft);
  updateScore(0, targetScore);
  playEffect(formatName("game660_ask", id, ".mp3"), true);
  return true;
}

void Game660GameSence::addNodes() {
  addBackground(formatName("game660_gamebg", id, ".png"));
  backSprite = addSprite("btn_fallback.png", 7, 10, 1);
  addSprite("game660_time.png", 8, 93, 0.8f);
  timeLabel = addInfoLabel("", 8, 86);
  addSprite("game660_target.png", 8, 79, 0.8f);
  scoreLabel = addInfoLabel("0 / 0", 8, 72);
  hero = addFramedSprite("game660_hero.png", kHeroResting, 20, 50, 1, 1);
  missile = addSprite("game660_daodan.png", 20, 50, 0.75f);
  introPicture = addSprite(formatName("game660_message", id, ".png"), 50, 50, 1, 2);
}

Sprite* Game660GameSence::addFramedSprite(const std::string& file, const Rect& rect, float x, float y, float k, int z) {
  RefPtr<Sprite> sprite = Sprite::create(file, rect);
  placeAt(sprite.get(), x, y);
  designScale(sprite.get(), k);
  addChild(sprite.get(), z);
  return sprite.get();
}

Label* Game660GameSence::addInfoLabel(const char* text, float x, float y) {
  RefPtr<Label> label = Label::createWithSystemFont(text, "Arial", 52);
  placeAt(label.get(), x, y);
  designScale(label.get(), 0.5f);
  addChild(label.get());
  return label.get();
}

void Game660GameSence::initData(int level) {
  resultDelayTicks = 5;
  missileReady = true;
  lastType = 1;
  score = 0;
  tickCount = 0;
  isFinished = isWin = false;
  // onTouchBegan tests these from the first tap on, so they have to be null until addResultSprites
  // creates them.
  mainButton = nextButton = retryButton = nullptr;
  introTicks = 40;
  const Game660Level& row = levelRow(level);
  targetScore = row.targetScore;
  spawnPeriodTicks = row.spawnPeriodTicks;
  typeMin = row.typeMin;
  typeMax = row.typeMax;
  travelMin = row.travelMin;
  travelMax = row.travelMax;
  secondsLeft = row.timeLimit;
}

void Game660GameSence::updateScore(int value, int target) {
  char text[40];
  std::snprintf(text, sizeof text, "%d%s%d", value, " / ", target);
  scoreLabel->setString(text);
}

void Game660GameSence::updateTime(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", seconds);
  timeLabel->setString(text);
}

bool Game660GameSence::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location;
  if (hits(backSprite, p) || hits(mainButton, p)) {
    keyback();
  } else if (hits(retryButton, p)) {
    startAgain(id);
  } else if (hits(nextButton, p)) {
    startAgain(getNextId());
  } else if (!isFinished) {
    // A tap during a flight moves just the hero; the missile keeps the height it was fired at
    // until update reloads it.
    hero->setPositionY(p.y);
    if (missileReady) fire(p.y);
  }
  return true;
}

void Game660GameSence::fire(float y) {
  missileReady = false;
  playEffect("game660_fire.mp3", true);
  missile->setPositionY(y);
  // The closing Hide tells update that the flight is over: a missile that is hidden and not ready
  // gets reloaded. A hit ends the flight through the same state.
  missile->runAction(Sequence::create({MoveTo::create(1.2f, {winWidth * 1.05f, y}), Hide::create()}));
  hero->runAction(frameAnimation("game660_hero.png", {Rect(0, 0, 112, 49), kHeroResting}, 0.25f, false));
}

void Game660GameSence::startAgain(int level) {
  if (GameUtil::isSoundOpen) {
    current().audio().stopAllEffects();
    playClick(true);
  }
  // Set before the scene is built, because initSence of the new layer reads the static id.
  id = level;
  replaceSence(sceneWithLayer<Game660GameSence>(), SenceTransition::RotateZoom);
}

void Game660GameSence::addResultSprites(bool won) {
  const char* picture = !won               ? "game660_result_fail.png"
                        : id == levelCount ? "game660_result_finish.png"
                                           : "game660_result_success.png";
  addSprite(picture, 50, 50, 1, 2);
  mainButton = addSprite("game660_btn_main.png", 35, 30, 1, 2);
  retryButton = addSprite("game660_btn_retry.png", 50, 30, 1, 2);
  // After a win on level 3 there is no next level, so the finish picture comes with the main and
  // retry buttons alone.
  if (won && id != levelCount) nextButton = addSprite("game660_btn_start.png", 65, 30, 1, 2);
}

// The tick stops first: a game left part-way decides nothing more (no stored level, no result
// sound) while the transition still shows it.
void Game660GameSence::keyback() {
  unscheduleUpdate();
  playClick(true);
  // Integer division turns a level into its chooser page, three levels to a page: level 3 gives 2
  // / 3 + 1 = 1. The 3 must agree with perPage in the chooser's style.
  replaceSence(Game660GateSence::createScene((id - 1) / 3 + 1, true), SenceTransition::FadeDown);
}
