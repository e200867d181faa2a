/*
 * Taps and direct calls drive a group of two radio buttons, and the tests check that one of them
 * stays on. Taps go through the fixture's driver, while the listeners of the buttons and of the
 * group write into one events list, so a single comparison covers both who was told and in what
 * order. The tap points rest on the button rectangles set up in the constructor.
 */
#include "UiFixture.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"

namespace engine::ui::test {
namespace {

class RadioButtonTest : public UiFixture {
 protected:
  RadioButtonTest() {
    picture("radio_off.png", 40, 40);
    picture("radio_on.png", 40, 40);
    group = RadioButtonGroup::create();
    layer->addChild(group.get());
    for (int i = 0; i < 2; ++i) {
      RefPtr<RadioButton> radio = RadioButton::create("radio_off.png", "radio_on.png");
      radio->setAnchorPoint({1, 0.5f});
      radio->setPosition(200 + 200 * i, 100);  // x 160 .. 200 and 360 .. 400
      layer->addChild(radio.get());
      group->addRadioButton(radio.get());
      // Attached after addRadioButton, so anything reported while the first button is switched on
      // during adding is not in events when a test begins.
      radio->addEventListener([this, i](RadioButton*, RadioButton::EventType type) {
        events.push_back(std::to_string(i) + (type == RadioButton::EventType::Selected ? " on" : " off"));
      });
      radios.push_back(radio.get());
    }
    group->addEventListener([this](RadioButton*, int index, RadioButtonGroup::EventType) {
      events.push_back("group " + std::to_string(index));
    });
  }

  RefPtr<RadioButtonGroup> group;
  // Plain pointers that own nothing: each button's RefPtr ends with its pass of the loop, and the
  // scene side keeps the button alive.
  std::vector<RadioButton*> radios;
};

TEST_F(RadioButtonTest, TheFirstButtonAddedIsOn) {
  EXPECT_EQ(group->numberOfRadioButtons(), 2);
  EXPECT_EQ(group->selectedButtonIndex(), 0);
  EXPECT_TRUE(radios[0]->isSelected());
  EXPECT_FALSE(radios[1]->isSelected());
  EXPECT_EQ(radios[0]->describe(), "picture=radio_on.png");
  EXPECT_EQ(radios[1]->describe(), "picture=radio_off.png");
}

TEST_F(RadioButtonTest, ATapTurnsOneOnAndTheOtherOffWithEvents) {
  tap({380, 100});
  EXPECT_EQ(group->selectedButtonIndex(), 1);
  EXPECT_FALSE(radios[0]->isSelected());
  EXPECT_EQ(events, (Strings{"0 off", "1 on", "group 1"}));
  EXPECT_TRUE(layerTouches.empty());
  events.clear();
  // Button 1 is on already, so a second tap neither turns it off nor reports anything.
  tap({380, 100});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(group->selectedButtonIndex(), 1);
}

TEST_F(RadioButtonTest, ASlideOffChangesNothing) {
  // Ends at y 300, far above the button's 80 .. 120, so the release does not count as a tap.
  drag({380, 100}, {380, 300});
  EXPECT_EQ(group->selectedButtonIndex(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(RadioButtonTest, SelectingByIndexGivesNoEventAndStrayIndicesDoNothing) {
  group->setSelectedButton(1);
  EXPECT_EQ(group->selectedButtonIndex(), 1);
  group->setSelectedButton(2);
  group->setSelectedButton(-1);
  EXPECT_EQ(group->selectedButtonIndex(), 1);
  // The button that is on cannot be turned off directly; turning another one on is what moves the
  // selection.
  radios[1]->setSelected(false);
  EXPECT_EQ(group->selectedButtonIndex(), 1);
  radios[0]->setSelected(true);
  EXPECT_EQ(group->selectedButtonIndex(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(RadioButtonTest, AHiddenButtonTakesNoTap) {
  radios[1]->setVisible(false);
  tap({380, 100});
  EXPECT_EQ(group->selectedButtonIndex(), 0);
  EXPECT_EQ(layerTouches, (Strings{"began", "ended"}));
}

TEST_F(RadioButtonTest, OneStaysOnWhenTheButtonThatWasOnGoes) {
  group->setSelectedButton(1);
  radios[1]->removeFromParent();
  EXPECT_EQ(group->numberOfRadioButtons(), 1);
  // The selection passes to the button that is left, which has index 0.
  EXPECT_EQ(group->selectedButtonIndex(), 0);
}

TEST_F(RadioButtonTest, RemovingAButtonInTheGroupsEventIsSafe) {
  group->addEventListener(
      [this](RadioButton* selected, int, RadioButtonGroup::EventType) { selected->removeFromParent(); });
  tap({380, 100});
  driver->frame();
  EXPECT_EQ(group->numberOfRadioButtons(), 1);
  EXPECT_EQ(group->selectedButtonIndex(), 0);
}

}  // namespace
}  // namespace engine::ui::test
