#pragma once

union SDL_Event;

namespace engine {
class TextInputFocus;
class TextInputTarget;
}  // namespace engine

namespace engine::ui {

// Carries a window's keyboard text to the edit box that has the keyboard: typed text, an input
// method's composition, backspace and return. SDL's text input (and with it the input method) runs
// only while a box has the keyboard, with the candidate window placed at the box.
class SdlTextInput {
 public:
  explicit SdlTextInput(TextInputFocus& focus);
  SdlTextInput(const SdlTextInput&) = delete;
  SdlTextInput& operator=(const SdlTextInput&) = delete;

  // Once a frame, and before the first event: starts or stops SDL text input to match the focus.
  void update();
  // Each event of the window. True when the event was text for the focused box, so that the
  // caller does not also treat it as a key (Backspace is otherwise the back key).
  bool handleEvent(const SDL_Event& event);

 private:
  TextInputFocus& focus_;
  const TextInputTarget* active_ = nullptr;
  bool started_ = false;
  bool synced_ = false;
};

}  // namespace engine::ui
