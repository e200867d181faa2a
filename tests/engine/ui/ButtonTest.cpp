/*
 * Drives a button with simulated touches and compares two logs: the events its listener heard and
 * the touches that got through to the layer behind it. Each test starts with one button already on
 * the layer and recorded under the name "button", and further widgets are put around (600, 300),
 * clear of it, unless overlap is the point. An empty layer log means the touch was swallowed, and
 * an empty event log means the widget never took it.
 */
#include "UiFixture.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace engine::ui::test {
namespace {

// The pictures must exist before a button is created from them, because the button takes its size
// of 100 x 50 from the picture.
class ButtonTest : public UiFixture {
 protected:
  ButtonTest() {
    picture("btn.png", 100, 50);
    picture("btn_light.png", 100, 50);
    picture("btn_off.png", 100, 50);
    button = Button::create("btn.png");
    button->setPosition(200, 100);  // covers x 150..250, y 75..125
    layer->addChild(button.get());
    record(button.get(), "button");
  }
  RefPtr<Button> button;
};

TEST_F(ButtonTest, TapInsideEndsAndIsSwallowed) {
  tap({200, 100});
  EXPECT_EQ(events, (Strings{"button began", "button ended"}));
  EXPECT_TRUE(layerTouches.empty());
}

// (400, 300) lies outside the button on both axes. The touch still belongs to the button that took
// the press, so the layer hears nothing of it.
TEST_F(ButtonTest, SlidingOffAndReleasingOutsideCancels) {
  drag({200, 100}, {400, 300});
  EXPECT_EQ(withoutMoves(), (Strings{"button began", "button cancelled"}));
  EXPECT_TRUE(layerTouches.empty());
}

// Leaving the rectangle drops the highlight but not the touch: x 400 is past the right edge at
// 250, and (210, 110) is inside again. Only the place of release decides between ended and
// cancelled.
TEST_F(ButtonTest, DragThatComesBackInsideEnds) {
  press({200, 100});
  move({400, 100});
  EXPECT_FALSE(button->isHighlighted());
  move({210, 110});
  EXPECT_TRUE(button->isHighlighted());
  release({210, 110});
  EXPECT_EQ(events, (Strings{"button began", "button moved", "button moved", "button ended"}));
}

TEST_F(ButtonTest, TouchBesideItReachesTheLayer) {
  tap({300, 100});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(layerTouches, (Strings{"began", "ended"}));
}

// Each case switches off either the button or its parent panel, and the touch must then fall
// through to the layer.
TEST_F(ButtonTest, TakesNoTouchWhenHiddenDisabledOrUnderAHiddenOrDisabledPanel) {
  struct Case {
    const char* name;
    std::function<void(Button*, Layout*)> arrange;
  };
  const Case cases[] = {
      {"hidden", [](Button* b, Layout*) { b->setVisible(false); }},
      {"disabled", [](Button* b, Layout*) { b->setEnabled(false); }},
      {"hidden panel", [](Button*, Layout* p) { p->setVisible(false); }},
      {"disabled panel", [](Button*, Layout* p) { p->setEnabled(false); }},
  };
  // Every case gets a fresh panel and button, as the arrange step leaves them hidden or disabled.
  // The logs are cleared for the same reason, so one case can't satisfy or upset the next.
  for (const Case& c : cases) {
    RefPtr<Layout> panel = Layout::create();
    panel->setContentSize({800, 480});
    RefPtr<Button> inner = Button::create("btn.png");
    inner->setPosition(600, 300);
    panel->addChild(inner.get());
    layer->addChild(panel.get());
    record(inner.get(), c.name);
    c.arrange(inner.get(), panel.get());
    events.clear();
    layerTouches.clear();
    tap({600, 300});
    EXPECT_TRUE(events.empty()) << c.name;
    EXPECT_EQ(layerTouches, (Strings{"began", "ended"})) << c.name;
    // Without this the panels of earlier cases would still lie over the layer when the next one is
    // tapped.
    panel->removeFromParent();
  }
}

TEST_F(ButtonTest, APanelTakesNoTouchItselfSoTheLayerGetsIt) {
  RefPtr<Layout> panel = Layout::create();
  panel->setContentSize({800, 480});
  layer->addChild(panel.get());
  record(panel.get(), "panel");
  tap({600, 300});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(layerTouches, (Strings{"began", "ended"}));
}

// The panel is halved about its centre (400, 240), so its lower left corner sits at (200, 120). A
// point (600, 360) inside it lands at 200 + 300 and 120 + 180, and the button measures 50 x 25 on
// screen.
TEST_F(ButtonTest, HitTestFollowsScaledAndMovedPanels) {
  RefPtr<Layout> panel = Layout::create();
  panel->setContentSize({800, 480});
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setPosition(400, 240);
  panel->setScale(0.5f);
  RefPtr<Button> inner = Button::create("btn.png");
  inner->setPosition(panel->pointAtPercent(75, 75));  // (600, 360) in the panel: (500, 300) on screen
  panel->addChild(inner.get());
  layer->addChild(panel.get());
  record(inner.get(), "inner");
  tap({520, 310});  // inside the half-size button (475..525, 287.5..312.5)
  tap({540, 300});  // outside it
  EXPECT_EQ(events, (Strings{"inner began", "inner ended"}));
}

// The first button covers x 150..250 and the second 180..280, so x 220 is in both. The child added
// later gets the touch and the earlier one hears nothing.
TEST_F(ButtonTest, TheLaterOfTwoOverlappingButtonsTakesTheTouch) {
  RefPtr<Button> over = Button::create("btn.png");
  over->setPosition(230, 100);
  layer->addChild(over.get());
  record(over.get(), "over");
  tap({220, 100});
  EXPECT_EQ(events, (Strings{"over began", "over ended"}));
}

// A button removed on began hears nothing more, so its listener runs once. Removed on ended, it
// has heard both events.
TEST_F(ButtonTest, RemovingItselfInItsOwnCallbackIsSafe) {
  for (Widget::TouchEventType when : {Widget::TouchEventType::Began, Widget::TouchEventType::Ended}) {
    RefPtr<Button> b = Button::create("btn.png");
    b->setPosition(600, 300);
    layer->addChild(b.get());
    int calls = 0;
    b->addTouchEventListener([&calls, when](Widget* sender, Widget::TouchEventType type) {
      ++calls;
      if (type == when) sender->removeFromParent();
    });
    // Kept only to compare addresses; it must not be dereferenced after the tap, when the button
    // may be gone.
    Button* raw = b.get();
    b = nullptr;  // the layer holds the only reference
    tap({600, 300});
    driver->frame();
    EXPECT_EQ(calls, when == Widget::TouchEventType::Began ? 1 : 2);
    for (const RefPtr<Node>& child : layer->children()) EXPECT_NE(child.get(), raw);
  }
}

// The first button has all three pictures and switches between them. The fixture's has only the
// normal one and must go on showing it when pressed or disabled.
TEST_F(ButtonTest, ShowsPressedAndDisabledPicturesWhereItHasThem) {
  RefPtr<Button> full = Button::create("btn.png", "btn_light.png", "btn_off.png");
  EXPECT_EQ(full->describe(), "picture=btn.png");
  full->setPosition(600, 300);
  layer->addChild(full.get());
  press({600, 300});
  EXPECT_EQ(full->describe(), "picture=btn_light.png");
  release({600, 300});
  EXPECT_EQ(full->describe(), "picture=btn.png");
  full->setEnabled(false);
  EXPECT_EQ(full->describe(), "picture=btn_off.png");

  press({200, 100});
  EXPECT_EQ(button->describe(), "picture=btn.png");
  release({200, 100});
  button->setEnabled(false);
  EXPECT_EQ(button->describe(), "picture=btn.png");
}

// The content size stays in the button's own units, 300 x 40, while the bounding box includes the
// scale of 2 and so is 600 x 80.
TEST_F(ButtonTest, NormalPictureChangesAtRunTimeAndSizeFollows) {
  picture("wide.png", 300, 40);
  button->setScale(2);
  button->loadTextureNormal("wide.png");
  EXPECT_EQ(button->describe(), "picture=wide.png");
  EXPECT_EQ(button->normalTextureSize(), (Size{300, 40}));
  EXPECT_EQ(button->contentSize(), (Size{300, 40}));
  EXPECT_EQ(button->boundingBox().size, (Size{600, 80}));
}

// Creation still gives a usable button, of size 0 x 0, and the failure shows in the engine's event
// log.
TEST_F(ButtonTest, AMissingPictureGivesAnEmptyButtonThatIsNeverHit) {
  RefPtr<Button> empty = Button::create("nowhere.png");
  empty->setPosition(600, 300);
  layer->addChild(empty.get());
  record(empty.get(), "empty");
  tap({600, 300});
  EXPECT_EQ(empty->contentSize(), (Size{0, 0}));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(engine->events().contains("missing picture nowhere.png"));
}

TEST_F(ButtonTest, TitleIsACentredLabelThatFollowsTextAndSize) {
  button->setTitleText("确定");
  button->setTitleFontSize(40);
  Label* title = nullptr;
  // The loop keeps the result for the last child, so the title has to be the last one for the
  // assertion to hold.
  for (const RefPtr<Node>& child : button->children()) title = dynamic_cast<Label*>(child.get());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->string(), "确定");
  // Half of the 100 x 50 picture.
  EXPECT_EQ(title->position(), (Vec2{50, 25}));
  EXPECT_GT(title->contentSize().height, 30);
  EXPECT_GT(title->contentSize().width, 60);  // two wide glyphs, so a face that draws Chinese
  EXPECT_EQ(button->titleFontSize(), 40);
}

// Disabling stops touch events only; scheduled callbacks keep running.
TEST_F(ButtonTest, ADisabledButtonStillRunsItsTicksButGivesNoEvents) {
  button->setEnabled(false);
  int ticks = 0;
  button->schedule("t", 0, [&ticks](float) { ++ticks; });
  tap({200, 100});
  driver->advance(0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_GT(ticks, 0);
}

}  // namespace
}  // namespace engine::ui::test
