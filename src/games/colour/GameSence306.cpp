/*
 * Runs an endless game in which waves of coloured enemies approach a boy and are removed by
 * pressing buttons of their colour. An opening countdown leads to initGame, which sets isStarted
 * and so lets update and the colour buttons act. Each tick adds to the score, and the score sets
 * the speed, the number of colours and the wave size. An enemy near the boy or a wrong colour
 * leads to gameOver, which stores a new best score and shows the result with its back and replay
 * buttons.
 */
#include "games/colour/GameSence306.h"

#include <cstdio>
#include <cstdlib>

#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GateSence.h"

using namespace engine;

int GameSence306::id = 1;

namespace {

constexpr const char* kBestKey = "userMaxSocre_game306";

}  // namespace

RefPtr<Scene> GameSence306::createScene(int runId) {
  id = runId;
  return sceneWithLayer<GameSence306>();
}

RefPtr<GameSence306> GameSence306::create() {
  return createSenceLayer<GameSence306>();
}

bool GameSence306::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  bestScore = current().settings().getInt(kBestKey, 0);
  catchX = winWidth * 0.2f;

  background = addBackground("game306_color0_bg.png");
  background->setTag(0);
  // Taken from the cache when the loading screen has filled it, read from its file otherwise.
  backSprite = addSprite("btn_fallback.png", 93, 90, 1);
  playEffect("game306_daojishi.mp3", true);
  runDaoJiShiAnimOnce();
  blinkAndRemoveSelf("game306_tishi", 50, 15, 0.8f, 4.0f, 12);
  return true;
}

void GameSence306::runDaoJiShiAnimOnce() {
  countdown = addSprite("game306_djs1.png", 50, 50, 1);
  // The callback holds only a weak reference and tests it, so it does nothing if the layer is gone
  // when the animation ends.
  WeakRef<GameSence306> self(this);
  countdown->runAction(
      Sequence::create({frameAnimation("game306_djs", 4, 1.0f, false), CallFuncN::create([self](Node* n) {
                          if (self) self->runDaoJiShiAnimOnceCallback(n);
                        })}));
}

void GameSence306::runDaoJiShiAnimOnceCallback(Node* node) {
  node->removeFromParent();
  // keyback stops the countdown through this pointer, so it must not outlive the removed sprite.
  countdown = nullptr;
  initGame();
}

void GameSence306::blinkAndRemoveSelf(const char* prefix, int x, int y, float k, float seconds, int blinks) {
  const std::string file = std::string(prefix) + ".png";
  Sprite* hint = addSprite(file, static_cast<float>(x), static_cast<float>(y), k, 3);
  // The hint removes itself after its last blink, so no pointer to it is kept.
  hint->runAction(Sequence::create({Blink::create(seconds, blinks), RemoveSelf::create()}));
}

void GameSence306::initGame() {
  scoreLabel = addScoreLabel(score, 50, 75);
  scoreLabel->setAnchorPoint({0.5f, 0.5f});
  runBoyAnimRepeatForever();
  // This comes last because update writes to scoreLabel, which exists only from this method on.
  isStarted = true;
}

Label* GameSence306::addScoreLabel(int value, float x, float y) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  RefPtr<Label> label = Label::createWithBMFont("num.fnt", digits, TextHAlignment::Left);
  placeAt(label.get(), x, y);
  designScale(label.get(), 1);
  addChild(label.get());
  // The scene graph keeps the label alive after the local reference ends, so callers receive a
  // plain pointer they do not own.
  return label.get();
}

void GameSence306::runBoyAnimRepeatForever() {
  boy = addSprite("game306_choose_boy1.png", 15, 45, 1);
  runAnimRepeatForever(boy, "game306_choose_boy", 6, 0.15f);
}

void GameSence306::updateMoneyLabel() {
  std::snprintf(nameBuffer, sizeof nameBuffer, "%d", score);
  scoreLabel->setString(nameBuffer);
}

void GameSence306::update(float) {
  if (!isStarted || isGameOver) return;
  // The score rises before the collision check, so the tick on which the boy is caught still
  // counts.
  score += 10;
  updateMoneyLabel();
  if (isEnemyNearBoy()) {
    gameOver();
    return;
  }
  // Every 500 points the enemies' move time drops by 0.2, and the next line stops it at 3.4. Since
  // the score grows in steps of 10, it meets each multiple of 500 exactly.
  if (score % 500 == 0) moveDuration -= 0.2f;
  if (moveDuration < 3.4f) moveDuration = 3.4f;
  if (!enemyList.empty()) return;
  startWave();
}

// The wave's buttons, size and colours by the score.
void GameSence306::startWave() {
  playEffect("game306_msg.mp3", true);
  const int s = score;
  // The upper bounds are inclusive: a wave at 500 has two colours and one at 510 has three.
  // Buttons and enemies are given the same count.
  const int colours = s <= 500 ? 2 : s <= 1000 ? 3 : s <= 1500 ? 4 : 5;
  addButtonList(colours);
  int size = 1;
  // Up to 2000 a wave has one enemy; above that the size is random, at most 2 up to 2500, at most
  // 3 up to 3000 and at most 4 beyond.
  if (s > 3000) {
    size = std::rand() % 4 + 1;
  } else if (s > 2500) {
    size = std::rand() % 3 + 1;
  } else if (s > 2000) {
    size = std::rand() % 2 + 1;
  }
  addEnemyList(size, colours);
  enemyMove(moveDuration);
}

bool GameSence306::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location;
  // Leaving and replaying are tested before the running check below, so they also work during the
  // countdown and after the game is over.
  if (hits(backSprite, p) || hits(resultBackSprite, p)) {
    keyback();
    return true;
  }
  if (hits(resultReplaySprite, p)) {
    playClick(true);
    id = 1;
    replaceSence(sceneWithLayer<GameSence306>(), SenceTransition::SplitColumns);
    return true;
  }
  if (!isStarted || isGameOver || buttonList.empty()) return true;
  for (Sprite* button : buttonList) {
    if (!hits(button, p)) continue;
    const int c = button->tag();
    playEffect(formatName("game306_color", c, ".mp3"), true);
    // Between waves a press only changes the background. While enemies are present, a colour none
    // of them has ends the run, and a matching one removes a single enemy.
    if (enemyList.empty()) {
      changeBg(c);
    } else if (isColorExistsInEnemyList(c)) {
      changeBgXl(c);
      removeOneEnemy(c);
    } else {
      gameOver();
    }
    break;
  }
  return true;
}

// The tick and the countdown stop first: a run left part-way spawns, sounds and stores nothing
// more while the transition still shows this screen.
void GameSence306::keyback() {
  unscheduleUpdate();
  // Stopping the actions also drops the callback waiting at the end of the sequence, so initGame
  // cannot start a run on a screen being left. The pointer is null once the countdown is over.
  if (countdown) countdown->stopAllActions();
  if (GameUtil::isSoundOpen) {
    current().audio().stopAllEffects();
    playClick(true);
  }
  replaceSence(GateSence::createSceneAtSavedItem(), SenceTransition::FlipY);
}

void GameSence306::gameOver() {
  // With this set, update returns early and colour buttons are ignored, so the run cannot end
  // twice.
  isGameOver = true;
  playEffect("game306_game_over.mp3", true);
  // Equalling the best score writes nothing. bestScore is updated before showResult, so a new
  // record appears there as both the score and the best.
  if (score > bestScore) {
    current().settings().setInt(kBestKey, score);
    bestScore = score;
  }
  if (boy) boy->stopAllActions();
  enemyStop();
  if (scoreLabel) scoreLabel->setVisible(false);
  showResult();
}

void GameSence306::showResult() {
  addSprite("game306_resultbg.png", 50, 50, 1);
  // Anchoring at the left edge makes both numbers start at x 58, however many digits they have.
  addScoreLabel(score, 58, 47)->setAnchorPoint({0, 0.5f});
  Label* best = addScoreLabel(bestScore, 58, 34);
  best->setAnchorPoint({0, 0.5f});
  best->setTextColor({255, 0, 0});
  // From here on onTouchBegan can react to these two buttons.
  resultBackSprite = addSprite("game306_button_back.png", 35, 10, 1);
  resultReplaySprite = addSprite("game306_button_replay.png", 65, 10, 1);
}
