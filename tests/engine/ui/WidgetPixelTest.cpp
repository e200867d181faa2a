/*
 * Widgets are drawn by the software renderer and single pixels are compared with expected colours.
 * at() captures the frame the first time it is asked and answers from that picture until redraw()
 * drops it. A test that changes a widget after reading a pixel therefore has to call redraw()
 * before it reads again. Each check and its failure message read the same captured frame.
 */
#include <cstdlib>

#include "UiFixture.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"

namespace engine::ui::test {
namespace {

// Alpha is not compared. The tolerance applies to each channel on its own: with 6, an expected red
// of 127 accepts 121 .. 133.
bool near(Color4B a, Color4B b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string show(Color4B c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// What the widgets look like on the headless renderer (the frame is cleared to black).
class WidgetPixelTest : public UiFixture {
 protected:
  WidgetPixelTest() { engine->setRenderer(SdlRenderer::createHeadless({800, 480}, SdlRenderer::Headless::Software)); }
  Color4B at(int x, int yUp) {
    if (frame_.empty()) frame_ = captureFrame(*engine);
    // Scene y counts up from the bottom and image rows count down from the top: y 100 of 480 is
    // row 379.
    return frame_.pixel(x, frame_.height() - 1 - yUp);
  }
  // An empty image is what makes at() capture again.
  void redraw() { frame_ = Image(); }

 private:
  Image frame_;
};

TEST_F(WidgetPixelTest, AButtonShowsItsPressedPictureAndDimsWhenDisabledWithoutAPicture) {
  picture("red.png", 100, 50, kRed);
  picture("green.png", 100, 50, kGreen);
  RefPtr<Button> button = Button::create("red.png", "green.png");
  button->setPosition(200, 100);
  layer->addChild(button.get());
  EXPECT_TRUE(near(at(200, 100), kRed)) << show(at(200, 100));
  press({200, 100});
  redraw();
  EXPECT_TRUE(near(at(200, 100), kGreen)) << show(at(200, 100));
  release({200, 100});
  button->setEnabled(false);
  redraw();
  // Half of red's 255, rounded down: with no disabled picture given, the normal one is drawn
  // dimmed.
  EXPECT_TRUE(near(at(200, 100), {127, 0, 0, 255})) << show(at(200, 100));
}

TEST_F(WidgetPixelTest, AListViewDrawsItsItemsOnlyInsideItsRectangle) {
  picture("card.png", 150, 100, kWhite);
  RefPtr<ListView> list = ListView::create();
  list->setDirection(ScrollView::Direction::Horizontal);
  list->setContentSize({400, 150});
  list->setPosition(200, 100);  // x 200 .. 600
  for (int i = 0; i < 5; ++i) {
    RefPtr<Layout> item = Layout::create();
    item->setContentSize({150, 100});
    RefPtr<Button> card = Button::create("card.png");
    card->setPosition(75, 50);
    item->addChild(card.get());
    list->pushBackItem(item.get());
  }
  layer->addChild(list.get());
  EXPECT_TRUE(near(at(210, 175), kWhite)) << show(at(210, 175));
  EXPECT_TRUE(near(at(590, 175), kWhite)) << show(at(590, 175));
  // x 590 and x 610 both fall on item 2, at 500 .. 650, so the change from white to black is the
  // clip at 600 and not a gap between items.
  EXPECT_TRUE(near(at(610, 175), kBlack)) << "item 4 reaches x 950 but is clipped: " << show(at(610, 175));
}

TEST_F(WidgetPixelTest, AnEditBoxBackgroundKeepsItsFrameAtAnySize) {
  // A 30 x 30 picture: a blue frame 10 wide round a white middle.
  Image framed(30, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) framed.setPixel(x, y, x < 10 || x >= 20 || y < 10 || y >= 20 ? kBlue : kWhite);
  engine->textures().addImage(std::move(framed), "frame.png");
  RefPtr<EditBox> box = EditBox::create({300, 90}, "frame.png");
  box->setAnchorPoint({0, 0});
  box->setPosition(100, 100);  // x 100 .. 400, y 100 .. 190
  layer->addChild(box.get());
  EXPECT_TRUE(near(at(104, 104), kBlue)) << show(at(104, 104));
  EXPECT_TRUE(near(at(104, 145), kBlue)) << "the left edge stays 10 wide: " << show(at(104, 145));
  // Stretching the whole picture tenfold would make the left frame 100 wide and this pixel, 30 in,
  // blue.
  EXPECT_TRUE(near(at(130, 145), kWhite)) << show(at(130, 145));
  EXPECT_TRUE(near(at(250, 186), kBlue)) << show(at(250, 186));
}

TEST_F(WidgetPixelTest, ASliderFillsItsBarUpToTheThumb) {
  picture("bar.png", 200, 20, kRed);
  picture("fill.png", 200, 20, kGreen);
  picture("thumb.png", 10, 30, kWhite);
  RefPtr<Slider> slider = Slider::create("bar.png", "fill.png", "thumb.png");
  slider->setAnchorPoint({0, 0});
  slider->setPosition(100, 100);
  slider->setMaxPercent(170);
  // Half of 170 puts the thumb's middle at x 200, with the fill to its left.
  slider->setPercent(85);
  layer->addChild(slider.get());
  EXPECT_TRUE(near(at(150, 110), kGreen)) << show(at(150, 110));
  EXPECT_TRUE(near(at(250, 110), kRed)) << show(at(250, 110));
  // The bar ends at y 120 and the thumb, 30 high round 110, at 125, so this point sees the thumb
  // alone.
  EXPECT_TRUE(near(at(200, 123), kWhite)) << "the thumb, centred on the bar: " << show(at(200, 123));
}

}  // namespace
}  // namespace engine::ui::test
