#include "AppSession.h"

namespace {

class PlayTimeJourney : public AppSession {
 protected:
  void enterGameList() {
    ASSERT_TRUE(tapPicture("btn_start1.png"));
    ASSERT_TRUE(driver->waitScene("GateSence", 3));
  }
  const std::string timeUp = "sound music parentgate_fcm_timeup.mp3 once";
};

TEST_F(PlayTimeJourney, TimeUpAfterTheChosenMinutesPlusTenThenTheAppEnds) {
  settings().setInt("appUseTime_new", 1);
  settings().setInt("user_selectedd_percent", 20);
  restart();
  reachMenu();
  enterGameList();
  EXPECT_EQ(GameUtil::fcmMinute, 30);
  // Back to the menu and in again after ten minutes: the running timer is not restarted.
  driver->advance(600);
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("MenuSence", 3));
  enterGameList();
  driver->advance(30 * 60 - 600 - 5);
  EXPECT_FALSE(sawEvent(timeUp));
  driver->advance(5);
  EXPECT_TRUE(sawEvent(timeUp));
  EXPECT_TRUE(sawEvent("sound effects-stop"));
  EXPECT_FALSE(engine->director().hasEnded());
  driver->advance(4.1);
  EXPECT_TRUE(engine->director().hasEnded());
}

TEST_F(PlayTimeJourney, TimeUpInTheBackgroundWaitsForTheReturn) {
  settings().setInt("appUseTime_new", 1);
  settings().setInt("user_selectedd_percent", 0);
  restart();
  reachMenu();
  enterGameList();
  driver->background();
  driver->advance(11 * 60);
  EXPECT_FALSE(sawEvent(timeUp));
  driver->foreground();
  driver->advance(0.1);
  EXPECT_TRUE(sawEvent(timeUp));
}

}  // namespace
