/*
 * Moves the keyboard focus between targets, storing the new one before telling the old, then the
 * new, of the change.
 */
#include "engine/input/TextInput.h"

namespace engine {

void TextInputFocus::focus(TextInputTarget* target) {
  if (focused_ == target) return;
  TextInputTarget* old = focused_;
  focused_ = target;
  if (old) old->onFocusChanged(false);
  if (target) target->onFocusChanged(true);
}

void TextInputFocus::release(TextInputTarget* target) {
  if (focused_ == target) focused_ = nullptr;
}

}  // namespace engine
