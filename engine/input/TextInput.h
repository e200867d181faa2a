#pragma once

#include <string>

namespace engine {

// Something that takes typed text (an edit box). The platform sends typing to the focused one:
// SDL text input in a window, the driver's `type` and `erase` commands headless.
class TextInputTarget {
 public:
  virtual ~TextInputTarget() = default;
  virtual void insertText(const std::string& utf8) = 0;
  virtual void deleteBackward() = 0;
  // Text being composed by an input method, shown but not yet committed.
  virtual void setComposition(const std::string&) {}
  virtual void onFocusChanged(bool) {}
};

// Which target has the keyboard. The target clears itself when it goes away.
class TextInputFocus {
 public:
  void focus(TextInputTarget* target);
  void release(TextInputTarget* target);
  TextInputTarget* focused() const { return focused_; }

 private:
  TextInputTarget* focused_ = nullptr;
};

}  // namespace engine
