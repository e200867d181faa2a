/*
 * Holds the state of one visit to the menu: pointers to its nodes, flags for the open dialogs and
 * the purpose of the parent gate. initSence runs the build methods, and onTouchBegan then uses the
 * flags to choose which dialog receives a touch. The node pointers are plain ones that keep
 * nothing alive, so they are good only while the nodes exist.
 */
#pragma once

#include <map>
#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Label;
class Sprite;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Layout;
}  // namespace engine::ui

// The main menu: title letters, stars, the start button, the exit, user-centre, report, privacy
// and parent-settings buttons, the filing number; it also hosts the consent dialogs, base mode
// and the parent gate.
class MenuSence : public BaseSence {
 public:
  // Base-mode confirms asked for in this process (the confirm shows only when it was 0).
  static int baseModeConfirmShowdCount;

  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<MenuSence> create();
  std::string kind() const override { return "MenuSence"; }

  void update(float dt) override;
  // Returns true on every path, so the menu claims touches that hit nothing as well.
  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

  // Title animation.
  void addTitleSprite();
  // Letters run from 1 to 5; a number without a sprite ends the chain.
  void titleMove(int letter);
  // Finds the next letter from the node's tag, so a title sprite has to be tagged before it is
  // animated.
  void titleMoveCallback(engine::Node* node);

  // Consent, second prompt and base mode.
  void accordAppUseTimeShowYszc();
  void showFirstStartYszcAndYhxy();
  void hideFirstStartYszcAndYhxy();
  void showSecondStartYszcAndYhxy();
  void hideSecondStartYszcAndYhxy();
  void showBaseModeConfirm();
  void hideBaseModeConfirm();
  void setIsBaseMode(bool on);
  void callAndroid(bool agreed);
  void doDelayExit();
  void doDelayExitCallback();

  // Parent gate.
  void initParentGateDialog();
  // The parent-settings button passes 1, and the start button passes 2.
  void showParentGateDialog(int purpose);
  void onParentGateButtonClicked(engine::Ref* sender, int eventType);
  void addAnswerAndCheck(int digit);
  void resetAnswerLabel();
  void showResult(bool right);
  void showResultCallback(engine::Node* node);

  // Play-time timer.
  void gotoGateSenceAndStartFCM();
  // Being static, it has no layer to refer to and does not depend on the menu staying alive.
  static void startFangChenMiThread();

 protected:
  bool initSence() override;
  float tickInterval() const override { return 0.25f; }

 private:
  void buildMainButtons();
  void buildSideButtons();
  void buildConsentDialog();
  void buildSecondPrompt();
  void buildBaseModeConfirm();
  // Called as the last step of initSence, when the buttons and dialogs have been built.
  void applyStoredBaseMode();
  // Reached only when no dialog has taken the touch; true when a button was hit.
  bool touchMainButtons(engine::Vec2 p);
  bool touchConsentDialog(engine::Vec2 p);
  bool touchSecondPrompt(engine::Vec2 p);
  bool touchBaseModeConfirm(engine::Vec2 p);
  void answerConsent(bool agreed);
  engine::Sprite* addPanelSprite(std::vector<engine::Node*>& panel, const std::string& file, float x, float y, float kx,
                                 float ky, bool fromCache);
  engine::Label* addPanelText(std::vector<engine::Node*>& panel, const std::string& key, float size, float x, float y,
                              engine::Color3B color, engine::Size box = {});
  static void showPanel(const std::vector<engine::Node*>& panel, bool visible);
  void openPage(const std::string& address);
  void startPlaying();
  void toggleSound();

  // A 1-based position as the game list stores it, or 1 when nothing is stored.
  int savedItemNo = 1;
  engine::Texture* soundOpenTexture = nullptr;
  engine::Texture* soundCloseTexture = nullptr;

  engine::Sprite* soundButton = nullptr;
  engine::Sprite* exitButton = nullptr;
  engine::Sprite* startButton = nullptr;
  // Keyed by letter number, 1 to 5, the same number as the sprite's tag.
  std::map<int, engine::Sprite*> titleLetters;
  engine::Sprite* userCentreButton = nullptr;
  engine::Sprite* reportButton = nullptr;
  engine::Sprite* filingPlate = nullptr;
  engine::Label* filingNumber = nullptr;
  // Both privacy buttons do the same: a hit on either shows the first consent dialog.
  engine::Sprite* privacyButton1 = nullptr;
  engine::Sprite* privacyButton2 = nullptr;
  engine::Sprite* ageBadge = nullptr;
  engine::Sprite* parentSettingsButton = nullptr;

  // onTouchBegan tests these flags in this order, after the parent gate. A flag left set after its
  // dialog is hidden would keep touches from the main buttons.
  bool isFirstYszcShow = false;
  bool isSecondYszcShow = false;
  bool isBaseModeConfirmShow = false;
  // Nodes are grouped by dialog, in the form showPanel takes to switch a whole group at once.
  std::vector<engine::Node*> consentNodes;
  std::vector<engine::Node*> secondPromptNodes;
  std::vector<engine::Node*> baseModeNodes;
  engine::Label* privacyLink = nullptr;
  engine::Label* agreementLink = nullptr;
  engine::Label* childrenLink = nullptr;
  engine::Sprite* disagreeButton = nullptr;
  engine::Sprite* agreeButton = nullptr;
  engine::Sprite* secondExitButton = nullptr;
  engine::Sprite* secondBaseButton = nullptr;
  engine::Sprite* secondAgreeButton = nullptr;
  engine::Sprite* keepBaseButton = nullptr;
  engine::Sprite* showPolicyButton = nullptr;

  // Its own visibility tells whether the gate is open, so it has no flag beside the three above.
  // It can be null, which onTouchBegan checks first.
  engine::ui::Layout* parentGatePanel = nullptr;
  engine::Label* parentGateTitle = nullptr;
  engine::Label* questionLabels[3] = {};
  engine::Label* answerLabels[3] = {};
  int gatePurpose = 1;
};
