/*
 * Drives the user-centre forms with simulated typing, taps and back keys, and checks when they can
 * be sent, what they store and what they post. FormRules runs one script over six forms, while the
 * plain tests cover prefilled boxes, text limits, the posted fields and the settings that deletion
 * or withdrawal changes. The forms share their button tags: 1 commits and 2 cancels, and the
 * withdrawal form has 3 to exit. Settings that a form shows must be written before it is opened.
 */
#include "UserCentreFixture.h"
#include "usercentre/DeletionForms.h"
#include "usercentre/FeedbackForms.h"
#include "usercentre/ReportForms.h"

namespace {

struct FormCase {
  // Also the scene name the driver has to report, so it isn't free text.
  const char* name;
  // A factory and not a scene, because the cases are registered before any engine is running.
  engine::RefPtr<engine::Scene> (*scene)();
  int boxes;
  // Whether the back key still leaves once the form is committed.
  bool backKeyAfterCommit;
};

// GoogleTest finds this by its name and prints the case with it, instead of dumping the raw bytes
// of the struct.
void PrintTo(const FormCase& c, std::ostream* out) {
  *out << c.name;
}

class FormRules : public UserCentreFixture, public testing::WithParamInterface<FormCase> {};

TEST_P(FormRules, CommitWaitsForEveryBoxAndLocksTheFormOnceSent) {
  const FormCase& c = GetParam();
  open(c.scene(), c.name);
  FormSence* f = form();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(static_cast<int>(f->boxes().size()), c.boxes);
  // With no boxes there is nothing to wait for, so commit is enabled at once.
  EXPECT_EQ(f->commit()->isEnabled(), c.boxes == 0) << "a form with boxes starts disabled";
  for (int i = 0; i < c.boxes; ++i) {
    typeInto(f->boxes()[i], "x");
    // With two boxes this expects false after i = 0 and true after i = 1.
    EXPECT_EQ(f->commit()->isEnabled(), i == c.boxes - 1) << "after filling box " << i;
  }
  if (c.boxes > 0) {
    // Typing still goes to the last box, which holds just "x", so erasing one character empties
    // it.
    ASSERT_TRUE(driver->erase(1));
    EXPECT_FALSE(f->commit()->isEnabled()) << "an emptied box disables commit again";
    ASSERT_TRUE(driver->type("y"));
    EXPECT_TRUE(f->commit()->isEnabled());
  }
  tapButtonTagged(1);
  EXPECT_TRUE(f->isDialogShown());
  // Commit is locked together with the boxes, so the same form can't be sent twice.
  EXPECT_FALSE(f->commit()->isEnabled());
  for (engine::ui::EditBox* box : f->boxes()) EXPECT_FALSE(box->isEnabled());
  // Locked: the cancel button does nothing now.
  tapButtonTagged(2);
  // Long enough for a change of scene to show, so the unchanged name means that none was started.
  driver->advance(1.5);
  EXPECT_EQ(driver->sceneName(), c.name);
  driver->keyBack();
  driver->advance(1.5);
  // Compares "has left" with the expected flag, so a form marked false must still be on screen.
  EXPECT_EQ(driver->sceneName() != c.name, c.backKeyAfterCommit) << driver->sceneName();
}

INSTANTIATE_TEST_SUITE_P(Forms, FormRules,
                         testing::Values(FormCase{"CommentSence", &CommentSence::createScene, 1, true},
                                         FormCase{"AccountUpdateSence", &AccountUpdateSence::createScene, 1, true},
                                         FormCase{"JubaoSence", &JubaoSence::createScene, 2, true},
                                         FormCase{"AccountUpdateTsjbSence", &AccountUpdateTsjbSence::createScene, 2,
                                                  true},
                                         FormCase{"DelAccountSence", &DelAccountSence::createScene, 0, true},
                                         FormCase{"CheHuiYszcSence", &CheHuiYszcSence::createScene, 0, false}),
                         [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST_F(UserCentreFixture, CorrectionsOpenWithWhatWasSentAndCommitWaitsForAnEdit) {
  settings().setText("user_jubao_content", "old content");
  settings().setText("user_jubao_contact", "old contact");
  open(AccountUpdateTsjbSence::createScene(), "AccountUpdateTsjbSence");
  FormSence* f = form();
  ASSERT_EQ(f->boxes().size(), 2u);
  EXPECT_EQ(f->boxes()[0]->text(), "old content");
  EXPECT_EQ(f->boxes()[1]->text(), "old contact");
  // Both boxes are full, yet commit stays disabled: here it takes a change, and one box is enough.
  EXPECT_FALSE(f->commit()->isEnabled());
  typeInto(f->boxes()[1], "!");
  EXPECT_TRUE(f->commit()->isEnabled());
}

TEST_F(UserCentreFixture, BoxesKeepTheirLimitsAndTheContactStaysOneLine) {
  open(JubaoSence::createScene(), "JubaoSence");
  FormSence* f = form();
  // 500 characters that take three bytes each in UTF-8, so the limit is shown to count characters
  // and not bytes.
  const std::string fiveHundred = [] {
    std::string s;
    for (int i = 0; i < 500; ++i) s += "字";
    return s;
  }();
  typeInto(f->boxes()[0], fiveHundred + "多");
  EXPECT_EQ(f->boxes()[0]->text(), fiveHundred);
  // The text is cut at the line break; the second line is dropped, not joined on.
  typeInto(f->boxes()[1], "line one\nline two and more than thirty characters");
  EXPECT_EQ(f->boxes()[1]->text(), "line one");
}

TEST_F(UserCentreFixture, SendingWritesTheSettingsFirstAndPostsTheFieldsInOrder) {
  settings().setText("user_id", "1234567890");
  open(JubaoSence::createScene(), "JubaoSence");
  FormSence* f = form();
  // "&" and a space have to be escaped in the request, as %26 and %20, while the settings keep the
  // text as typed.
  typeInto(f->boxes()[0], "a&b");
  typeInto(f->boxes()[1], "c d");
  tapButtonTagged(1);
  EXPECT_EQ(settings().getText("user_jubao_content", ""), "a&b");
  EXPECT_EQ(settings().getText("user_jubao_contact", ""), "c d");
  EXPECT_TRUE(sawEvent("http POST https://" + engine->config().webHost() +
                       "/app/addJubao.php packge=com.vantrel.tintaroo&comment=a%26b&userid=1234567890&contact=c%20d"));
}

TEST_F(UserCentreFixture, DeletionClearsTheTextsButWithdrawalKeepsThemAndResetsTheCounter) {
  for (const char* key : {"user_comment", "user_jubao_content", "user_jubao_contact"}) settings().setText(key, "kept");
  open(CheHuiYszcSence::createScene(), "CheHuiYszcSence");
  tapButtonTagged(1);
  // The default of -1 tells a stored 0 from a missing value.
  EXPECT_EQ(settings().getInt("appUseTime_new", -1), 0);
  EXPECT_EQ(settings().getText("user_comment", ""), "kept");
  EXPECT_TRUE(sawEvent("host isUserAgreeYszc false"));
  // The exit button ends the app 0.2 s later, not before.
  tapButtonTagged(3);
  driver->advance(0.1);
  EXPECT_FALSE(engine->director().hasEnded());
  // 0.3 s in total, past the delay.
  driver->advance(0.2);
  EXPECT_TRUE(engine->director().hasEnded());

  // The exit button ended the app, so the deletion half needs a new run.
  restart();
  reachMenu();
  open(DelAccountSence::createScene(), "DelAccountSence");
  tapButtonTagged(1);
  // The default "none" shows that each text is stored as empty and not just missing.
  for (const char* key : {"user_comment", "user_jubao_content", "user_jubao_contact"})
    EXPECT_EQ(settings().getText(key, "none"), "") << key;
  EXPECT_TRUE(sawEvent("http POST https://" + engine->config().webHost() + "/app/delAccount.php packge=" +
                       CommentSence::packge + "&userid=" + settings().getText("user_id", "")));
}

}  // namespace
