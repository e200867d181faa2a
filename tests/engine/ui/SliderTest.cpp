/*
 * Touches at computed bar positions move a slider whose range is 0 .. 170, and the tests compare
 * its percent with the list of reported changes. xAt turns a percent into the scene x where the
 * thumb stands, the inverse of what the slider does with a touch. Changes made by code stay out of
 * that list, so a test can set a starting percent without clearing it.
 */
#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace engine::ui::test {
namespace {

// A bar of 200 x 20 scaled (1.3, 1) at (400, 240): x 270 .. 530, y 230 .. 250; a thumb of 30 x 30.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    picture("back.png", 200, 20);
    picture("press_bar.png", 200, 20);
    picture("thumb.png", 30, 30);
    picture("thumb_press.png", 30, 30);
    picture("thumb_off.png", 30, 30);
    slider = Slider::create("back.png", "press_bar.png", "thumb.png", "thumb_press.png", "thumb_off.png");
    slider->setScale(1.3f, 1.0f);
    slider->setPosition(400, 240);
    slider->setMaxPercent(170);
    slider->addEventListener([this](Widget*, Slider::EventType type) {
      if (type == Slider::EventType::PercentChanged) changes.push_back(slider->percent());
    });
    layer->addChild(slider.get());
  }
  // The scaled bar is 260 wide: 0 gives x 270, 85 gives 400 and 170 gives 530.
  float xAt(int percent) const { return 270 + 260.0f * static_cast<float>(percent) / 170; }

  RefPtr<Slider> slider;
  std::vector<int> changes;
};

TEST_F(SliderTest, APercentSetByCodeIsClampedAndGivesNoEvent) {
  slider->setPercent(50);
  EXPECT_EQ(slider->percent(), 50);
  slider->setPercent(500);
  EXPECT_EQ(slider->percent(), 170);
  slider->setPercent(-3);
  EXPECT_EQ(slider->percent(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, TappingTheBarMovesTheThumbThere) {
  slider->setPercent(50);
  tap({xAt(120), 240});
  EXPECT_EQ(slider->percent(), 120);
  EXPECT_EQ(changes, (std::vector<int>{120}));
  EXPECT_TRUE(layerTouches.empty());
}

TEST_F(SliderTest, DraggingPastEitherEndStopsAtTheEnd) {
  slider->setPercent(50);
  drag({xAt(50), 240}, {700, 240});
  EXPECT_EQ(slider->percent(), 170);
  EXPECT_EQ(changes.back(), 170);
  drag({xAt(170), 240}, {50, 240});
  EXPECT_EQ(slider->percent(), 0);
  EXPECT_EQ(changes.back(), 0);
  // Neighbouring entries must differ: moves beyond an end do not report the same percent again.
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_NE(changes[i], changes[i - 1]);
}

TEST_F(SliderTest, TheThumbFollowsAFingerThatSlidesOffTheBar) {
  slider->setPercent(0);
  // The press lands on the percent already set and reports nothing, so the list holds just the
  // later 85.
  press({xAt(0), 240});
  move({xAt(85), 400});
  EXPECT_EQ(slider->percent(), 85);
  release({xAt(85), 400});
  EXPECT_EQ(changes, (std::vector<int>{85}));
}

TEST_F(SliderTest, TheThumbWhereItStandsOutOfTheBarIsPartOfTheSlider) {
  slider->setPercent(85);
  // The thumb is 30 high round y 240, so it reaches 255 while the bar ends at 250.
  tap({xAt(85), 253});
  EXPECT_TRUE(layerTouches.empty());
  EXPECT_EQ(slider->percent(), 85);
}

TEST_F(SliderTest, ADisabledOrHiddenSliderTakesNoTouch) {
  slider->setPercent(50);
  slider->setEnabled(false);
  tap({xAt(120), 240});
  // Enabled again first, so that the second tap tests hiding alone.
  slider->setEnabled(true);
  slider->setVisible(false);
  tap({xAt(120), 240});
  EXPECT_EQ(slider->percent(), 50);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(layerTouches, (Strings{"began", "ended", "began", "ended"}));
}

TEST_F(SliderTest, RemovingTheSliderFromItsOwnEventIsSafe) {
  Slider* raw = slider.get();
  raw->addEventListener([raw](Widget*, Slider::EventType) { raw->removeFromParent(); });
  // With the test's own reference gone the layer keeps the slider alive, so removeFromParent in
  // the listener can drop the last reference outside the running event.
  slider = nullptr;
  drag({xAt(10), 240}, {xAt(100), 240});
  driver->advance(0.1);
  EXPECT_TRUE(layer->children().empty());
}

}  // namespace
}  // namespace engine::ui::test
