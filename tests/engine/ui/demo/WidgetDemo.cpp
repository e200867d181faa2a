// Every widget of the kit on one screen in a real window, driven by the mouse and the keyboard:
// for looking at them (under Xvfb with xdotool, or on a desktop). Widget events are printed on
// standard output, one a line. It ends after S seconds, or on Escape, and writes the last frame
// to FILE when asked.
//   ui_widget_demo [--seconds S] [--shot FILE]
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/sdl/SdlTextInput.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A rounded-looking panel: a frame `border` wide in one colour round a fill of another.
void addPanelPicture(Engine& e, const std::string& name, int w, int h, Color4B frame, Color4B fill, int border = 6) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With a border of 6 and a width of 160, columns 0 .. 5 and 154 .. 159 belong to the frame.
      const bool edge = x < border || y < border || x >= w - border || y >= h - border;
      // A square of 3 x 3 pixels at each corner is left transparent, which gives the rounded look.
      // It is tested before the edge below, since those pixels would otherwise count as frame.
      const bool corner = (x < 3 || x >= w - 3) && (y < 3 || y >= h - 3);
      image.setPixel(x, y, corner ? Color4B{0, 0, 0, 0} : edge ? frame : fill);
    }
  e.textures().addImage(std::move(image), name);
}

// Draws a disc with a dot in its middle. Passing the same colour twice gives a plain disc, as for
// the radio button that is off.
void addDisc(Engine& e, const std::string& name, int size, Color4B ring, Color4B dot) {
  Image image(size, size);
  // The centre lies between pixels when the size is even: 34 gives 16.5, which keeps the disc
  // symmetric.
  const float c = (size - 1) / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x - c, y - c);
      // The dot takes 0.45 of the radius, about 7.4 pixels for size 34. Pixels outside the disc
      // are not written and keep what a new Image holds.
      if (d <= c) image.setPixel(x, y, d < c * 0.45f ? dot : ring);
    }
  e.textures().addImage(std::move(image), name);
}

// Puts the pictures into the texture cache under the names the build functions ask for, so it has
// to run before them. The sizes matter too: the list takes the size of its items from card.png.
void makePictures(Engine& e) {
  addPanelPicture(e, "btn.png", 160, 60, {30, 90, 200, 255}, {80, 150, 255, 255});
  addPanelPicture(e, "btn_light.png", 160, 60, {30, 90, 200, 255}, {170, 210, 255, 255});
  addPanelPicture(e, "card.png", 110, 140, {200, 120, 30, 255}, {255, 220, 150, 255});
  addPanelPicture(e, "card_light.png", 110, 140, {200, 120, 30, 255}, {255, 250, 210, 255});
  addPanelPicture(e, "box.png", 30, 30, {90, 90, 90, 255}, {255, 255, 255, 255}, 3);
  addPanelPicture(e, "bar.png", 300, 16, {120, 120, 120, 255}, {200, 200, 200, 255}, 2);
  addPanelPicture(e, "fill.png", 300, 16, {20, 140, 40, 255}, {60, 200, 90, 255}, 2);
  addDisc(e, "thumb.png", 34, {240, 240, 240, 255}, {30, 90, 200, 255});
  addDisc(e, "thumb_press.png", 34, {255, 255, 160, 255}, {200, 60, 30, 255});
  addDisc(e, "radio_off.png", 36, {230, 230, 230, 255}, {230, 230, 230, 255});
  addDisc(e, "radio_on.png", 36, {230, 230, 230, 255}, {30, 160, 60, 255});
  addPanelPicture(e, "sky.png", 8, 8, {40, 50, 70, 255}, {40, 50, 70, 255});
}

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Flushed line by line, so that a reader on a pipe sees an event when it happens and not when
  // the buffer fills.
  std::fflush(stdout);
}

// The names are looked up by the enum's number, so their order has to follow TouchEventType, and a
// new value there needs a name here.
const char* touchName(Widget::TouchEventType t) {
  static const char* const names[] = {"began", "moved", "ended", "cancelled"};
  return names[static_cast<int>(t)];
}

// The layer that holds the widgets is also the delegate of the edit boxes. Both boxes report to
// the same two methods, and the tag printed with each line tells them apart: 1 for the opinion
// box, 2 for the contact box.
class Form : public Layer, public EditBoxDelegate {
 public:
  static RefPtr<Form> make() { return RefPtr<Form>(new Form()); }
  void editBoxTextChanged(EditBox* box, const std::string& text) override {
    say("edit " + std::to_string(box->tag()) + " changed \"" + text + "\"");
  }
  void editBoxReturn(EditBox* box) override { say("edit " + std::to_string(box->tag()) + " return"); }
};

// Returns a label that no parent holds yet; the caller has to add it to a node or keep the RefPtr.
RefPtr<Label> label(const std::string& text, float size, Vec2 at, Color3B color = Color3B::white()) {
  RefPtr<Label> l = Label::createWithSystemFont(text, "Arial", size);
  l->setPosition(at);
  l->setColor(color);
  return l;
}

void buildButtons(Form* form) {
  RefPtr<Button> ok = Button::create("btn.png", "btn_light.png");
  ok->setScale9Enabled(true);
  ok->setTitleText("确定");
  ok->setTitleFontSize(28);
  ok->setPosition(100, 430);
  ok->setTag(1);
  ok->addTouchEventListener([](Widget* s, Widget::TouchEventType t) {
    // Moves are left out because a single drag would print a long run of them.
    if (t != Widget::TouchEventType::Moved) say("button " + std::to_string(s->tag()) + " " + touchName(t));
  });
  form->addChild(ok.get());
  RefPtr<Button> off = Button::create("btn.png");
  off->setTitleText("停用");
  off->setTitleFontSize(28);
  off->setPosition(280, 430);
  // Shows the disabled look, and with no disabled picture given that is the normal picture dimmed.
  off->setEnabled(false);
  form->addChild(off.get());
}

void buildList(Form* form) {
  RefPtr<ListView> list = ListView::create();
  list->setDirection(ScrollView::Direction::Horizontal);
  list->setBounceEnabled(true);
  list->setContentSize({760, 150});
  list->setItemsMargin(10);
  list->setScrollBarPositionFromCorner({7, 7});
  list->setAnchorPoint({0.5f, 0.5f});
  list->setPosition(400, 300);
  // Twelve cards of 110 with gaps of 10 take 12 * 110 + 11 * 10 = 1430, more than the list's 760,
  // so there is something to scroll.
  for (int i = 1; i <= 12; ++i) {
    RefPtr<Button> card = Button::create("card.png", "card_light.png");
    card->setScale9Enabled(true);
    RefPtr<Layout> item = Layout::create();
    // The item is made as large as the card, 110 x 140, so 50 percent each way is (55, 70), the
    // card's middle. The size has to be set before pointAtPercent is used.
    item->setContentSize(card->normalTextureSize());
    card->setPosition(item->pointAtPercent(50, 50));
    item->addChild(card.get());
    // The temporary RefPtr lives until the end of this statement, long enough for addChild to take
    // the label over.
    item->addChild(label(std::to_string(i), 40, item->pointAtPercent(50, 55), {120, 60, 0}).get());
    list->pushBackItem(item.get());
  }
  // The listener is stored in the list itself; a RefPtr captured there would make the list hold
  // itself and never be freed.
  ListView* raw = list.get();
  list->addSelectionEventListener([raw](Widget*, ListView::EventType t) {
    say(std::string("list ") + (t == ListView::EventType::SelectionStart ? "start " : "end ") +
        std::to_string(raw->selectedIndex()));
  });
  // Comes after the loop, because the item has to be in the list before it can be jumped to.
  list->jumpToItem(5);
  form->addChild(list.get());
}

void buildScrollPane(Form* form) {
  RefPtr<Layer> column = Layer::create();
  column->setContentSize({245, 400});
  RefPtr<Label> text = Label::createWithSystemFont(
      "床前明月光，\n疑是地上霜。\n举头望明月，\n低头思故乡。\n\n春眠不觉晓，\n处处闻啼鸟。\n夜来风雨声，\n花落知多少"
      "。",
      "Arial", 22, {235, 400});
  // Anchored by its top left corner at the column's top, so the text hangs down from there. At x 5
  // and 235 wide it leaves 5 free on either side of the 245.
  text->setAnchorPoint({0, 1});
  text->setPosition(5, 400);
  column->addChild(text.get());
  RefPtr<ScrollView> pane = ScrollView::create({245, 125}, column.get());
  pane->setDirection(ScrollView::Direction::Both);
  pane->setBounceEnabled(true);
  pane->setSwallowTouches(false);
  pane->setPosition(540, 20);
  // -275 lines the column's top up with the pane's top, so reading starts at the first line.
  pane->setContentOffset({0, 125 - 400});
  form->addChild(pane.get());
}

void buildEditBoxes(Form* form) {
  RefPtr<EditBox> content = EditBox::create({300, 100}, "box.png");
  content->setPosition(170, 160);
  content->setFontSize(22);
  content->setPlaceHolder("请输入意见（最多500字）");
  content->setPlaceholderFontColor({150, 150, 150});
  content->setMaxLength(500);
  content->setDelegate(form);
  content->setTag(1);
  form->addChild(content.get());
  RefPtr<EditBox> contact = EditBox::create({300, 36}, "box.png");
  contact->setPosition(170, 80);
  contact->setFontSize(20);
  contact->setPlaceHolder("联系方式");
  contact->setPlaceholderFontColor({150, 150, 150});
  contact->setMaxLength(30);
  // Only this box is limited to one line; the one above keeps the default mode.
  contact->setInputMode(EditBox::InputMode::SingleLine);
  contact->setDelegate(form);
  contact->setTag(2);
  form->addChild(contact.get());
}

void buildSliderAndRadios(Form* form) {
  RefPtr<Slider> slider = Slider::create("bar.png", "fill.png", "thumb.png", "thumb_press.png");
  slider->setMaxPercent(170);
  slider->setPercent(50);
  slider->setPosition(450, 200);
  slider->setScale(0.7f, 1.0f);
  RefPtr<Label> minutes = label("(60分钟)", 22, {450, 170});
  // Plain pointers for the listener below: the slider must not hold a reference to itself, and the
  // form keeps both slider and label alive.
  Label* rawMinutes = minutes.get();
  Slider* rawSlider = slider.get();
  slider->addEventListener([rawSlider, rawMinutes](Widget*, Slider::EventType t) {
    if (t != Slider::EventType::PercentChanged) return;
    // The minutes shown are the percent plus 10: the starting 50 matches the label's first text of
    // 60, and the range runs from 10 to 180.
    rawMinutes->setString("(" + std::to_string(rawSlider->percent() + 10) + "分钟)");
    say("slider " + std::to_string(rawSlider->percent()));
  });
  form->addChild(slider.get());
  form->addChild(minutes.get());
  RefPtr<RadioButtonGroup> group = RadioButtonGroup::create();
  // The group joins the form as a child so that it outlives this function's RefPtr.
  form->addChild(group.get());
  for (int i = 0; i < 2; ++i) {
    RefPtr<RadioButton> radio = RadioButton::create("radio_off.png", "radio_on.png");
    radio->setAnchorPoint({1, 0.5f});
    // The anchor is the right edge, so the buttons end at x 360 and 470, and their labels are
    // placed 40 further right.
    radio->setPosition(static_cast<float>(360 + 110 * i), 110);
    form->addChild(radio.get());
    group->addRadioButton(radio.get());
    form->addChild(label(i == 0 ? "不需要" : "需要", 22, {static_cast<float>(400 + 110 * i), 110}).get());
  }
  // Attached after the buttons are added, so nothing reported while they are added is printed.
  group->addEventListener(
      [](RadioButton*, int index, RadioButtonGroup::EventType) { say("radio " + std::to_string(index)); });
}

RefPtr<Scene> buildScene(Engine& e) {
  makePictures(e);
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Form> form = Form::make();
  scene->addChild(form.get());
  buildButtons(form.get());
  buildList(form.get());
  buildScrollPane(form.get());
  buildEditBoxes(form.get());
  buildSliderAndRadios(form.get());
  return scene;
}

// Turns the left mouse button into one finger with id 0. `down` is kept by the caller between
// events: motion without a press is dropped, and so is a release whose press was not seen here,
// for example one taken by the text input. Positions are passed on as SDL gives them, with y
// counting down.
void deliverMouse(Engine& e, const SDL_Event& ev, bool& down) {
  Director& d = e.director();
  if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT) {
    down = true;
    d.touch(TouchPhase::Began, 0, {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
  } else if (ev.type == SDL_MOUSEMOTION && down) {
    d.touch(TouchPhase::Moved, 0, {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
  } else if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT && down) {
    down = false;
    d.touch(TouchPhase::Ended, 0, {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Long enough, at some thirty years, to mean no limit.
  double seconds = 1e9;
  std::string shot;
  // Options are read in pairs of name and value. An unknown name is skipped with its value, and a
  // last name without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--shot") == 0) shot = std::filesystem::absolute(argv[i + 1]).string();
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Tintaroo widgets", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480, 0);
  if (!window) return 1;
  int status = 0;
  {
    // This inner block makes the engine, its renderer and the text input go away before the window
    // is destroyed and SDL is shut down below.
    EngineOptions options;
    options.headless = false;
    options.dataDir = (std::filesystem::temp_directory_path() / "tintaroo-widget-demo").string();
    Engine engine(options);
    engine.setRenderer(SdlRenderer::createForWindow(window));
    engine.director().runWithScene(buildScene(engine));
    // Declared after the engine whose text input it uses, so it is destroyed first.
    SdlTextInput text(engine.textInput());
    bool down = false, quit = false;
    Uint64 last = SDL_GetTicks64();
    const Uint64 start = last;
    while (!quit && (SDL_GetTicks64() - start) / 1000.0 < seconds) {
      // Runs before the events are read, so that a box which got the keyboard in the last pass has
      // SDL's text input on by now.
      text.update();
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) quit = true;
        // The text input sees an event first, and one it takes goes no further. Escape is not
        // taken, so it ends the demo even while a box has the keyboard.
        if (text.handleEvent(ev)) continue;
        if (ev.type == SDL_KEYUP && ev.key.keysym.sym == SDLK_ESCAPE) quit = true;
        deliverMouse(engine, ev, down);
      }
      const Uint64 now = SDL_GetTicks64();
      // The engine gets the real time since the last pass in seconds: 20 ms becomes 0.02.
      engine.frame(static_cast<float>(now - last) / 1000.0f);
      last = now;
      drawFrame(engine);
      // Gives the processor a rest and holds the loop to about 60 passes a second at most.
      SDL_Delay(16);
    }
    // Has to happen while the engine and its renderer still exist. A picture that cannot be
    // written makes the exit status 1.
    if (!shot.empty() && !captureScreenshot(engine, shot)) status = 1;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
