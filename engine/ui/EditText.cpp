/*
 * Keeps the text as well-formed UTF-8 together with its character count, so each typed character
 * is checked against the limit without counting again. Every change to text_ must update length_
 * too.
 */
#include "engine/ui/EditText.h"

#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

std::string withPlainLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // Skips the second half of a "\r\n" pair, so "a\r\nb" becomes "a\nb".
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace

void EditText::setText(const std::string& utf8) {
  std::string clean = utf8::wellFormed(utf8);
  if (maxLength_ > 0) clean = std::string(utf8::firstCharacters(clean, static_cast<size_t>(maxLength_)));
  text_ = std::move(clean);
  length_ = utf8::characterCount(text_);
}

EditText::Typed EditText::insert(const std::string& utf8) {
  Typed typed;
  const std::string clean = withPlainLineBreaks(utf8::wellFormed(utf8));
  for (size_t pos = 0; pos < clean.size();) {
    const size_t n = utf8::sequenceLength(clean, pos);
    // Tested before the limit, so the return key still works in a full box.
    if (clean[pos] == '\n' && mode_ == Mode::SingleLine) {
      typed.returnPressed = true;
      break;
    }
    if (full()) break;
    text_.append(clean, pos, n);
    ++length_;
    typed.changed = true;
    pos += n;
  }
  return typed;
}

bool EditText::deleteBackward() {
  if (!utf8::popBack(text_)) return false;
  // Reached only after a character was removed, so the unsigned count cannot wrap below zero.
  --length_;
  return true;
}

}  // namespace engine::ui
