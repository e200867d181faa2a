/*
 * Tests a scrolling list of items in three respects: how it shares a touch with the buttons inside
 * it, where its content offset ends up after drags and jumps, and which items it draws or fills. A
 * touch goes to both the list and the button under it until it turns into a scroll, which cancels
 * the button and leaves the selection unfinished; the shared event log shows that order. Offsets
 * are in the list's own units, and the lazy items at the end record when they are filled and made
 * ready.
 */
#include "UiFixture.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LazyLayout.h"
#include "engine/ui/ListView.h"

namespace engine::ui::test {
namespace {

// Ten items of 150 x 200, each a panel holding a button of its size, 20 apart: 1680 long.
class ListViewTest : public UiFixture {
 protected:
  // The list is 800 wide and centred at x 400, so at offset 0 its content and the screen share the
  // same x. Item i spans 170 i to 170 i + 150.
  ListViewTest() {
    picture("card.png", 150, 200);
    list = ListView::create();
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setBounceEnabled(true);
    list->setContentSize({800, 350});
    list->setItemsMargin(20);
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(400, 200);  // covers y 25 .. 375
    for (int i = 0; i < 10; ++i) {
      RefPtr<Button> card = Button::create("card.png");
      RefPtr<Layout> item = Layout::create();
      // The item takes the size of its card, so a touch on an item is also a touch on its button
      // and both appear in the log.
      item->setContentSize(card->contentSize());
      card->setPosition(item->pointAtPercent(50, 50));
      item->addChild(card.get());
      list->pushBackItem(item.get());
      record(card.get(), "card" + std::to_string(i));
      cards.push_back(card.get());
    }
    // Reads the list through the fixture's reference, so a test that drops that reference must put
    // its own listener in first.
    list->addSelectionEventListener([this](Widget*, ListView::EventType type) {
      events.push_back(std::string(type == ListView::EventType::SelectionStart ? "start " : "end ") +
                       std::to_string(list->selectedIndex()));
    });
    layer->addChild(list.get());
  }

  float offsetX() const { return list->contentOffset().x; }

  RefPtr<ListView> list;
  std::vector<Button*> cards;
};

// x 245 is the middle of item 1. The list hears each phase before the button does.
TEST_F(ListViewTest, TapOnAnItemSelectsItAndTheItemsButtonStillEnds) {
  tap({75 + 170, 200});
  EXPECT_EQ(events, (Strings{"start 1", "card1 began", "end 1", "card1 ended"}));
  EXPECT_EQ(list->selectedIndex(), 1);
  EXPECT_TRUE(layerTouches.empty());
}

// The start has been reported by the time the finger moves, so a scroll shows as a start without
// an end. The content follows the finger one to one.
TEST_F(ListViewTest, ADragBecomesAScrollThatCancelsTheButtonAndSelectsNothing) {
  drag({75 + 170, 200}, {75 + 170 - 300, 200});
  EXPECT_EQ(withoutMoves(), (Strings{"start 1", "card1 began", "card1 cancelled"}));
  EXPECT_FLOAT_EQ(offsetX(), -300);
  EXPECT_TRUE(layerTouches.empty());
}

// A move of 4 across and 3 up is 5 in all, which is still too little to start a scroll, so the
// offset stays at 0.
TEST_F(ListViewTest, ATinyWobbleIsStillATap) {
  press({245, 200});
  move({249, 203});
  release({249, 203});
  EXPECT_EQ(withoutMoves(), (Strings{"start 1", "card1 began", "end 1", "card1 ended"}));
  EXPECT_FLOAT_EQ(offsetX(), 0);
}

// Once the move of 100 has begun a scroll, going back to the starting point does not turn the
// touch into a tap again.
TEST_F(ListViewTest, ADragAcrossTheListThenBackSelectsNothing) {
  press({245, 200});
  move({345, 200});
  move({245, 200});
  release({245, 200});
  EXPECT_EQ(withoutMoves(), (Strings{"start 1", "card1 began", "card1 cancelled"}));
}

TEST_F(ListViewTest, JumpCentresAnItemAsFarAsTheEndsAllow) {
  struct Case {
    int index;
    float offset;
  };
  // Item i is centred at 170 i + 75; the offsets run from 0 to 800 - 1680.
  for (const Case c :
       {Case{4, 400 - 755.0f}, Case{0, 0}, Case{9, -880}, Case{7, 400 - 1265.0f}, Case{12, 400 - 1265.0f}}) {
    list->jumpToItem(c.index);
    EXPECT_FLOAT_EQ(offsetX(), c.offset) << c.index;
  }
}

// No frame runs between filling the list and the jump, so the jump has to work with up-to-date
// item positions. Without a margin, item 6 is centred at 650; the scale of 1.5 must not enter the
// result of -250.
TEST_F(ListViewTest, JumpRightAfterBuildingAScaledListWorksInTheListsUnits) {
  RefPtr<ListView> fresh = ListView::create();
  fresh->setDirection(ScrollView::Direction::Horizontal);
  fresh->setContentSize({800, 350});
  fresh->setScale(1.5f, 1.25f);
  for (int i = 0; i < 20; ++i) {
    RefPtr<Layout> item = Layout::create();
    item->setContentSize({100, 100});
    fresh->pushBackItem(item.get());
  }
  fresh->jumpToItem(6);
  EXPECT_FLOAT_EQ(fresh->contentOffset().x, 400 - 650.0f);
}

// Hiding an item does not close the gap. The tap where it was still stops at the list, so neither
// log gets an entry.
TEST_F(ListViewTest, AHiddenItemKeepsItsPlaceAndTakesNoTouch) {
  const Vec2 before = list->item(2)->position();
  list->item(1)->setVisible(false);
  driver->frame();
  EXPECT_EQ(list->item(2)->position(), before);
  tap({245, 200});
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(layerTouches.empty());
}

// x 160 falls in the gap between item 0, ending at 150, and item 1, starting at 170.
TEST_F(ListViewTest, ATouchBetweenItemsSelectsNothingButStaysWithTheList) {
  tap({160, 200});
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(layerTouches.empty());
}

TEST_F(ListViewTest, ButtonsOutsideTheListsRectangleTakeNoTouch) {
  list->setContentSize({400, 350});  // now x 200 .. 600
  list->setPosition(400, 200);
  driver->frame();
  // Card 3 spans 510 .. 660 of the container, which sits at x 200: 710 .. 860 is clipped away.
  tap({750, 200});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(layerTouches, (Strings{"began", "ended"}));
}

// At offset 0 a drag to the right pulls the content beyond its start. With bounce on it goes there
// and returns within half a second; with bounce off it doesn't move. Two drags of 600 to the left
// ask for 1200, more than the 880 there is, so the offset stops at the end.
TEST_F(ListViewTest, BounceLetsTheListPassItsEndAndSpringBack) {
  drag({400, 200}, {600, 200});
  EXPECT_GT(offsetX(), 50);
  driver->advance(0.5);
  EXPECT_FLOAT_EQ(offsetX(), 0);

  list->setBounceEnabled(false);
  drag({400, 200}, {600, 200});
  EXPECT_FLOAT_EQ(offsetX(), 0);
  drag({600, 200}, {0, 200}, 0.5);
  drag({600, 200}, {0, 200}, 0.5);
  EXPECT_FLOAT_EQ(offsetX(), -880);
}

// A plain tap gives no scroll events at all. One drag gives at least one while moving and exactly
// one of the other kind.
TEST_F(ListViewTest, ScrollEventsComeWhileDraggingAndOnceAtTheEnd) {
  int scrolling = 0, ended = 0;
  list->addScrollEventListener(
      [&](Widget*, ScrollView::EventType type) { (type == ScrollView::EventType::Scrolling ? scrolling : ended)++; });
  tap({245, 200});
  EXPECT_EQ(scrolling + ended, 0);
  drag({400, 200}, {200, 200});
  EXPECT_GT(scrolling, 0);
  EXPECT_EQ(ended, 1);
}

// Six rows of 100 with five gaps of 10 make 650, and y grows upwards, so showing the top means an
// offset of 300 - 650. Row 2 is centred at 380, which gives -230. Row 5 is centred at 50 and would
// need 100, so it is held at 0.
TEST_F(ListViewTest, AVerticalListStartsAtTheTopAndCentresWithinItsEnds) {
  RefPtr<ListView> column = ListView::create();
  column->setContentSize({300, 300});
  column->setItemsMargin(10);
  std::vector<Layout*> rows;
  for (int i = 0; i < 6; ++i) {
    RefPtr<Layout> row = Layout::create();
    row->setContentSize({200, 100});
    column->pushBackItem(row.get());
    rows.push_back(row.get());
  }
  layer->addChild(column.get());
  driver->frame();
  // 650 high: row 0 at the top, centred across.
  EXPECT_FLOAT_EQ(column->contentOffset().y, 300 - 650.0f);
  EXPECT_EQ(rows[0]->boundingBox(), (Rect{50, 550, 200, 100}));
  column->jumpToItem(2);
  EXPECT_FLOAT_EQ(column->contentOffset().y, 150 - 380.0f);
  column->jumpToItem(5);
  EXPECT_FLOAT_EQ(column->contentOffset().y, 0);
}

// A small rotation must not upset hit testing or scrolling. After the jump to the last row the
// offset is 0 and row 44 lies along the bottom edge, about y 140..190, where the tap falls.
// Dragging down by 100 moves the content by nearly that much, hence the small tolerance.
TEST_F(ListViewTest, ASlightlyRotatedColumnStillSelectsAndScrolls) {
  RefPtr<ListView> column = ListView::create();
  column->setContentSize({470, 200});
  column->setRotation(-0.2f);
  column->setAnchorPoint({0.5f, 0.5f});
  column->setPosition(400, 240);  // covers about x 165 .. 635, y 140 .. 340
  for (int i = 0; i < 45; ++i) {
    RefPtr<Layout> row = Layout::create();
    row->setContentSize({400, 50});
    column->pushBackItem(row.get());
  }
  int selected = -1;
  column->addSelectionEventListener([&](Widget*, ListView::EventType type) {
    if (type == ListView::EventType::SelectionEnd) selected = column->selectedIndex();
  });
  layer->addChild(column.get());
  column->jumpToItem(44);
  tap({400, 165});  // the bottom row, 25 above the bottom edge
  EXPECT_EQ(selected, 44);
  drag({400, 200}, {400, 100});
  EXPECT_NEAR(column->contentOffset().y, -100, 0.1);
}

// This listener takes the place of the fixture's, so no "start 1" is logged. The list removes
// itself on the end of the selection, which comes before the button's own end, so "card1 ended"
// never arrives.
TEST_F(ListViewTest, RemovingTheListInItsOwnSelectionCallbackIsSafe) {
  list->addSelectionEventListener([this](Widget* sender, ListView::EventType type) {
    events.push_back("list");
    if (type == ListView::EventType::SelectionEnd) sender->removeFromParent();
  });
  // For comparing addresses only, since the list may be gone after the tap.
  ListView* raw = list.get();
  list = nullptr;
  tap({245, 200});
  driver->advance(0.1);
  EXPECT_EQ(events, (Strings{"list", "card1 began", "list"}));
  for (const RefPtr<Node>& child : layer->children()) EXPECT_NE(child.get(), raw);
}

// The view shows x 0 .. 800 of the strip: cards 0 to 4 (the fifth only in part); the rest are
// never visited, so they cost no draw call, unless something of theirs reaches into the view.
TEST_F(ListViewTest, DrawsOnlyTheItemsThatReachIntoTheView) {
  // Resets the counts before each draw, so every call reports a single frame.
  auto submitted = [this] {
    engine->renderer().resetQuadCounts();
    drawFrame(*engine);
    return engine->renderer().quadCounts();
  };
  // Card 4 starts at 680 and reaches into the view; card 5 starts at 850 and doesn't. A culled
  // count of 0 shows the others were passed over before they got to the renderer.
  EXPECT_EQ(submitted().submitted, 5u);
  EXPECT_EQ(submitted().culled, 0u);

  RefPtr<Sprite> reach = Sprite::create("card.png");
  reach->setPosition(-700, 100);  // card 8 starts at x 1360; this lies at x 585 .. 735
  list->item(8)->addChild(reach.get());
  EXPECT_EQ(submitted().submitted, 6u);

  // Lines up the right edge of item 9 with that of the view, so the view covers 880..1680 of the
  // content. Card 5 ends at 1000 and is partly seen, while the far picture ends at 735.
  list->jumpToItem(9, {1, 0.5f}, {1, 0.5f});
  EXPECT_EQ(submitted().submitted, 5u) << "cards 5 to 9 without the far picture of card 8";
}

// With clipping off the list passes all ten cards on, and the renderer drops the five beyond the
// window. Submitted is again 5, so only the culled count tells the two cases apart.
TEST_F(ListViewTest, WithoutClippingEveryItemIsVisited) {
  list->setClippingEnabled(false);
  engine->renderer().resetQuadCounts();
  drawFrame(*engine);
  EXPECT_EQ(engine->renderer().quadCounts().submitted, 5u);
  EXPECT_EQ(engine->renderer().quadCounts().culled, 5u) << "the rest lie outside the window";
}

// A node that notes when its panel is asked to get ready to show.
class ReadyProbe : public Node {
 public:
  // Keeps a reference to the log, so the vector has to exist for as long as the probe can be asked
  // to get ready.
  ReadyProbe(std::vector<int>& log, int index) : log_(log), index_(index) {}
  void prepareToShow() override { log_.push_back(index_); }

 private:
  std::vector<int>& log_;
  int index_;
};

// Ten lazy panels of the cards' size in a list of its own, 170 apart in a view 800 wide: which of
// them are filled, and which are made ready ahead of the view, in order.
class LazyItemsTest : public UiFixture {
 protected:
  // The list is not added to the layer here; the tests do that, because adding it is what starts
  // the filling.
  LazyItemsTest() {
    list = ListView::create();
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setContentSize({800, 350});
    list->setItemsMargin(20);
    for (int i = 0; i < 10; ++i)
      list->pushBackItem(LazyLayout::create({150, 200}, [this, i](Layout* panel) {
                           filled.push_back(i);
                           panel->addChild(RefPtr<Node>(new ReadyProbe(prepared, i)).get());
                         }).get());
  }

  RefPtr<ListView> list;
  std::vector<int> filled;
  std::vector<int> prepared;
};

// The view ends at 800 and half a view more at 1200, so item 7, starting at 1190, is filled and
// item 8, at 1360, is not. Scrolling by 300 moves that limit to 1500 and brings in item 8, but not
// item 9 at 1530.
TEST_F(LazyItemsTest, ItemsAreFilledOnceEachWhenTheyComeNearTheViewWithoutAFrameDrawn) {
  // Hidden before the list is added, or it would be filled with the others in view.
  list->item(3)->setVisible(false);
  EXPECT_TRUE(filled.empty()) << "nothing is filled before the list is shown";
  layer->addChild(list.get());
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 4, 5, 6, 7}))
      << "items 0 to 4 reach into the view and 5 to 7 into the half view beyond it; 3 is hidden";
  EXPECT_EQ(prepared, (std::vector<int>{5, 6, 7})) << "only the items not in view yet are made ready";
  // Moving the offset fills items at once, without waiting for a frame.
  list->setContentOffset({-300, 0});
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(prepared, (std::vector<int>{5, 6, 7, 8}));
  list->setContentOffset({0, 0});
  list->item(3)->setVisible(true);
  drawFrame(*engine);
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 3})) << "a hidden item is filled once it is drawn";
  EXPECT_EQ(filled.size(), 9u) << "item 9 stays more than half a view away";
}

// Without clipping there is no view to be near, so all ten are filled as soon as the list is
// added.
TEST_F(LazyItemsTest, WithoutClippingEveryItemIsFilled) {
  list->setClippingEnabled(false);
  layer->addChild(list.get());
  EXPECT_EQ(filled.size(), 10u);
}

}  // namespace
}  // namespace engine::ui::test
