/*
 * Joins the text input focus, the editing rules of EditText and a label that shows the result.
 * Typing comes in through the TextInputTarget methods, changes text_ or composition_, then goes
 * through refreshLabel before the delegate is told. Focus changes meet in onFocusChanged,
 * whichever side started them.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/base/TextEscapes.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

// Shown after the text while the box has the keyboard.
constexpr const char* kCaret = "|";

}  // namespace

EditBox::EditBox() = default;

EditBox::~EditBox() {
  // Gives up the focus so that the text input is not left with a box that is gone.
  if (focused_ && hasCurrent()) current().textInput().release(this);
}

RefPtr<EditBox> EditBox::create(Size size, const std::string& background) {
  RefPtr<EditBox> box(new EditBox());
  box->setContentSize(size);
  box->background_.load(background);
  box->refreshLabel();
  return box;
}

void EditBox::setText(const std::string& utf8) {
  text_.setText(utf8);
  refreshLabel();
}

void EditBox::setFontName(const std::string& family) {
  textLook_.family = family;
  // Dropping the label makes refreshLabel build a new one, as the font is set only at creation.
  // Colours need no such step: refreshLabel applies them every time.
  label_ = nullptr;
  refreshLabel();
}

void EditBox::setFontSize(float size) {
  if (size <= 0) return;
  textLook_.size = size;
  label_ = nullptr;
  refreshLabel();
}

void EditBox::setFontColor(Color3B color) {
  textLook_.color = color;
  refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeholder_ = utf8::wellFormed(text);
  refreshLabel();
}

void EditBox::setPlaceholderFontName(const std::string& family) {
  placeholderLook_.family = family;
  label_ = nullptr;
  refreshLabel();
}

void EditBox::setPlaceholderFontSize(float size) {
  if (size <= 0) return;
  placeholderLook_.size = size;
  label_ = nullptr;
  refreshLabel();
}

void EditBox::setPlaceholderFontColor(Color3B color) {
  placeholderLook_.color = color;
  refreshLabel();
}

void EditBox::setInputMode(InputMode mode) {
  text_.setMode(mode == InputMode::SingleLine ? EditText::Mode::SingleLine : EditText::Mode::Any);
  // The wrapping width is also fixed at creation and depends on the mode.
  label_ = nullptr;
  refreshLabel();
}

EditBox::InputMode EditBox::inputMode() const {
  return text_.mode() == EditText::Mode::SingleLine ? InputMode::SingleLine : InputMode::Any;
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
  delegate_ = delegate;
  Ref* life = dynamic_cast<Ref*>(delegate);
  // Remembers that the delegate was an engine object, since an empty weak reference alone could
  // also mean a plain one. A plain delegate must be cleared with setDelegate(nullptr) before it is
  // destroyed.
  delegateIsRef_ = life != nullptr;
  delegateLife_ = life;
}

EditBoxDelegate* EditBox::delegate() const {
  if (delegateIsRef_ && !delegateLife_) return nullptr;
  return delegate_;
}

void EditBox::openKeyboard() {
  if (!isEnabled() || !isRunning() || !hasCurrent()) return;
  // focused_ is not set here; it changes in onFocusChanged.
  current().textInput().focus(this);
}

void EditBox::closeKeyboard() {
  if (!focused_) return;
  if (hasCurrent()) current().textInput().release(this);
  // Ends the editing even when there is no engine to ask. If release has already reported the
  // loss, this call finds nothing changed and returns.
  onFocusChanged(false);
}

void EditBox::onFocusChanged(bool focused) {
  if (focused == focused_) return;
  // The delegate may drop the last reference to the box during its callback.
  RefPtr<EditBox> keep(this);
  focused_ = focused;
  // An unfinished composition is discarded on any focus change; it was not yet part of the text.
  composition_.clear();
  refreshLabel();
  if (EditBoxDelegate* d = delegate()) {
    if (focused) {
      d->editBoxEditingDidBegin(this);
    } else {
      d->editBoxEditingDidEnd(this);
    }
  }
}

Rect EditBox::rectInView() const {
  const Rect world = nodeToWorldTransform().applyToRect({0, 0, contentSize().width, contentSize().height});
  const float height = hasCurrent() ? current().director().windowSize().height : 0;
  // Turns y over, from up to down: in a window 600 high, a box whose top is at 200 gets y = 400.
  return {world.minX(), height - world.maxY(), world.size.width, world.size.height};
}

void EditBox::insertText(const std::string& utf8) {
  if (!focused_ || !isEnabled()) return;
  RefPtr<EditBox> keep(this);
  // Committed text takes the place of the composition that led to it.
  composition_.clear();
  const EditText::Typed typed = text_.insert(utf8);
  refreshLabel();
  // The change is reported before return, so typing "ab" and a line break in single-line mode
  // gives the delegate the new text first. The delegate is looked up again for each call, as a
  // callback may replace it.
  if (typed.changed) textChanged();
  if (typed.returnPressed) {
    if (EditBoxDelegate* d = delegate()) d->editBoxReturn(this);
    closeKeyboard();
  }
}

void EditBox::deleteBackward() {
  if (!focused_ || !isEnabled()) return;
  RefPtr<EditBox> keep(this);
  if (!text_.deleteBackward()) return;
  refreshLabel();
  textChanged();
}

void EditBox::setComposition(const std::string& utf8) {
  if (!focused_ || !isEnabled()) return;
  // Kept apart from text_, so it neither counts toward the limit nor is reported as a change.
  composition_ = utf8::wellFormed(utf8);
  refreshLabel();
}

void EditBox::textChanged() {
  if (EditBoxDelegate* d = delegate()) d->editBoxTextChanged(this, text());
}

void EditBox::pressEnded(Touch*) {
  openKeyboard();
}

void EditBox::enabledChanged() {
  if (!isEnabled()) closeKeyboard();
}

void EditBox::onExit() {
  // A box that leaves the running scene must not go on receiving typing.
  closeKeyboard();
  Widget::onExit();
}

RefPtr<Label> EditBox::makeLabel(const std::string& text, const TextLook& look) const {
  const bool wraps = text_.mode() == EditText::Mode::Any;
  const float pad = std::min(8.0f, contentSize().height / 4);
  // Single-line text gets width 0, so the label grows with it and placeLabel can see the overflow.
  // The padding is 8, or a quarter of the height for boxes lower than 32.
  const Size box{wraps ? std::max(1.0f, contentSize().width - 2 * pad) : 0, 0};
  return Label::createWithSystemFont(text, look.family, look.size, box, TextHAlignment::Left, TextVAlignment::Top);
}

void EditBox::refreshLabel() {
  // The placeholder gives way as soon as the box has focus, even before anything is typed.
  const bool placeholder = text_.text().empty() && composition_.empty() && !focused_;
  const std::string shown = placeholder ? placeholder_ : text_.text() + composition_ + (focused_ ? kCaret : "");
  const TextLook& look = placeholder ? placeholderLook_ : textLook_;
  // Text and placeholder may differ in font, so switching between them needs a new label;
  // otherwise the label is reused.
  if (!label_ || placeholder != showingPlaceholder_) label_ = makeLabel(shown, look);
  showingPlaceholder_ = placeholder;
  if (!label_) return;
  label_->setString(shown);
  label_->setTextColor(look.color);
  placeLabel();
}

// Text that outgrows the box shows its end, where the typing happens.
void EditBox::placeLabel() {
  const Size box = contentSize();
  const Size text = label_->contentSize();
  const float pad = std::min(8.0f, box.height / 4);
  if (text_.mode() == EditText::Mode::SingleLine) {
    // In a box 200 by 40 the padding is 8, so text up to 184 wide starts at x = 8. Wider text ends
    // at x = 192 and its beginning runs off to the left.
    const bool overflows = text.width > box.width - 2 * pad;
    label_->setAnchorPoint({overflows ? 1.0f : 0.0f, 0.5f});
    label_->setPosition(overflows ? box.width - pad : pad, box.height / 2);
  } else {
    // Wrapped text hangs from the top until it is too tall, then stands on the bottom so the last
    // line stays in view.
    const bool overflows = text.height > box.height - 2 * pad;
    label_->setAnchorPoint({0, overflows ? 0.0f : 1.0f});
    label_->setPosition(pad, overflows ? pad : box.height - pad);
  }
}

void EditBox::draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) {
  const Size size = contentSize();
  const Rect whole{0, 0, size.width, size.height};
  background_.draw(renderer, toWindow, whole, pictureColor(color(), opacity, false), true);
  if (!label_) return;
  // The label is not a child node, so it is drawn here by hand, clipped to the box because long
  // text reaches past its edges.
  renderer.pushClip(toWindow.applyToRect(whole));
  label_->draw(renderer, toWindow * label_->nodeToParentTransform(), opacity);
  renderer.popClip();
}

std::string EditBox::describe() const {
  return "text=" + quotedText(text_.text());
}

}  // namespace engine::ui
