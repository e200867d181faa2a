/*
 * Builds the main menu and routes its touches. initSence creates the buttons, title and dialogs
 * and applies stored settings. After that a touch goes to an open dialog or, when there is none,
 * to the main buttons, while update adds stars and the title letters pass a pulse along through
 * callbacks. The start button leads through the parent gate or straight on to play, depending on a
 * stored setting.
 */
#include "shell/MenuSence.h"

#include <cstdlib>

#include "common/DateUtils.h"
#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Layout.h"
#include "usercentre/Hubs.h"
#include "usercentre/ReportForms.h"

using namespace engine;

int MenuSence::baseModeConfirmShowdCount = 0;

RefPtr<Scene> MenuSence::createScene() {
  return sceneWithLayer<MenuSence>();
}

RefPtr<MenuSence> MenuSence::create() {
  return createSenceLayer<MenuSence>();
}

bool MenuSence::initSence() {
  playBackgroundMusic("bgmusic_menu.mp3", true);
  // Both textures come from the cache, where the loading screen has put them; toggleSound later
  // swaps the button between the two.
  soundOpenTexture = current().textures().find("btn_sound_open.png");
  soundCloseTexture = current().textures().find("btn_sound_close.png");
  SettingsStore& settings = current().settings();
  savedItemNo = settings.getInt("savedItemNo", 1);
  // An id is made from the current millisecond time only when none is stored, so later visits keep
  // the first one.
  if (settings.getText("user_id", "").empty())
    settings.setText("user_id", std::to_string(static_cast<long long>(DateUtils::getMillSecond())));
  buildMainButtons();
  addTitleSprite();
  buildSideButtons();
  buildConsentDialog();
  buildSecondPrompt();
  accordAppUseTimeShowYszc();
  ageBadge = addSprite("parentgate_age.png", 3.5f, 6, 0.5f);
  ageBadge->setVisible(false);
  parentSettingsButton = addSprite("parentgate_menu_btn_set.png", 5, 30, 0.3f);
  scaleBigToSmallRepeat(parentSettingsButton);
  initParentGateDialog();
  buildBaseModeConfirm();
  applyStoredBaseMode();
  return true;
}

void MenuSence::buildMainButtons() {
  addBackground("menubg.png", true);
  // The sound flag is static and outlives this screen, so the button starts with the picture that
  // matches it.
  soundButton = addSprite(GameUtil::isSoundOpen ? "btn_sound_open.png" : "btn_sound_close.png", 6, 90, 1, 2, true);
  soundButton->setVisible(false);
  exitButton = addSprite("btn_exit.png", 94, 90, 1, 2, true);
  startButton = addSprite("btn_start1.png", 50, 32, 0.7f, 2, true);
  scaleBigToSmallRepeat(startButton);
}

void MenuSence::buildSideButtons() {
  userCentreButton = addSprite("my_menu_btn.png", 95, 50, 0.3f);
  scaleBigToSmallRepeat(userCentreButton);
  reportButton = addSprite("c_jubao_show_btn.png", 5, 20, 0.3f);
  scaleBigToSmallRepeat(reportButton);
  filingPlate = addSprite("app_beian_number_bg.png", 50, 3.9f, 1);
  designScale(filingPlate, 0.55f, 0.82f);
  filingNumber = addTextLabel("app_beian_number", 36, 50, 3.9f, 0.5f);
  filingNumber->setAlignment(TextHAlignment::Left, TextVAlignment::Top);
  privacyButton1 = addSprite("yszc_showbtn1.png", 5, 50, 0.3f, 0, true);
  scaleBigToSmallRepeat(privacyButton1);
  privacyButton2 = addSprite("yszc_showbtn2.png", 5, 40, 0.3f, 0, true);
  scaleBigToSmallRepeat(privacyButton2);
}

void MenuSence::addTitleSprite() {
  for (int i = 1; i <= 5; ++i) {
    // The letters stand 16 apart, starting at 18: the third is at 18 + 16 * 2 = 50 and the fifth
    // at 82.
    Sprite* letter = addSprite(formatName("title_", i, ".png"), 18 + 16 * (i - 1), 70, 0.55f, 3, true);
    // The tag carries the letter's number to titleMoveCallback, which is given only the node.
    letter->setTag(i);
    titleLetters[i] = letter;
  }
  titleMove(1);
}

void MenuSence::titleMove(int letter) {
  // Indexing the map with an unknown letter inserts a null entry; the check below then ends the
  // animation.
  Sprite* sprite = titleLetters[letter];
  if (!sprite) return;
  WeakRef<MenuSence> self(this);
  RefPtr<ScaleBy> grow = ScaleBy::create(0.5f, 1.2f);
  // The letter grows to 1.2 times its size in half a second and shrinks back in the same time. The
  // callback comes last in the sequence, so the next letter starts only when this one is done.
  sprite->runAction(Sequence::create({grow, grow->reverse(), CallFuncN::create([self](Node* node) {
                                        if (self) self->titleMoveCallback(node);
                                      })}));
}

void MenuSence::titleMoveCallback(Node* node) {
  const int t = node->tag();
  // After letter 5 comes letter 1, so the pulse keeps going round.
  titleMove(t >= 5 ? 1 : t + 1);
}

void MenuSence::update(float) {
  // The remainders give x from 10 to 90 and y from 20 to 80, both ends included.
  const int x = std::rand() % 81 + 10;
  const int y = std::rand() % 61 + 20;
  runAnimOnce("star_ani", 4, static_cast<float>(x), static_cast<float>(y), 0.95f, 0.2f);
}

bool MenuSence::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location;
  // The order of these checks decides who gets the touch if more than one dialog is open. Each
  // branch returns, so the buttons underneath do not react.
  if (parentGatePanel && parentGatePanel->isVisible()) return true;
  if (isFirstYszcShow) {
    touchConsentDialog(p);
    return true;
  }
  if (isSecondYszcShow) {
    touchSecondPrompt(p);
    return true;
  }
  if (isBaseModeConfirmShow) {
    touchBaseModeConfirm(p);
    return true;
  }
  // The result is dropped because the touch is claimed whether or not a button was hit.
  touchMainButtons(p);
  return true;
}

// Acts on the first button hit and stops, so where two areas overlap the one tested earlier wins.
bool MenuSence::touchMainButtons(Vec2 p) {
  if (hits(soundButton, p)) {
    toggleSound();
    return true;
  }
  if (hits(exitButton, p, true)) {
    current().director().end();
    return true;
  }
  if (hits(privacyButton1, p) || hits(privacyButton2, p)) {
    playClick(true);
    showFirstStartYszcAndYhxy();
    return true;
  }
  if (hits(parentSettingsButton, p)) {
    playClick(true);
    showParentGateDialog(1);
    return true;
  }
  if (hits(userCentreButton, p)) {
    playClick(false);
    replaceSence(MySence::createScene());
    return true;
  }
  if (hits(reportButton, p)) {
    playClick(true);
    replaceSence(JubaoSence::createScene());
    return true;
  }
  if (hits(filingPlate, p)) {
    playClick(true);
    openPage("https://" + current().config().filingHost() + "/");
    return true;
  }
  if (hits(startButton, p, true)) {
    startPlaying();
    return true;
  }
  return false;
}

// Changes flag, music and picture together so that they stay in step. Switching on starts the menu
// track again at half volume, since switching off stopped it.
void MenuSence::toggleSound() {
  Audio& audio = current().audio();
  if (GameUtil::isSoundOpen) {
    GameUtil::isSoundOpen = false;
    if (audio.isMusicPlaying()) audio.stopMusic();
    soundButton->setTexture(soundCloseTexture);
    return;
  }
  playClick(false);
  GameUtil::isSoundOpen = true;
  audio.setMusicVolume(0.5f);
  audio.playMusic("bgmusic_menu.mp3", true);
  soundButton->setTexture(soundOpenTexture);
}

void MenuSence::startPlaying() {
  playClick(true);
  // Only a stored 1 puts the parent gate in front of play, with purpose 2; a missing value reads
  // as 0 and skips it.
  if (current().settings().getInt("user_selectedd_parent_allow", 0) == 1)
    showParentGateDialog(2);
  else
    gotoGateSenceAndStartFCM();
}

void MenuSence::openPage(const std::string& address) {
  current().urls().open(address);
}

void MenuSence::keyback() {
  current().director().end();
}
