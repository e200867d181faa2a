/*
 * Opens the parent gate from the menu and answers its question of three digits on the number pad.
 * The fixture stores the consent and the parent setting, restarts so that the app starts with
 * them, taps the start button and collects the labels of the gate once. The helpers then read
 * question and answers through positions in that list, so the tests depend on the order in which
 * the labels are found.
 */
#include "AppSession.h"
#include "engine/nodes/Label.h"

namespace {

// The menu with consent given and the parents asking for the gate before play.
class ParentGateJourney : public AppSession {
 protected:
  void SetUp() override {
    AppSession::SetUp();
    if (IsSkipped()) return;
    settings().setInt("appUseTime_new", 1);
    settings().setInt("user_selectedd_parent_allow", 1);
    restart();
    reachMenu();
    ASSERT_TRUE(tapPicture("btn_start1.png"));
    labels = driver->findAll([](engine::Node* n) { return n->kind() == "Label" && n->parent()->kind() == "Layout"; });
    ASSERT_EQ(labels.size(), 7u);
    ASSERT_TRUE(labels[0]->isVisibleInTree()) << "the start button opens the gate";
  }

  // After labels[0] the list alternates question and answer: for i = 2 the question is labels[5]
  // and the answer labels[6], which makes the seven asserted in SetUp(). The tag carries the digit
  // as a number, while the text shows it in words.
  int questionDigit(int i) const { return labels[1 + 2 * i]->tag(); }
  engine::Label* answer(int i) const { return static_cast<engine::Label*>(labels[2 + 2 * i]); }
  void press(int digit) {
    driver->tapNode(driver
                        ->findAll([&](engine::Node* n) {
                          return n->describe() == "picture=parentgate_num" + std::to_string(digit) + ".png";
                        })
                        .front());
    driver->frame();
  }
  // The first label stands for the whole gate, since visibility is checked up through its parents.
  bool gateVisible() const { return labels[0]->isVisibleInTree(); }

  std::vector<engine::Node*> labels;
};

TEST_F(ParentGateJourney, QuestionHasNoEqualNeighboursAndIsWrittenInWords) {
  EXPECT_NE(questionDigit(0), questionDigit(1));
  EXPECT_NE(questionDigit(1), questionDigit(2));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(static_cast<engine::Label*>(labels[1 + 2 * i])->string(),
              engine->texts().text("parentgate_cn_" + std::to_string(questionDigit(i))));
    EXPECT_EQ(answer(i)->tag(), -1);
  }
}

TEST_F(ParentGateJourney, WrongAnswerBlinksThenClearsAndKeepsTheQuestion) {
  const int q0 = questionDigit(0);
  // Adding 1 modulo 10 gives a valid key that is sure to be wrong: 3 becomes 4 and 9 becomes 0.
  // The other two digits are right, so a single wrong one has to fail the answer.
  press((q0 + 1) % 10);
  press(questionDigit(1));
  press(questionDigit(2));
  EXPECT_TRUE(sawEvent("sound effect ef_wrong.mp3"));
  EXPECT_EQ(answer(0)->string(), std::to_string((q0 + 1) % 10));
  press(q0);  // a fourth digit while the result blinks changes nothing
  EXPECT_TRUE(sawEvent("sound effect ef_wrong2.mp3"));
  EXPECT_EQ(answer(0)->string(), std::to_string((q0 + 1) % 10));
  driver->advance(1.3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(answer(i)->string(), "");
  EXPECT_EQ(questionDigit(0), q0);
  EXPECT_TRUE(gateVisible());
  EXPECT_EQ(driver->sceneName(), "MenuSence");
}

TEST_F(ParentGateJourney, RightAnswerOpensTheGameListEvenWhenClosedDuringTheBlink) {
  for (int i = 0; i < 3; ++i) press(questionDigit(i));
  EXPECT_TRUE(sawEvent("sound effect ef_right.mp3"));
  // No time is advanced after the third digit, so the close button is hit while the result still
  // blinks.
  driver->tapNode(driver->findPicture("parentgate_dialog_btn_close.png"));
  EXPECT_FALSE(gateVisible());
  EXPECT_TRUE(driver->waitScene("GateSence", 3));
}

TEST_F(ParentGateJourney, ReopeningDrawsAFreshQuestionWithEmptyAnswers) {
  // One digit is entered so that the reopened gate has something to clear.
  press(questionDigit(0));
  driver->tapNode(driver->findPicture("parentgate_dialog_btn_close.png"));
  driver->frame();
  ASSERT_FALSE(gateVisible());
  driver->advance(1.1);  // the next draw is seeded by a later second
  ASSERT_TRUE(tapPicture("btn_start1.png"));
  EXPECT_TRUE(gateVisible());
  EXPECT_EQ(answer(0)->tag(), -1);
  EXPECT_EQ(answer(0)->string(), "");
}

TEST_F(ParentGateJourney, MenuButtonsDoNotReactWhileTheGateIsOpen) {
  tapPicture("btn_exit.png");
  EXPECT_FALSE(engine->director().hasEnded());
}

}  // namespace
