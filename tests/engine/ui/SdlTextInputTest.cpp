/*
 * Hand-made SDL events go through SdlTextInput into an edit box, and the tests check the box's
 * text and which events are taken. A tap gives the box the keyboard, and the following update()
 * brings SDL's text input mode in line with that. The boolean from handleEvent tells the caller
 * whether the event was used up.
 */
#include <SDL.h>

#include <cstring>

#include "UiFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/sdl/SdlTextInput.h"

namespace engine::ui::test {
namespace {

SDL_Event textEvent(Uint32 type, const char* text) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_TEXTINPUT) {
    // The event starts zeroed and the last byte is never written, so even text that is cut short
    // ends in a null.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  } else {
    std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
  }
  return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

class SdlTextInputTest : public UiFixture {
 protected:
  SdlTextInputTest() {
    // The hint has to come before SDL's video starts; a video system that already runs is left as
    // it is.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    picture("box_bg.png", 30, 30);
    box = EditBox::create({300, 60}, "box_bg.png");
    box->setPosition(400, 240);
    layer->addChild(box.get());
  }
  ~SdlTextInputTest() override {
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool videoUp = false;
  RefPtr<EditBox> box;
};

TEST_F(SdlTextInputTest, TextInputRunsOnlyWhileABoxHasTheKeyboard) {
  ASSERT_TRUE(videoUp) << SDL_GetError();
  SdlTextInput input(engine->textInput());
  input.update();
  EXPECT_FALSE(SDL_IsTextInputActive());
  tap({400, 240});
  input.update();
  EXPECT_TRUE(SDL_IsTextInputActive());
  box->closeKeyboard();
  input.update();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlTextInputTest, TypedTextCompositionBackspaceAndReturnReachTheBox) {
  ASSERT_TRUE(videoUp) << SDL_GetError();
  SdlTextInput input(engine->textInput());
  tap({400, 240});
  input.update();
  EXPECT_TRUE(input.handleEvent(textEvent(SDL_TEXTEDITING, "ni")));
  EXPECT_EQ(box->text(), "");
  EXPECT_TRUE(input.handleEvent(textEvent(SDL_TEXTINPUT, "你好")));
  EXPECT_TRUE(input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE)));
  // The key's release is taken too but deletes nothing more: the one backspace removed a whole
  // character, not a byte of its UTF-8 form.
  EXPECT_TRUE(input.handleEvent(keyEvent(SDL_KEYUP, SDLK_BACKSPACE)));
  EXPECT_TRUE(input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_RETURN)));
  EXPECT_FALSE(input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE)));
  EXPECT_EQ(box->text(), "你\n");
}

TEST_F(SdlTextInputTest, WithoutAFocusedBoxKeysStayKeys) {
  // No update() is called here, so this test does not ask for working video.
  SdlTextInput input(engine->textInput());
  EXPECT_FALSE(input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE)));
  EXPECT_FALSE(input.handleEvent(textEvent(SDL_TEXTINPUT, "a")));
  EXPECT_EQ(box->text(), "");
}

}  // namespace
}  // namespace engine::ui::test
