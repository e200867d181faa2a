/*
 * Builds menu screens out of tables. A concrete hub supplies a static list of entries; the shared
 * base code turns each entry into a button and searches the same list again when a button is
 * released. An entry with a scene function replaces the screen, and one without goes to openOther.
 * The tag is the only link between a button and its entry, so tags within one list must be unique.
 * A touch on the back sprite and the back key both end in keyback, which leads to the parent
 * scene.
 */
#include "usercentre/Hubs.h"

#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "shell/MenuSence.h"
#include "usercentre/DeletionForms.h"
#include "usercentre/FeedbackForms.h"
#include "usercentre/MyCollectInfoSence.h"
#include "usercentre/ReportForms.h"

using namespace engine;

bool HubSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  addBackground(backgroundPicture());
  // A plain sprite without a listener: onTouchBegan tests touches against it, so the pointer has
  // to be kept.
  backSprite = addSprite("btn_fallback4.png", 93, 90, 1);
  addHeading();
  for (const HubEntry& entry : entries()) addEntry(entry);
  return true;
}

void HubSence::addEntry(const HubEntry& entry) {
  RefPtr<ui::Button> button = ui::Button::create("my_btn_bg.png");
  button->setTitleText(text(entry.titleKey));
  button->setTitleFontSize(entry.titleSize);
  button->setTag(entry.tag);
  placeAt(button.get(), entry.x, entry.y);
  designScale(button.get(), 0.5f);
  // The hub owns the button and the button owns this listener, so a strong reference back to the
  // hub would form a cycle that never frees the screen.
  WeakRef<HubSence> self(this);
  button->addTouchEventListener([self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->onButtonClicked(sender, static_cast<int>(type));
  });
  addChild(button.get());
}

void HubSence::onButtonClicked(Ref* sender, int eventType) {
  // The listener passes on each phase of a touch. Acting only on Ended opens the screen once, on
  // release.
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  playClick(true);
  const int tag = static_cast<Node*>(sender)->tag();
  // The first entry with the tag wins. A tag that is not in the list has no effect beyond the
  // click sound.
  for (const HubEntry& entry : entries()) {
    if (entry.tag != tag) continue;
    if (entry.open)
      replaceSence(entry.open());
    else
      openOther(tag);
    return;
  }
}

bool HubSence::onTouchBegan(Touch* touch) {
  if (hits(backSprite, touch->location)) keyback();
  return true;
}

void HubSence::keyback() {
  playClick(false);
  replaceSence(parentScene(), SenceTransition::FlipX);
}

RefPtr<Scene> MySence::createScene() {
  return sceneWithLayer<MySence>();
}

RefPtr<MySence> MySence::create() {
  return createSenceLayer<MySence>();
}

const std::vector<HubEntry>& MySence::entries() const {
  // Built on the first call and kept, so the returned reference stays valid. Tags 1 to 3 stand at
  // x 30 and tags 4 to 6 at x 70, each group at y 60, 40 and 20.
  static const std::vector<HubEntry> list = {
      {1, "my_btn_yjfk", 40, 30, 60, &CommentSence::createScene},
      {2, "my_btn_xxzx", 40, 30, 40, &DelAccountSence::createScene},
      {3, "my_btn_xxgz", 40, 30, 20, &XinXiGengZhengSence::createScene},
      {4, "my_btn_grxxqd", 35, 70, 60, &MyCollectInfoSence::createScene},
      {5, "my_btn_sdkgxqd", 35, 70, 40, nullptr},
      {6, "my_btn_chtyyszc", 35, 70, 20, &CheHuiYszcSence::createScene},
  };
  return list;
}

RefPtr<Scene> MySence::parentScene() const {
  return MenuSence::createScene();
}

void MySence::openOther(int tag) {
  // Tag 5 is the one entry here with a null scene function. A further null entry would do nothing
  // until it is handled here too.
  if (tag != 5) return;
  const AppConfig& config = current().config();
  // The scheme and the directory are fixed here, so cloudHost must be a bare host name and
  // sdkListPage a page name relative to that directory.
  current().urls().open("https://" + config.cloudHost() + "/html/sdk_collect/" + config.sdkListPage());
}

RefPtr<Scene> XinXiGengZhengSence::createScene() {
  return sceneWithLayer<XinXiGengZhengSence>();
}

RefPtr<XinXiGengZhengSence> XinXiGengZhengSence::create() {
  return createSenceLayer<XinXiGengZhengSence>();
}

const std::vector<HubEntry>& XinXiGengZhengSence::entries() const {
  static const std::vector<HubEntry> list = {
      {1, "update_acount_btn_yjfk", 40, 50, 42, &AccountUpdateSence::createScene},
      {2, "update_acount_btn_tsjb", 40, 50, 27, &AccountUpdateTsjbSence::createScene},
  };
  return list;
}

RefPtr<Scene> XinXiGengZhengSence::parentScene() const {
  return MySence::createScene();
}

void XinXiGengZhengSence::addHeading() {
  addSprite("comment_update_title.png", 50, 78, 0.5f);
  // The fixed box of 1500 by 400 makes the long text wrap. It is measured before the scale of 0.5
  // set below.
  RefPtr<Label> explanation = Label::createWithSystemFont(text("update_acount_content"), "Arial", 44, {1500, 400},
                                                          TextHAlignment::Left, TextVAlignment::Top);
  explanation->setTextColor(Color3B::black());
  placeAt(explanation.get(), 50, 47.5f);
  designScale(explanation.get(), 0.5f);
  addChild(explanation.get());
}
