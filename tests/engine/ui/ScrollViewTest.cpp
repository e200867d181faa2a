/*
 * Drags and taps in scene points move a column inside a smaller pane, and the tests read back the
 * pane's offset. The offset is the column's position in the pane, so it is negative while the
 * upper text shows and grows towards 0 as a finger drags up. After an overshoot the tests advance
 * the clock, because the spring back takes time. The layer's own touch records show whether the
 * pane let a touch through.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui::test {
namespace {

// A pane of 245 x 125 onto a column of 245 x 800, at (100, 100): the poem reader's text panes.
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    column = Layer::create();
    column->setContentSize({245, 800});
    pane = ScrollView::create({245, 125}, column.get());
    pane->setDirection(ScrollView::Direction::Both);
    pane->setBounceEnabled(true);
    pane->setSwallowTouches(false);
    pane->setPosition(100, 100);  // bottom-left corner: covers x 100 .. 345, y 100 .. 225
    layer->addChild(pane.get());
    // 125 - 800 = -675 puts the column's top edge level with the pane's.
    pane->setContentOffset({0, -675});
  }
  Vec2 offset() const { return pane->contentOffset(); }

  RefPtr<Layer> column;
  RefPtr<ScrollView> pane;
};

TEST_F(ScrollViewTest, TheTopShowsAtTheSmallestOffsetAndOffsetsStayWithinTheEnds) {
  EXPECT_EQ(pane->container(), column.get());
  EXPECT_EQ(pane->minContentOffset(), (Vec2{0, -675}));
  EXPECT_EQ(pane->maxContentOffset(), (Vec2{0, 0}));
  EXPECT_EQ(offset(), (Vec2{0, -675}));
  EXPECT_EQ(column->boundingBox().maxY(), 125);
  pane->setContentOffset({-50, -900});
  EXPECT_EQ(offset(), (Vec2{0, -675}));
  pane->setContentOffset({30, 40});
  EXPECT_EQ(offset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, DraggingUpShowsMoreTextAndTheLayerStillGetsTheTouch) {
  drag({200, 120}, {200, 220});
  EXPECT_FLOAT_EQ(offset().y, -575);
  EXPECT_EQ(layerTouches, (Strings{"began", "ended"}));
}

TEST_F(ScrollViewTest, ATapLeavesThePaneWhereItWas) {
  tap({200, 150});
  EXPECT_EQ(offset(), (Vec2{0, -675}));
  EXPECT_EQ(layerTouches, (Strings{"began", "ended"}));
}

TEST_F(ScrollViewTest, ADragThatLeavesThePaneKeepsScrollingIt) {
  // Ends at y 420, past the pane's top at 225, yet the full 300 counts: -675 + 300 = -375.
  drag({200, 120}, {200, 420});
  EXPECT_FLOAT_EQ(offset().y, -375);
}

TEST_F(ScrollViewTest, ASidewaysDragSpringsBack) {
  press({200, 150});
  move({220, 150});
  move({300, 150});
  // Read before the release, which lets the pane go back to x 0: the column is just as wide as the
  // pane, so there is no room to scroll sideways.
  EXPECT_GT(offset().x, 10);
  release({300, 150});
  driver->advance(0.5);
  EXPECT_EQ(offset(), (Vec2{0, -675}));
}

TEST_F(ScrollViewTest, DraggingPastTheTopSpringsBackToIt) {
  drag({200, 220}, {200, 120});
  // Dragging 100 down would give -775 with no resistance; anything below -700 is enough to show
  // the overshoot.
  EXPECT_LT(offset().y, -700);
  driver->advance(0.5);
  EXPECT_FLOAT_EQ(offset().y, -675);
}

TEST_F(ScrollViewTest, TouchesOutsideThePaneDoNotScrollIt) {
  drag({500, 120}, {500, 300});
  EXPECT_EQ(offset(), (Vec2{0, -675}));
}

TEST_F(ScrollViewTest, ASwallowingPaneKeepsItsTouchesFromTheLayer) {
  pane->setSwallowTouches(true);
  drag({200, 120}, {200, 220});
  EXPECT_TRUE(layerTouches.empty());
  EXPECT_FLOAT_EQ(offset().y, -575);
}

TEST_F(ScrollViewTest, ChildrenAreClippedToThePane) {
  picture("btn.png", 100, 50);
  RefPtr<Button> inside = Button::create("btn.png");
  inside->setPosition(120, 700);  // near the column's top, shown at y 25 .. 75 of the pane
  column->addChild(inside.get());
  record(inside.get(), "inside");
  RefPtr<Button> below = Button::create("btn.png");
  below->setPosition(120, 600);  // shown at y -75 .. -25: under the pane, out of sight
  column->addChild(below.get());
  record(below.get(), "below");
  tap({200, 150});
  // Scene y 50 lies below the pane's bottom edge at 100, so the child placed there gets no touch.
  tap({200, 50});
  EXPECT_EQ(events, (Strings{"inside began", "inside ended"}));
}

}  // namespace
}  // namespace engine::ui::test
