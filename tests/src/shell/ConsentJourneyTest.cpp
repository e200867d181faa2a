/*
 * Walks the app from its first start through the consent dialog and checks what the different ways
 * out of it leave behind: stored settings, events sent to the host and what the next start shows.
 * The tests tap pictures through the driver, compare settings and the event log of the running
 * engine, then call restart(), which keeps the data directory and replaces the engine. Events are
 * checked before the restart, on the engine that produced them, while settings are also compared
 * after it, because they have to survive on disk.
 */
#include <regex>

#include "AppSession.h"

namespace {

using ConsentJourney = AppSession;

TEST_F(ConsentJourney, FreshInstallAsksAndAgreeingIsReportedAndKept) {
  reachMenu();
  ASSERT_NE(driver->findPicture("yszc_btn_ok.png"), nullptr) << "the consent dialog shows on the first menu";
  ASSERT_TRUE(tapPicture("yszc_btn_ok.png"));
  EXPECT_TRUE(sawEvent("host rtnActivity "));
  EXPECT_TRUE(sawEvent("host isUserAgreeYszc true"));
  // The fallbacks here differ from the expected values (-1 against 1, true against false, empty
  // against ten digits), so a key that was never written fails the check instead of passing by
  // default.
  EXPECT_EQ(settings().getInt("appUseTime_new", -1), 1);
  EXPECT_FALSE(settings().getBool("isBaseMode", true));
  EXPECT_TRUE(std::regex_match(settings().getText("user_id", ""), std::regex("[0-9]{10}")));
  EXPECT_EQ(driver->findPicture("yszc_btn_ok.png"), nullptr);

  // Copied into a string of its own, because restart() destroys the engine that settings() belongs
  // to.
  const std::string id = settings().getText("user_id", "");
  restart();
  reachMenu();
  EXPECT_EQ(driver->findPicture("yszc_btn_ok.png"), nullptr) << "agreed once, not asked again";
  EXPECT_EQ(settings().getText("user_id", ""), id) << "the anonymous id is never regenerated";
}

// A start left while the dialog asks (by the back key, by going to the background and being
// closed, or on the second prompt) was never answered: nothing counts it, the host hears nothing,
// and the next start asks again.
enum class Leave { BackKey, ClosedInTheBackground, ClosedOnTheSecondPrompt };

// The parameter comes from WithParamInterface and not from TestWithParam, which would bring in a
// second ::testing::Test base beside the one of AppSession.
class UnansweredStart : public AppSession, public ::testing::WithParamInterface<Leave> {};

TEST_P(UnansweredStart, AsksAgainOnTheNextStart) {
  // The second pass begins with whatever the first one left on disk, so it shows that an
  // unanswered start changes nothing that a later start could notice.
  for (int start = 0; start < 2; ++start) {
    reachMenu();
    ASSERT_NE(driver->findPicture("yszc_btn_ok.png"), nullptr) << "start " << start;
    EXPECT_EQ(settings().getInt("appUseTime_new", 0), 0) << "an unanswered start is not counted";
    switch (GetParam()) {
      case Leave::BackKey:
        driver->keyBack();
        EXPECT_TRUE(engine->director().hasEnded());
        break;
      case Leave::ClosedInTheBackground:
        // No foreground() follows: the restart() after the switch plays the part of the app being
        // closed there.
        driver->background();
        break;
      case Leave::ClosedOnTheSecondPrompt:
        // This opens the second prompt, and neither of its buttons is tapped before the restart.
        ASSERT_TRUE(tapPicture("yszc_btn_cancel.png"));
        break;
    }
    EXPECT_FALSE(sawEvent("host isUserAgreeYszc true"));
    EXPECT_FALSE(sawEvent("host isUserAgreeYszc false"));
    restart();
  }
  reachMenu();
  ASSERT_TRUE(tapPicture("yszc_btn_ok.png"));
  EXPECT_TRUE(sawEvent("host isUserAgreeYszc true"));
  EXPECT_EQ(settings().getInt("appUseTime_new", -1), 1) << "the answered start counts once";
  restart();
  reachMenu();
  EXPECT_EQ(driver->findPicture("yszc_btn_ok.png"), nullptr);
  // A start that finds the consent already answered is counted without a tap, so the 1 from the
  // answered start becomes 2.
  EXPECT_EQ(settings().getInt("appUseTime_new", -1), 2);
}

// The array is indexed by the enum value, so its order has to follow Leave: BackKey is 0 and gives
// the first name. A new way of leaving needs an entry here as well as in the Values list.
std::string leaveName(const ::testing::TestParamInfo<Leave>& info) {
  static const char* const names[] = {"BackKey", "ClosedInTheBackground", "ClosedOnTheSecondPrompt"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, UnansweredStart,
                         ::testing::Values(Leave::BackKey, Leave::ClosedInTheBackground,
                                           Leave::ClosedOnTheSecondPrompt),
                         leaveName);

TEST_F(ConsentJourney, BaseModeCountsTheStartAsAnswered) {
  reachMenu();
  ASSERT_TRUE(tapPicture("yszc_btn_cancel.png"));
  ASSERT_TRUE(tapPicture("yszc_btn_second_base.png"));
  // The host hears a refusal, yet the start is counted. Leaving by the exit button sends the same
  // event and keeps the count at 0, so the count and not the event decides whether the next start
  // asks.
  EXPECT_TRUE(sawEvent("host isUserAgreeYszc false"));
  EXPECT_EQ(settings().getInt("appUseTime_new", -1), 1);
  restart();
  reachMenu();
  EXPECT_EQ(driver->findPicture("yszc_btn_ok.png"), nullptr);
}

TEST_F(ConsentJourney, DisagreeThenExitEndsTheAppAndTheNextStartAsksAgain) {
  reachMenu();
  ASSERT_TRUE(tapPicture("yszc_btn_cancel.png"));
  ASSERT_NE(driver->findPicture("yszc_btn_second_exit.png"), nullptr);
  engine::Node* exit = driver->findPicture("yszc_btn_second_exit.png");
  // Tapped directly because tapPicture() would also advance 0.1 s and use up half of the delay
  // measured here. The checks then fall at 0.15 s and 0.25 s, on either side of the 0.2 s.
  driver->tapNode(exit);
  EXPECT_FALSE(engine->director().hasEnded());
  driver->advance(0.15);
  EXPECT_FALSE(engine->director().hasEnded()) << "the exit waits 0.2 s";
  driver->advance(0.1);
  EXPECT_TRUE(engine->director().hasEnded());
  EXPECT_TRUE(sawEvent("host isUserAgreeYszc false"));
  // With -1 as the fallback, a 0 here has to come from the store.
  EXPECT_EQ(settings().getInt("appUseTime_new", -1), 0);
  EXPECT_FALSE(settings().getBool("isBaseMode", true));

  restart();
  reachMenu();
  EXPECT_NE(driver->findPicture("yszc_btn_ok.png"), nullptr);
}

TEST_F(ConsentJourney, BaseModeHidesButtonsAndConfirmsOncePerProcess) {
  reachMenu();
  ASSERT_TRUE(tapPicture("yszc_btn_cancel.png"));
  ASSERT_TRUE(tapPicture("yszc_btn_second_base.png"));
  EXPECT_TRUE(settings().getBool("isBaseMode", false));
  EXPECT_EQ(driver->findPicture("my_menu_btn.png"), nullptr);
  EXPECT_EQ(driver->findPicture("c_jubao_show_btn.png"), nullptr);
  EXPECT_EQ(driver->findPicture("yszc_base_use.png"), nullptr) << "no confirm in the process that chose it";

  // start() sets MenuSence::baseModeConfirmShowdCount back to 0, so the restart counts as a new
  // process; the scene change further down leaves the counter alone.
  restart();
  reachMenu();
  EXPECT_EQ(driver->findPicture("my_menu_btn.png"), nullptr);
  ASSERT_NE(driver->findPicture("yszc_base_use.png"), nullptr) << "the confirm shows after a restart";
  ASSERT_TRUE(tapPicture("yszc_base_use.png"));
  EXPECT_EQ(driver->findPicture("yszc_base_use.png"), nullptr);

  // The menu entered again in the same process shows no second confirm.
  ASSERT_TRUE(tapPicture("btn_start1.png"));
  ASSERT_TRUE(driver->waitScene("GateSence", 3));
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("MenuSence", 3));
  EXPECT_EQ(driver->findPicture("yszc_base_use.png"), nullptr);
}

TEST_F(ConsentJourney, ShowPolicyFromBaseModeThenAgreeLeavesBaseMode) {
  // Both values are written before the restart so that the app starts as one already answered in
  // base mode, without going through the dialog first.
  settings().setInt("appUseTime_new", 3);
  settings().setBool("isBaseMode", true);
  restart();
  reachMenu();
  ASSERT_TRUE(tapPicture("yszc_base_showprivce.png"));
  ASSERT_TRUE(tapPicture("yszc_btn_ok.png"));
  EXPECT_FALSE(settings().getBool("isBaseMode", true));
  EXPECT_NE(driver->findPicture("my_menu_btn.png"), nullptr);
  EXPECT_NE(driver->findPicture("c_jubao_show_btn.png"), nullptr);
}

TEST_F(ConsentJourney, PolicyLinksOpenTheirPagesAndTheBackKeyEndsTheAppWhateverIsOpen) {
  reachMenu();
  // The links are told from the other visible labels by their pure blue colour. The count is
  // asserted before the loop, so a restyled label fails there and not as a missing page.
  const std::vector<engine::Node*> links = driver->findAll([](engine::Node* n) {
    return n->isVisibleInTree() && n->kind() == "Label" && n->color() == engine::Color3B{0, 0, 255};
  });
  ASSERT_EQ(links.size(), 3u);
  for (engine::Node* link : links) {
    driver->tapNode(link);
    driver->advance(0.05);
  }
  const std::string cloud = engine->config().cloudHost();
  EXPECT_TRUE(sawEvent("url http://" + cloud + "/html/yszc/yszc_tintaroo_v10.html"));
  EXPECT_TRUE(sawEvent("url http://" + cloud + "/html/yhxy/yhxy_tintaroo.html"));
  EXPECT_TRUE(sawEvent("url http://" + cloud + "/html/yszc/etyszc_tintaroo.html"));
  driver->keyBack();
  EXPECT_TRUE(engine->director().hasEnded());
}

}  // namespace
