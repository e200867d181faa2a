/*
 * Keeps SDL's text input in step with the focused text target. update acts only when the focus
 * differs from the target it last saw, while handleEvent asks for the focused target anew at each
 * event and passes text, composition and editing keys to it.
 */
#include "engine/ui/sdl/SdlTextInput.h"

#include <SDL.h>

#include "engine/input/TextInput.h"
#include "engine/ui/EditBox.h"

namespace engine::ui {

SdlTextInput::SdlTextInput(TextInputFocus& focus) : focus_(focus) {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

void SdlTextInput::update() {
  const TextInputTarget* target = focus_.focused();
  // On the first call with no focus both pointers are null; synced_ still lets it through, so that
  // SDL text input is stopped explicitly.
  if (synced_ && target == active_) return;
  synced_ = true;
  active_ = target;
  if (!target) {
    SDL_StopTextInput();
    started_ = false;
    return;
  }
  if (auto* box = dynamic_cast<const EditBox*>(target)) {
    const Rect r = box->rectInView();
    SDL_Rect rect{static_cast<int>(r.minX()), static_cast<int>(r.minY()), static_cast<int>(r.size.width),
                  static_cast<int>(r.size.height)};
    SDL_SetTextInputRect(&rect);
  }
  // When the focus jumps from one box to another, input is already running and only the rectangle
  // moves.
  if (!started_) SDL_StartTextInput();
  started_ = true;
}

bool SdlTextInput::handleEvent(const SDL_Event& event) {
  TextInputTarget* target = focus_.focused();
  switch (event.type) {
    case SDL_TEXTINPUT:
      if (target) target->insertText(event.text.text);
      return target != nullptr;
    case SDL_TEXTEDITING:
      if (target) target->setComposition(event.edit.text);
      return target != nullptr;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (!target) return false;
      const SDL_Keycode key = event.key.keysym.sym;
      const bool editing = key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER;
      if (!editing) return false;
      // Edits happen on key down; the key up is claimed too but changes nothing.
      if (event.type == SDL_KEYDOWN && key == SDLK_BACKSPACE) target->deleteBackward();
      if (event.type == SDL_KEYDOWN && key != SDLK_BACKSPACE) target->insertText("\n");
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine::ui
