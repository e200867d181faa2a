/*
 * Works the play-time settings screen by slider, radio buttons and its three ways out, then reads
 * the time label and the two stored settings. The label shows the slider's percent plus 10
 * minutes, so 0 gives 10, 50 gives 60 and 170 gives 180. Button 2 saves both settings; button 1
 * and the back key leave them alone.
 */
#include "UserCentreFixture.h"
#include "engine/nodes/Label.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Slider.h"
#include "usercentre/FangChenMiSetSence.h"

namespace {

class PlayTimeSettings : public UserCentreFixture {
 protected:
  void openSettings() { open(FangChenMiSetSence::createScene(), "FangChenMiSetSence"); }
  // Hides the fixture's template of the same name, which is why the call has to name its class.
  FangChenMiSetSence* screen() const { return UserCentreFixture::screen<FangChenMiSetSence>(); }
  std::string timeText() const {
    for (engine::Node* n : driver->findAll([](engine::Node* n) { return n->kind() == "Label"; })) {
      const std::string& text = static_cast<engine::Label*>(n)->string();
      // The time is recognised by its opening bracket; the check for empty text has to come before
      // front().
      if (!text.empty() && text.front() == '(') return text;
    }
    return "";
  }
  std::string minutes(int n) const {
    // The space after the bracket is part of the label's text.
    return "(" + std::to_string(n) + engine->texts().text("parentgate_fcm_time_fenzhong") + ") ";
  }
  // xPercent is measured like percentOf(), not along the slider, so 1 and 99 reach its two ends.
  // The extra frame lets the label catch up.
  void dragSliderTo(float xPercent) {
    const engine::Vec2 at = driver->percentOf(screen()->timeSlider());
    driver->drag(at, {xPercent, at.y}, 0.3);
    driver->frame();
  }
};

TEST_F(PlayTimeSettings, OpensAtTheDefaultsAndTheSliderEndsAreTenAndOneHundredEightyMinutes) {
  openSettings();
  EXPECT_EQ(screen()->timeSlider()->percent(), 50);
  EXPECT_EQ(screen()->timeSlider()->maxPercent(), 170);
  EXPECT_EQ(timeText(), minutes(60));
  EXPECT_EQ(screen()->radios()->selectedButtonIndex(), 0);
  dragSliderTo(1);
  EXPECT_EQ(timeText(), minutes(10));
  dragSliderTo(99);
  EXPECT_EQ(timeText(), minutes(180));
}

TEST_F(PlayTimeSettings, CancelAndTheBackKeyLeaveBothSettingsAsTheyWere) {
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "cancel");
    // Written again for each way out, so the second round doesn't rely on the first.
    settings().setInt("user_selectedd_percent", 20);
    settings().setInt("user_selectedd_parent_allow", 0);
    openSettings();
    EXPECT_EQ(timeText(), minutes(30));
    // Both controls are moved away from the stored values; otherwise unchanged settings would
    // prove nothing.
    dragSliderTo(99);
    screen()->radios()->setSelectedButton(1);
    if (byBackKey)
      driver->keyBack();
    else
      tapButtonTagged(1);
    ASSERT_TRUE(driver->waitScene("MenuSence", 3));
    EXPECT_EQ(settings().getInt("user_selectedd_percent", -1), 20);
    EXPECT_EQ(settings().getInt("user_selectedd_parent_allow", -1), 0);
  }
}

TEST_F(PlayTimeSettings, SavingTheSecondOptionPutsTheGateBeforePlay) {
  openSettings();
  dragSliderTo(1);
  driver->tapNode(screen()->radios()->radioButtonByIndex(1));
  driver->frame();
  tapButtonTagged(2);
  ASSERT_TRUE(driver->waitScene("MenuSence", 3));
  // The slider's low end is stored as percent 0, not as the 10 minutes shown.
  EXPECT_EQ(settings().getInt("user_selectedd_percent", -1), 0);
  EXPECT_EQ(settings().getInt("user_selectedd_parent_allow", -1), 1);
  ASSERT_TRUE(tapPicture("btn_start1.png"));
  // Time enough for the game to open if the gate didn't hold it back.
  driver->advance(1.5);
  EXPECT_EQ(driver->sceneName(), "MenuSence") << "the start button asks the gate first";
  EXPECT_NE(driver->findPicture("parentgate_num0.png"), nullptr);
}

}  // namespace
