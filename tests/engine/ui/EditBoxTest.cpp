/*
 * Exercises the edit box from tap to delegate: a tap gives it the keyboard, the driver types or
 * erases as a user would, and the box reports to a form that logs each call as a string. The
 * driver's type call returns false when nothing takes the text, which the tests use to show that
 * focus is absent or lost. The order of the log matters as much as its content, since a form
 * depends on begin, changed, return and end arriving in that order.
 */
#include "UiFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Utf8.h"

namespace engine::ui::test {
namespace {

// A screen that is its boxes' delegate, as the forms are.
class Form : public Layer, public EditBoxDelegate {
 public:
  static RefPtr<Form> make() { return RefPtr<Form>(new Form()); }
  void editBoxEditingDidBegin(EditBox*) override { heard.push_back("begin"); }
  void editBoxEditingDidEnd(EditBox*) override { heard.push_back("end"); }
  // The text is logged before the hook runs, because a hook may remove the box in the middle of
  // its own report.
  void editBoxTextChanged(EditBox*, const std::string& text) override {
    heard.push_back("changed " + text);
    if (onChange) onChange();
  }
  void editBoxReturn(EditBox*) override { heard.push_back("return"); }
  std::vector<std::string> heard;
  // Empty unless a test sets it, and then skipped.
  std::function<void()> onChange;
};

// The form is both the parent of the box and its delegate. Parent and delegate are separate ties:
// one test swaps the delegate for a form that is not in the scene.
class EditBoxTest : public UiFixture {
 protected:
  EditBoxTest() {
    picture("box_bg.png", 60, 30);
    form = Form::make();
    layer->addChild(form.get());
    box = EditBox::create({528, 228}, "box_bg.png");
    box->setPosition(400, 240);  // covers x 136 .. 664, y 126 .. 354
    box->setFontName("Marker Felt");
    box->setFontSize(30);
    box->setFontColor(Color3B::black());
    box->setPlaceHolder("请输入");
    box->setPlaceholderFontColor({128, 128, 128});
    box->setMaxLength(500);
    box->setInputMode(EditBox::InputMode::Any);
    box->setDelegate(form.get());
    form->addChild(box.get());
  }

  RefPtr<Form> form;
  RefPtr<EditBox> box;
};

// Each report carries the whole text after the change, not the piece that was typed. Erasing one
// character takes off the last one and leaves the line break, which the description shows escaped.
TEST_F(EditBoxTest, ATapGivesItTheKeyboardAndTypingIsReported) {
  EXPECT_FALSE(driver->type("x"));
  tap({400, 240});
  EXPECT_TRUE(layerTouches.empty());
  EXPECT_TRUE(box->hasKeyboard());
  ASSERT_TRUE(driver->type("意见"));
  ASSERT_TRUE(driver->type("\n好"));
  ASSERT_TRUE(driver->erase(1));
  EXPECT_EQ(box->text(), "意见\n");
  EXPECT_EQ(form->heard, (Strings{"begin", "changed 意见", "changed 意见\n好", "changed 意见\n"}));
  EXPECT_EQ(box->describe(), "text=\"意见\\n\"");
}

// The box reaches up to y 354, so the release at y 420 is outside. The press was still taken by
// the box, hence nothing for the layer.
TEST_F(EditBoxTest, APressThatSlidesOffTheBoxDoesNotFocusIt) {
  drag({400, 240}, {400, 420});
  EXPECT_FALSE(box->hasKeyboard());
  EXPECT_EQ(engine->textInput().focused(), nullptr);
  EXPECT_TRUE(layerTouches.empty());
}

TEST_F(EditBoxTest, TextSetByCodeIsNotReported) {
  box->setText("上次的反馈");
  EXPECT_EQ(box->text(), "上次的反馈");
  tap({400, 240});
  driver->erase(2);
  EXPECT_EQ(form->heard, (Strings{"begin", "changed 上次的反", "changed 上次的"}));
}

// Each of these characters takes three bytes, so a full box holds 1500 bytes but counts 500.
// Typing into a full box changes nothing and reports nothing. After one erase there is room for
// one, so the first of the two typed goes in and the other is dropped; the last three bytes are
// that character.
TEST_F(EditBoxTest, TheLimitCountsChineseCharactersNotBytes) {
  tap({400, 240});
  std::string text;
  for (int i = 0; i < 500; ++i) text += "汉";
  driver->type(text);
  EXPECT_EQ(utf8::characterCount(box->text()), 500u);
  form->heard.clear();
  driver->type("字");
  EXPECT_EQ(box->text(), text);
  EXPECT_TRUE(form->heard.empty());
  driver->erase(1);
  driver->type("字字");
  EXPECT_EQ(utf8::characterCount(box->text()), 500u);
  EXPECT_EQ(box->text().substr(box->text().size() - 3), "字");
}

// The line break acts as the return key: the text before it is reported first, then the return,
// then the end of editing, after which the keyboard is gone.
TEST_F(EditBoxTest, ASingleLineBoxTakesNoLineBreakAndReturnEndsTheEditing) {
  box->setInputMode(EditBox::InputMode::SingleLine);
  box->setMaxLength(30);
  tap({400, 240});
  driver->type("13800\n");
  EXPECT_EQ(box->text(), "13800");
  EXPECT_EQ(form->heard, (Strings{"begin", "changed 13800", "return", "end"}));
  EXPECT_FALSE(box->hasKeyboard());
  EXPECT_FALSE(driver->type("9"));
}

// A disabled box lets the tap through to the layer. Disabling one that is being edited ends the
// editing, with an end report and no loss of text.
TEST_F(EditBoxTest, ADisabledBoxTakesNoTapAndNoTyping) {
  box->setEnabled(false);
  tap({400, 240});
  EXPECT_FALSE(box->hasKeyboard());
  EXPECT_EQ(layerTouches, (Strings{"began", "ended"}));

  box->setEnabled(true);
  tap({400, 240});
  driver->type("a");
  box->setEnabled(false);
  EXPECT_FALSE(driver->type("b"));
  EXPECT_EQ(box->text(), "a");
  EXPECT_EQ(form->heard, (Strings{"begin", "changed a", "end"}));
}

// The second box covers y 30..90 and the first starts at y 126, so each tap can hit only one.
TEST_F(EditBoxTest, TheKeyboardMovesToTheBoxTappedLast) {
  RefPtr<EditBox> contact = EditBox::create({516, 60}, "box_bg.png");
  contact->setPosition(400, 60);
  contact->setInputMode(EditBox::InputMode::SingleLine);
  form->addChild(contact.get());
  tap({400, 240});
  driver->type("内容");
  tap({400, 60});
  driver->type("联系");
  EXPECT_EQ(box->text(), "内容");
  EXPECT_EQ(contact->text(), "联系");
  EXPECT_FALSE(box->hasKeyboard());
  EXPECT_TRUE(contact->hasKeyboard());
}

// Text still being composed by an input method is neither part of the value nor reported; only the
// committed character is.
TEST_F(EditBoxTest, ACompositionIsShownButNotTyped) {
  tap({400, 240});
  engine->textInput().focused()->setComposition("zhong");
  EXPECT_EQ(box->text(), "");
  driver->type("中");
  EXPECT_EQ(box->text(), "中");
  EXPECT_EQ(form->heard, (Strings{"begin", "changed 中"}));
}

TEST_F(EditBoxTest, ABoxThatLeavesTheSceneGivesTheKeyboardUp) {
  tap({400, 240});
  box->removeFromParent();
  EXPECT_EQ(engine->textInput().focused(), nullptr);
  EXPECT_FALSE(driver->type("a"));
}

// The fixture's reference is dropped so that the form's child list holds the box while it reports.
// The raw pointer serves the hook while the box is alive, and afterwards only the comparison.
TEST_F(EditBoxTest, RemovingTheBoxFromItsOwnChangeReportIsSafe) {
  EditBox* raw = box.get();
  form->onChange = [raw] { raw->removeFromParent(); };
  box = nullptr;
  tap({400, 240});
  driver->type("a");
  EXPECT_EQ(engine->textInput().focused(), nullptr);
  for (const RefPtr<Node>& child : form->children()) EXPECT_NE(child.get(), raw);
}

// The only reference to the other form goes away after it was set, so the box must notice that its
// delegate is gone. Typing still works without one.
TEST_F(EditBoxTest, ADelegateThatIsGoneIsNotCalled) {
  RefPtr<Form> other = Form::make();
  box->setDelegate(other.get());
  other = nullptr;
  tap({400, 240});
  EXPECT_TRUE(driver->type("a"));
  EXPECT_EQ(box->text(), "a");
}

}  // namespace
}  // namespace engine::ui::test
