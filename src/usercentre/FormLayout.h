#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// What tells the six form screens apart, as data: their pictures, boxes, buttons, dialog, the
// request they send and the settings they write first.

// An edit box: where it sits (window %), its design size and factor, its look and limits.
struct FormEditBox {
  float x = 50;
  float y = 50;
  float k = 1;
  engine::Size size;
  const char* background = nullptr;
  const char* placeholderKey = nullptr;
  float placeholderSize = 30;
  int maxLength = 500;
  bool singleLine = false;
  // The stored text the box opens with (correction forms); null for an empty box.
  const char* prefillKey = nullptr;
};

// A button of one picture, optionally titled with the text of a key. Form buttons sit at window
// percentages with a design factor; the dialog's button at percentages of the dialog with a
// plain scale.
struct FormButtonLook {
  const char* picture = nullptr;
  float x = 50;
  float y = 10;
  float k = 0.75f;
  const char* titleKey = nullptr;
  float titleSize = 40;
};

enum class FieldValue { Package, UserId, FirstBox, SecondBox };

struct FormField {
  const char* name;
  FieldValue value;
};

// A settings text written before sending: a box's text, or "" for a box of -1.
struct StoredText {
  const char* key;
  int box;
};

struct FormLayout {
  const char* background = nullptr;
  // "ID:" and the user id at the top left.
  bool idLine = false;
  // Null: no back sprite.
  const char* backSprite = nullptr;
  // The title: a picture, or else the text of a key in "Arial" 60, black.
  const char* titlePicture = nullptr;
  const char* titleKey = nullptr;
  float titleX = 50;
  float titleY = 72;
  // The explanation of the screens without boxes (null for none).
  const char* explanationKey = nullptr;
  float explanationSize = 50;
  std::vector<FormEditBox> boxes;
  FormButtonLook commit;
  FormButtonLook cancel;
  // The dialog: its picture at (50 %, dialogPictureY %), an optional title, and its button.
  const char* dialogPicture = nullptr;
  float dialogPictureY = 42;
  const char* dialogTitleKey = nullptr;
  FormButtonLook dialogButton;
  // The request.
  const char* path = nullptr;
  std::vector<FormField> fields;
  std::vector<StoredText> stored;
  // Whether the click sounds follow the sound switch.
  bool clickGated = false;
  // Whether the cleared texts are scrubbed from the device after they are written.
  bool scrubsStore = false;
};
