#pragma once

#include <string>

namespace engine::ui {

// The text of an edit box and the rules typing must keep: a limit counted in characters (never
// bytes, so no character is ever cut), and no line break in single-line mode, where a line
// break is the return key instead.
class EditText {
 public:
  enum class Mode { Any, SingleLine };

  struct Typed {
    // Some of the typed text went in.
    bool changed = false;
    // A line break was typed in single-line mode; what came after it is dropped.
    bool returnPressed = false;
  };

  // 0 or less: no limit. Text already longer than a new limit is kept as it is.
  void setMaxLength(int characters) { maxLength_ = characters; }
  int maxLength() const { return maxLength_; }
  void setMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }

  // Text set by code: malformed UTF-8 is left out and the limit applies.
  void setText(const std::string& utf8);
  const std::string& text() const { return text_; }
  size_t length() const { return length_; }

  // Appends typed text as far as the limit allows, whole characters only. "\r\n" and "\r" count
  // as one line break.
  Typed insert(const std::string& utf8);
  // Removes the last character; false when there was none.
  bool deleteBackward();

 private:
  bool full() const { return maxLength_ > 0 && length_ >= static_cast<size_t>(maxLength_); }

  std::string text_;
  size_t length_ = 0;
  int maxLength_ = 0;
  Mode mode_ = Mode::Any;
};

}  // namespace engine::ui
