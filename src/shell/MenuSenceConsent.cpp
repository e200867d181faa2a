// The menu's privacy-consent dialog, its second prompt and base mode.
#include "common/GameUtil.h"
#include "engine/action/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AppConfig.h"
#include "engine/storage/SettingsStore.h"
#include "shell/HostActivity.h"
#include "shell/MenuSence.h"

using namespace engine;

namespace {
// All three panels use this one z value for backdrop, texts and buttons alike, so z cannot
// separate them. The build functions therefore add the backdrop first and the buttons last.
constexpr int kPanelZ = 5;
constexpr Color3B kBlack{0, 0, 0};
constexpr Color3B kLinkBlue{0, 0, 255};
// The policy pages on the cloud page host, over plain HTTP.
const char* const kPrivacyPolicyPath = "html/yszc/yszc_tintaroo_v10.html";
const char* const kUserAgreementPath = "html/yhxy/yhxy_tintaroo.html";
const char* const kChildrenPolicyPath = "html/yszc/etyszc_tintaroo.html";
}  // namespace

// The sprite is added to the menu hidden and also listed in panel, so showPanel can later switch
// the whole group at once. The returned pointer is for callers that need to hit-test this one
// sprite.
Sprite* MenuSence::addPanelSprite(std::vector<Node*>& panel, const std::string& file, float x, float y, float kx,
                                  float ky, bool fromCache) {
  Sprite* sprite = addSprite(file, x, y, 1, kPanelZ, fromCache);
  designScale(sprite, kx, ky);
  sprite->setVisible(false);
  panel.push_back(sprite);
  return sprite;
}

Label* MenuSence::addPanelText(std::vector<Node*>& panel, const std::string& key, float size, float x, float y,
                               Color3B color, Size box) {
  Label* label = addTextLabel(key, size, x, y, 0.5f, color, kPanelZ);
  // Only a box with a positive width sets fixed dimensions and top-left alignment; the long
  // content texts use this, such as {690, 500}. Titles and link words are passed without a box.
  if (box.width > 0) {
    label->setDimensions(box);
    label->setAlignment(TextHAlignment::Left, TextVAlignment::Top);
  }
  label->setVisible(false);
  panel.push_back(label);
  return label;
}

// This changes visibility and nothing else. The matching show flag is set by the show and hide
// pairs below, so panels should be switched through those pairs to keep flag and nodes in step.
void MenuSence::showPanel(const std::vector<Node*>& panel, bool visible) {
  for (Node* n : panel) n->setVisible(visible);
}

void MenuSence::buildConsentDialog() {
  auto& p = consentNodes;
  addPanelSprite(p, "yszc_blackbg.png", 50, 50, 1, 1, true);
  addPanelSprite(p, "yszc_bg.png", 51, 47, 0.46f, 0.85f, true);
  addPanelText(p, "yszc_yyxy_title", 60, 50, 81, kBlack);
  addPanelText(p, "yszc_yyxy_content", 38, 50, 47, kBlack, {690, 500});
  addPanelText(p, "yszc_yyxy_dianjichakan", 38, 34, 34, kBlack);
  // Each link word is a label of its own so that touchConsentDialog can hit it separately from the
  // text around it. The x positions are constants, so a text of a different length needs new ones.
  privacyLink = addPanelText(p, "yszc_title", 38, 45, 34, kLinkBlue);
  addPanelText(p, "yszc_yyxy_ji", 38, 53, 34, kBlack);
  agreementLink = addPanelText(p, "yhxy_title", 38, 61, 34, kLinkBlue);
  addPanelText(p, "yszc_yyxy_dianjichakan", 38, 34, 24, kBlack);
  childrenLink = addPanelText(p, "etyszc_title", 38, 47.5f, 24, kLinkBlue);
  disagreeButton = addPanelSprite(p, "yszc_btn_cancel.png", 37, 11, 0.5f, 0.5f, true);
  agreeButton = addPanelSprite(p, "yszc_btn_ok.png", 63, 11, 0.5f, 0.5f, true);
}

void MenuSence::buildSecondPrompt() {
  auto& p = secondPromptNodes;
  addPanelSprite(p, "yszc_blackbg.png", 50, 50, 1, 1, true);
  addPanelSprite(p, "yszc_bg.png", 51, 39, 0.5f, 0.6f, true);
  addPanelText(p, "second_yszc_yhxy_title", 60, 49.5f, 61, kBlack);
  addPanelText(p, "second_yszc_yyxy_content", 38, 50, 40, kBlack, {790, 200});
  secondExitButton = addPanelSprite(p, "yszc_btn_second_exit.png", 33, 19, 0.6f, 0.6f, true);
  secondBaseButton = addPanelSprite(p, "yszc_btn_second_base.png", 50, 19, 0.6f, 0.6f, true);
  secondAgreeButton = addPanelSprite(p, "yszc_btn_second_ok.png", 67, 19, 0.6f, 0.6f, true);
}

void MenuSence::buildBaseModeConfirm() {
  auto& p = baseModeNodes;
  addPanelSprite(p, "yszc_blackbg.png", 50, 50, 1, 1, true);
  addPanelSprite(p, "yszc_bg.png", 49.5f, 40, 0.5f, 0.4f, true);
  addPanelText(p, "basemode_content", 38, 51, 43, kBlack, {790, 200});
  keepBaseButton = addPanelSprite(p, "yszc_base_use.png", 40, 31, 0.6f, 0.6f, false);
  showPolicyButton = addPanelSprite(p, "yszc_base_showprivce.png", 60, 31, 0.6f, 0.6f, false);
}

// A start counts only once the consent dialog has been answered: a start left while it asks
// (back key, the app closed) asks again next time, and the host hears of no decision meanwhile.
void MenuSence::accordAppUseTimeShowYszc() {
  SettingsStore& settings = current().settings();
  const int n = settings.getInt("appUseTime_new", 0);
  // Zero is the default for a missing key and also what the exit choice writes back, so both cases
  // bring the dialog up.
  if (n == 0) {
    showFirstStartYszcAndYhxy();
    return;
  }
  // Reached only after an answer: answerConsent stores 1, and the next start makes it 2.
  settings.setInt("appUseTime_new", n + 1);
}

// Agreeing, or base mode instead: reported to the host, and the first start counted.
void MenuSence::answerConsent(bool agreed) {
  callAndroid(agreed);
  setIsBaseMode(!agreed);
  SettingsStore& settings = current().settings();
  // Only a count of 0 becomes 1. When the dialog was reopened from the base-mode panel after, say,
  // 7 starts, the 7 stays.
  if (settings.getInt("appUseTime_new", 0) == 0) settings.setInt("appUseTime_new", 1);
}

// Without stored base mode this returns early and leaves both buttons as they are; it never shows
// them again, which is the work of setIsBaseMode.
void MenuSence::applyStoredBaseMode() {
  if (!current().settings().getBool("isBaseMode", false)) return;
  userCentreButton->setVisible(false);
  reportButton->setVisible(false);
  // The old value decides: the first call reads 0 and asks, later ones read 1, 2 and so on and
  // stay quiet.
  const int c = baseModeConfirmShowdCount++;
  if (c == 0) showBaseModeConfirm();
}

void MenuSence::showFirstStartYszcAndYhxy() {
  isFirstYszcShow = true;
  showPanel(consentNodes, true);
}

void MenuSence::hideFirstStartYszcAndYhxy() {
  isFirstYszcShow = false;
  showPanel(consentNodes, false);
}

void MenuSence::showSecondStartYszcAndYhxy() {
  isSecondYszcShow = true;
  showPanel(secondPromptNodes, true);
}

void MenuSence::hideSecondStartYszcAndYhxy() {
  isSecondYszcShow = false;
  showPanel(secondPromptNodes, false);
}

void MenuSence::showBaseModeConfirm() {
  isBaseModeConfirmShow = true;
  showPanel(baseModeNodes, true);
}

void MenuSence::hideBaseModeConfirm() {
  isBaseModeConfirmShow = false;
  showPanel(baseModeNodes, false);
}

// Stores the mode and brings the two buttons in line with it. Switching it on also raises the
// counter, so applyStoredBaseMode does not ask for confirmation of a choice just made.
void MenuSence::setIsBaseMode(bool on) {
  current().settings().setBool("isBaseMode", on);
  userCentreButton->setVisible(!on);
  reportButton->setVisible(!on);
  if (on) ++baseModeConfirmShowdCount;
}

void MenuSence::callAndroid(bool agreed) {
  reportPrivacyDecision(agreed);
}

void MenuSence::doDelayExit() {
  // The action may outlive the menu, so it holds a weak reference and does nothing once the menu
  // is gone.
  WeakRef<MenuSence> self(this);
  // The 0.2 second wait runs as an action on the exit button. The prompt is already hidden by
  // then, but hiding only changes visibility and the node itself remains.
  secondExitButton->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([self] {
                                                  if (self) self->doDelayExitCallback();
                                                })}));
}

void MenuSence::doDelayExitCallback() {
  current().director().end();
}

// The first control hit wins and gives true; false means the touch met none of them. The three
// links leave the dialog open, so an answer is still needed after reading a page.
bool MenuSence::touchConsentDialog(Vec2 p) {
  // The path constants have no leading slash, so the separator is added here.
  const std::string pages = "http://" + current().config().cloudHost() + "/";
  if (hits(agreeButton, p)) {
    playClick(true);
    hideFirstStartYszcAndYhxy();
    answerConsent(true);
  } else if (hits(disagreeButton, p)) {
    playClick(true);
    // Disagreeing is not yet an answer: nothing is stored or reported, and the second prompt takes
    // over.
    hideFirstStartYszcAndYhxy();
    showSecondStartYszcAndYhxy();
  } else if (hits(privacyLink, p)) {
    playClick(true);
    openPage(pages + kPrivacyPolicyPath);
  } else if (hits(agreementLink, p)) {
    playClick(true);
    openPage(pages + kUserAgreementPath);
  } else if (hits(childrenLink, p)) {
    playClick(true);
    openPage(pages + kChildrenPolicyPath);
  } else {
    return false;
  }
  return true;
}

bool MenuSence::touchSecondPrompt(Vec2 p) {
  if (hits(secondAgreeButton, p)) {
    playClick(true);
    hideSecondStartYszcAndYhxy();
    answerConsent(true);
  } else if (hits(secondBaseButton, p)) {
    playClick(false);
    hideSecondStartYszcAndYhxy();
    answerConsent(false);
  } else if (hits(secondExitButton, p)) {
    // Leaving does not go through answerConsent, which would turn base mode on and count the
    // start. Base mode is cleared here and the refusal is reported separately below.
    setIsBaseMode(false);
    playClick(true);
    hideSecondStartYszcAndYhxy();
    callAndroid(false);
    // Resets even a count above 0, so the next start asks again. It is written before the delayed
    // exit is set going.
    current().settings().setInt("appUseTime_new", 0);
    doDelayExit();
  } else {
    return false;
  }
  return true;
}

bool MenuSence::touchBaseModeConfirm(Vec2 p) {
  if (hits(keepBaseButton, p)) {
    playClick(false);
    // Base mode is already stored when this panel shows, so keeping it needs no write.
    hideBaseModeConfirm();
  } else if (hits(showPolicyButton, p)) {
    playClick(false);
    hideBaseModeConfirm();
    // Base mode stays stored while the policy is read again; only an answer in the dialogs changes
    // it.
    showFirstStartYszcAndYhxy();
  } else {
    return false;
  }
  return true;
}
