// The parent gate: three digits shown as words, answered on a keypad of ten digit buttons.
#include <cstdlib>

#include "common/Navigation.h"
#include "engine/action/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "shell/MenuSence.h"
#include "usercentre/FangChenMiSetSence.h"

using namespace engine;

namespace {
constexpr int kGateZ = 6;
// The digit buttons carry tags 0 to 9, so 10 is the first value free for the close button. One
// handler can then tell all of them apart by tag.
constexpr int kCloseTag = 10;
// Lies outside 0 to 9, so a slot answered with the digit 0 still counts as filled.
constexpr int kEmpty = -1;
// Questions and answers share these positions, which puts each answer straight below its question.
const float kQuestionX[3] = {36, 50, 64};
constexpr Color3B kBlack{0, 0, 0};
}  // namespace

void MenuSence::initParentGateDialog() {
  parentGatePanel = addDialogPanel(kGateZ);

  // Positions are percentages of the panel. The panel keeps each node as its child, so the nodes
  // outlive the local RefPtrs that created them.
  auto place = [&](Node* node, float x, float y, float sx, float sy) {
    node->setPosition(parentGatePanel->pointAtPercent(x, y));
    node->setScale(sx, sy);
    parentGatePanel->addChild(node);
  };
  place(Sprite::create("resultbg.png").get(), 50, 50, 1, 1);
  place(Sprite::create("parentgate_dialog_bg.png").get(), 50, 43.5f, 0.88f, 0.45f);

  WeakRef<MenuSence> self(this);
  auto onButton = [self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->onParentGateButtonClicked(sender, static_cast<int>(type));
  };
  RefPtr<ui::Button> close = ui::Button::create("parentgate_dialog_btn_close.png");
  close->setTag(kCloseTag);
  close->addTouchEventListener(onButton);
  place(close.get(), 80, 74, 0.75f, 0.75f);

  RefPtr<Label> title = Label::createWithSystemFont(text("parentgate_title"), "Arial", 60);
  place(title.get(), 48.5f, 74.5f, 0.5f, 0.5f);
  parentGateTitle = title.get();
  for (int i = 0; i < 3; ++i) {
    RefPtr<Label> question = Label::createWithSystemFont("", "Arial", 70);
    question->setTextColor(kBlack);
    place(question.get(), kQuestionX[i], 62, 0.5f, 0.5f);
    questionLabels[i] = question.get();
    RefPtr<Label> answer = Label::createWithSystemFont("", "Arial", 70);
    answer->setTextColor(kBlack);
    answer->setTag(kEmpty);
    place(answer.get(), kQuestionX[i], 49.3f, 0.5f, 0.5f);
    answerLabels[i] = answer.get();
  }
  for (int d = 0; d <= 9; ++d) {
    RefPtr<ui::Button> digit = ui::Button::create(formatName("parentgate_num", d, ".png"));
    digit->setTag(d);
    digit->addTouchEventListener(onButton);
    // Two rows of five: digit 7 has 7 % 5 = 2, so x is 26 + 24 = 50, and it goes in the lower row
    // at 19.
    place(digit.get(), 26.0f + 12.0f * static_cast<float>(d % 5), d < 5 ? 34.0f : 19.0f, 0.65f, 0.65f);
  }
}

// The purpose is kept until the answer is right, when showResultCallback uses it to choose the
// destination. Each opening draws a new question and clears old answers.
void MenuSence::showParentGateDialog(int purpose) {
  gatePurpose = purpose;
  parentGatePanel->setVisible(true);
  parentGateTitle->setString(text(purpose == 1 ? "parentgate_title_1" : "parentgate_title_2"));
  int digits[3];
  digits[0] = std::rand() % 10;
  // Neighbouring digits are redrawn until they differ, but the first and third may match, as in 4,
  // 7, 4.
  do digits[1] = std::rand() % 10;
  while (digits[1] == digits[0]);
  do digits[2] = std::rand() % 10;
  while (digits[2] == digits[1]);
  for (int i = 0; i < 3; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "parentgate_cn_%d", digits[i]);
    questionLabels[i]->setString(text(key));
    // The label shows a word, so the digit itself is kept in the tag for the comparison.
    questionLabels[i]->setTag(digits[i]);
  }
  resetAnswerLabel();
}

void MenuSence::onParentGateButtonClicked(Ref* sender, int eventType) {
  // One press sends several touch events; acting on the end alone enters a digit once.
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  const int tag = static_cast<Node*>(sender)->tag();
  playClick(false);
  if (tag == kCloseTag)
    parentGatePanel->setVisible(false);
  else
    addAnswerAndCheck(tag);
}

// Fills the first empty slot from the left and judges only when the third is filled.
void MenuSence::addAnswerAndCheck(int digit) {
  Label* empty = nullptr;
  for (Label* answer : answerLabels)
    if (answer->tag() == kEmpty) {
      empty = answer;
      break;
    }
  // All three slots stay filled while the result blinks, so a further digit only gets the error
  // sound.
  if (!empty) {
    playEffect("ef_wrong2.mp3", false);
    return;
  }
  empty->setTag(digit);
  empty->setString(std::to_string(digit));
  for (Label* answer : answerLabels)
    if (answer->tag() == kEmpty) return;
  bool right = true;
  for (int i = 0; i < 3; ++i) right = right && answerLabels[i]->tag() == questionLabels[i]->tag();
  playEffect(right ? "ef_right.mp3" : "ef_wrong.mp3", false);
  showResult(right);
}

void MenuSence::resetAnswerLabel() {
  for (Label* answer : answerLabels) {
    answer->setTag(kEmpty);
    answer->setString("");
  }
}

void MenuSence::showResult(bool right) {
  const char* file = right ? "parentgate_result_right.png" : "parentgate_result_wrong.png";
  RefPtr<Sprite> result = Sprite::createWithTexture(current().textures().load(file));
  result->setPosition(parentGatePanel->pointAtPercent(75, 49.3f));
  result->setScale(0.45f);
  // The verdict travels as the sprite's tag, 1 for right, and is read back in showResultCallback.
  parentGatePanel->addChild(result.get(), 0, right ? 1 : 0);
  WeakRef<MenuSence> self(this);
  result->runAction(Sequence::create({Blink::create(1.2f, 3), CallFuncN::create([self](Node* node) {
                                        if (self) self->showResultCallback(node);
                                      })}));
}

void MenuSence::showResultCallback(Node* node) {
  // Read before the removal, since that may free the node.
  const bool right = node->tag() == 1;
  node->removeFromParent();
  if (!right) {
    // The same question stays for another try.
    resetAnswerLabel();
    return;
  }
  parentGatePanel->setVisible(false);
  // Any purpose other than 1 or 2 only closes the panel.
  if (gatePurpose == 1)
    replaceSence(FangChenMiSetSence::createScene());
  else if (gatePurpose == 2)
    gotoGateSenceAndStartFCM();
}
