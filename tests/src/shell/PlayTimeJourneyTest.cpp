/*
 * Checks the play time limit on the engine's own clock, so half an hour passes without waiting.
 * Entering the game list starts the timer, the time-up sound follows when it runs out, and the app
 * ends four seconds after that.
 */
#include "AppSession.h"

namespace {

class PlayTimeJourney : public AppSession {
 protected:
  void enterGameList() {
    ASSERT_TRUE(tapPicture("btn_start1.png"));
    ASSERT_TRUE(driver->waitScene("GateSence", 3));
  }
  double now() const { return engine->clock().monotonicSeconds(); }
  // Goes to a point on the clock instead of adding a span, so the time used by taps and scene
  // changes in between does not shift the checks.
  void advanceTo(double t) { driver->advance(t - now()); }
  const std::string timeUp = "sound music parentgate_fcm_timeup.mp3 once";
};

TEST_F(PlayTimeJourney, TimeUpAfterTheChosenMinutesPlusTenThenTheAppEnds) {
  settings().setInt("appUseTime_new", 1);
  settings().setInt("user_selectedd_percent", 20);
  restart();
  reachMenu();
  const double entered = now();
  enterGameList();
  // 20 chosen minutes plus 10.
  EXPECT_EQ(GameUtil::fcmMinute, 30);
  // Back to the menu and in again after ten minutes: the running timer is not restarted.
  driver->advance(600);
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("MenuSence", 3));
  enterGameList();
  advanceTo(entered + 30 * 60 - 0.1);
  EXPECT_FALSE(sawEvent(timeUp));
  advanceTo(entered + 30 * 60 + 0.1);
  EXPECT_TRUE(sawEvent(timeUp));
  EXPECT_TRUE(sawEvent("sound effects-stop"));
  advanceTo(entered + 30 * 60 + 3.9);
  EXPECT_FALSE(engine->director().hasEnded());
  advanceTo(entered + 30 * 60 + 4.1);
  EXPECT_TRUE(engine->director().hasEnded());
}

TEST_F(PlayTimeJourney, TimeUpInTheBackgroundWaitsForTheReturn) {
  settings().setInt("appUseTime_new", 1);
  settings().setInt("user_selectedd_percent", 0);
  restart();
  reachMenu();
  enterGameList();
  driver->background();
  // The limit is 0 + 10 minutes, so it passes while the app is in the background.
  driver->advance(11 * 60);
  EXPECT_FALSE(sawEvent(timeUp));
  driver->foreground();
  driver->advance(0.1);
  EXPECT_TRUE(sawEvent(timeUp));
  const double heard = now();
  EXPECT_FALSE(engine->director().hasEnded()) << "the sound is heard before the end";
  // The sound may have started up to 0.1 s before heard was taken, so the end may come from 3.9 s
  // on; 3.8 s is still before it.
  advanceTo(heard + 3.8);
  EXPECT_FALSE(engine->director().hasEnded());
  advanceTo(heard + 4.1);
  EXPECT_TRUE(engine->director().hasEnded());
}

}  // namespace
