#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/ui/EditText.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}  // namespace engine

namespace engine::ui {

class EditBox;

// What an edit box tells the screen. Text set by code is never reported as a change.
class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
  virtual void editBoxReturn(EditBox*) {}
};

// A box of text to type into. A tap on an enabled box gives it the keyboard (the engine's text
// input focus): a window then starts the platform's text input, with an input method's
// composition shown in the box; headless, the driver types into it. The limit counts characters,
// so 500 Chinese characters fit a box of 500. In single-line mode a line break is the return key:
// it is not typed, the delegate hears return and the box gives the keyboard up.
class EditBox : public Widget, public TextInputTarget {
 public:
  enum class InputMode { Any, SingleLine };

  // `size` is the box's content size; the background is drawn nine-slice over it.
  static RefPtr<EditBox> create(Size size, const std::string& background);
  ~EditBox() override;

  void setText(const std::string& utf8);
  const std::string& text() const { return text_.text(); }
  void setFontName(const std::string& family);
  void setFontSize(float size);
  void setFontColor(Color3B color);
  void setPlaceHolder(const std::string& text);
  const std::string& placeHolder() const { return placeholder_; }
  void setPlaceholderFontName(const std::string& family);
  void setPlaceholderFontSize(float size);
  void setPlaceholderFontColor(Color3B color);
  // In characters; 0 or less means no limit.
  void setMaxLength(int characters) { text_.setMaxLength(characters); }
  int maxLength() const { return text_.maxLength(); }
  void setInputMode(InputMode mode);
  InputMode inputMode() const;
  // Not owned. A delegate that is an engine object is not called once it is gone.
  void setDelegate(EditBoxDelegate* delegate);
  EditBoxDelegate* delegate() const;

  // Takes or gives up the keyboard (a disabled box cannot take it).
  void openKeyboard();
  void closeKeyboard();
  bool hasKeyboard() const { return focused_; }
  // The box on the window, in window pixels with the origin at the top left (for the input
  // method's candidate window).
  Rect rectInView() const;

  // TextInputTarget: typing while the box has the keyboard and is enabled.
  void insertText(const std::string& utf8) override;
  void deleteBackward() override;
  void setComposition(const std::string& utf8) override;
  void onFocusChanged(bool focused) override;

  void onExit() override;
  void draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) override;
  std::string kind() const override { return "EditBox"; }
  std::string describe() const override;

 protected:
  EditBox();
  void pressEnded(Touch* touch) override;
  void enabledChanged() override;

 private:
  struct TextLook {
    std::string family = "Arial";
    float size = 20;
    Color3B color;
  };
  void refreshLabel();
  RefPtr<Label> makeLabel(const std::string& text, const TextLook& look) const;
  void placeLabel();
  void textChanged();

  Picture background_;
  EditText text_;
  std::string placeholder_;
  std::string composition_;
  TextLook textLook_{"Arial", 20, Color3B::black()};
  TextLook placeholderLook_{"Arial", 20, {128, 128, 128}};
  RefPtr<Label> label_;
  bool showingPlaceholder_ = false;
  bool focused_ = false;
  EditBoxDelegate* delegate_ = nullptr;
  // Set when the delegate is an engine object, so a delegate that has gone is not called.
  WeakRef<Ref> delegateLife_;
  bool delegateIsRef_ = false;
};

}  // namespace engine::ui
