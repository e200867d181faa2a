/*
 * Builds a form screen from a FormLayout and runs it from input to closing dialog. Typing enables
 * the commit button once every box holds text; committing stores the texts, posts the request,
 * locks the inputs and shows the dialog without waiting for an answer. A failed answer later only
 * reveals a notice inside that dialog. Whether the dialog is visible is the state that decides
 * which buttons and touches count. Subclasses vary the flow through backScene, afterCommit,
 * onDialogButton and backKeyActs.
 */
#include "usercentre/FormSence.h"

#include <cstdio>

#include "common/Navigation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "usercentre/FeedbackForms.h"
#include "usercentre/FormRequest.h"

using namespace engine;

namespace {
// The three buttons share one handler, which tells them apart by these tags.
constexpr int commitTag = 1;
constexpr int cancelTag = 2;
constexpr int dialogButtonTag = 3;
constexpr Color3B failureColour{200, 30, 30};
}  // namespace

FormSence::FormSence(const FormLayout& layout) : layout(layout) {}

bool FormSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  // Read once here; both the id line and the UserId field of the request use this copy.
  userId = current().settings().getText("user_id", "");
  addBackground(layout.background);
  if (layout.idLine) {
    // The buffer size limits only what is displayed: an id too long for it is cut on screen but
    // still sent whole.
    std::snprintf(idLineBuffer, sizeof idLineBuffer, "%s%s", "ID:", userId.c_str());
    RefPtr<Label> id = Label::createWithSystemFont(idLineBuffer, "Arial", 36);
    id->setTextColor(Color3B::black());
    id->setAnchorPoint({0, 0.5f});
    placeAt(id.get(), 1, 96);
    designScale(id.get(), 0.5f);
    addChild(id.get());
  }
  if (layout.backSprite) backSprite = addSprite(layout.backSprite, 93, 90, 1);
  addTitle();
  for (const FormEditBox& look : layout.boxes) addEditBox(look);
  commitButton = addButton(layout.commit, commitTag);
  // A form with boxes waits for text; the deletion screens may confirm at once.
  if (!layout.boxes.empty()) commitButton->setEnabled(false);
  cancelButton = addButton(layout.cancel, cancelTag);
  initDialog();
  return true;
}

// A picture wins over a text key when a layout sets both, and a layout with neither gets no title.
void FormSence::addTitle() {
  if (layout.titlePicture) {
    addSprite(layout.titlePicture, layout.titleX, layout.titleY, 0.5f);
  } else if (layout.titleKey) {
    addTextLabel(layout.titleKey, 60, layout.titleX, layout.titleY, 0.5f, Color3B::black());
  }
  if (!layout.explanationKey) return;
  RefPtr<Label> explanation = Label::createWithSystemFont(text(layout.explanationKey), "Arial", layout.explanationSize,
                                                          {1200, 400}, TextHAlignment::Left, TextVAlignment::Top);
  explanation->setTextColor(Color3B::black());
  placeAt(explanation.get(), 50, 40);
  designScale(explanation.get(), 0.5f);
  addChild(explanation.get());
}

void FormSence::addEditBox(const FormEditBox& look) {
  // Converts 800 by 480 design units to window units, each axis on its own. In a 1600 by 960
  // window, a 528 by 228 box with k = 1 becomes 1056 by 456.
  const Size size{look.size.width * winWidth / 800 * look.k, look.size.height * winHeight / 480 * look.k};
  RefPtr<ui::EditBox> box = ui::EditBox::create(size, look.background);
  placeAt(box.get(), look.x, look.y);
  box->setFontName("Marker Felt");
  box->setFontSize(30);
  box->setFontColor(Color3B::black());
  box->setPlaceHolder(text(look.placeholderKey));
  box->setPlaceholderFontColor({128, 128, 128});
  box->setPlaceholderFontSize(look.placeholderSize);
  box->setMaxLength(look.maxLength);
  box->setInputMode(look.singleLine ? ui::EditBox::InputMode::SingleLine : ui::EditBox::InputMode::Any);
  // Makes text changes arrive in editBoxTextChanged, which re-evaluates the commit button.
  box->setDelegate(this);
  addChild(box.get());
  if (look.prefillKey) box->setText(current().settings().getText(look.prefillKey, ""));
  // The order of the layout's boxes becomes their index here, which FirstBox, SecondBox and
  // StoredText::box rely on.
  editBoxes.push_back(box.get());
}

// Leaves placing and attaching to the caller, because form buttons are laid out against the window
// and the dialog's button against its panel.
RefPtr<ui::Button> FormSence::makeButton(const FormButtonLook& look, int tag) {
  RefPtr<ui::Button> button = ui::Button::create(look.picture);
  button->setTag(tag);
  if (look.titleKey) {
    button->setTitleText(text(look.titleKey));
    button->setTitleFontSize(look.titleSize);
  }
  // Held weakly, since the button belongs to the screen and must not keep it alive in turn.
  WeakRef<FormSence> self(this);
  button->addTouchEventListener([self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->onButtonClicked(sender, static_cast<int>(type));
  });
  return button;
}

ui::Button* FormSence::addButton(const FormButtonLook& look, int tag) {
  RefPtr<ui::Button> button = makeButton(look, tag);
  placeAt(button.get(), look.x, look.y);
  designScale(button.get(), look.k);
  addChild(button.get());
  return button.get();
}

// Added after every other node, so that it draws above them.
void FormSence::initDialog() {
  ui::Layout* panel = addDialogPanel();

  RefPtr<Sprite> shade = Sprite::create("resultbg.png");
  shade->setPosition({400, 240});
  panel->addChild(shade.get());
  RefPtr<Sprite> picture = Sprite::create(layout.dialogPicture);
  picture->setPosition(panel->pointAtPercent(50, layout.dialogPictureY));
  picture->setScale(0.9f);
  panel->addChild(picture.get());
  if (layout.dialogTitleKey) {
    RefPtr<Label> title = Label::createWithSystemFont(text(layout.dialogTitleKey), "Arial", 70);
    title->setTextColor(Color3B::black());
    title->setPosition(panel->pointAtPercent(50, 50));
    title->setScale(0.5f);
    panel->addChild(title.get());
  }
  const FormButtonLook& look = layout.dialogButton;
  RefPtr<ui::Button> button = makeButton(look, dialogButtonTag);
  button->setPosition(panel->pointAtPercent(look.x, look.y));
  button->setScale(look.k);
  panel->addChild(button.get());

  // Built hidden, and shown only by onHttpRequestCompleted. With the picture at 42 and the button
  // at 22, its height is (42 + 22) / 2 + 7 = 39 percent of the panel.
  RefPtr<Label> notice = Label::createWithSystemFont(text("request_failed_notice"), "Arial", 36);
  notice->setTextColor(failureColour);
  // Between the dialog's message and its button.
  notice->setPosition(panel->pointAtPercent(50, (layout.dialogPictureY + look.y) / 2 + 7));
  notice->setScale(0.5f);
  notice->setVisible(false);
  panel->addChild(notice.get());
  failureNotice = notice.get();
  dialog = panel;
}

// The dialog pointer is null until initDialog ends, so a call made while the screen is being built
// counts as not shown.
bool FormSence::isDialogShown() const {
  return dialog && dialog->isVisible();
}

// Each tag is paired with a dialog state: commit and cancel work only while the dialog is hidden,
// its own button only while it is shown. A press on a form button beneath the dialog therefore
// does nothing.
void FormSence::onButtonClicked(Ref* sender, int eventType) {
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  const int tag = static_cast<Node*>(sender)->tag();
  const bool shown = isDialogShown();
  if (tag == commitTag && !shown) {
    playClick(layout.clickGated);
    // Collects the box texts first; the inputs are locked afterwards so that a second commit or a
    // late edit cannot follow.
    commitRequest();
    commitButton->setEnabled(false);
    for (ui::EditBox* box : editBoxes) box->setEnabled(false);
    // Runs before the dialog appears and before the outcome of the request is known, so an
    // override must not depend on success.
    afterCommit();
    dialog->setVisible(true);
  } else if (tag == cancelTag && !shown) {
    playClick(layout.clickGated);
    replaceSence(backScene());
  } else if (tag == dialogButtonTag && shown) {
    playClick(layout.clickGated);
    onDialogButton();
  }
}

void FormSence::onDialogButton() {
  replaceSence(backScene());
}

// A field that asks for a box the layout lacks is sent as an empty string rather than left out.
std::string FormSence::fieldValue(FieldValue value) const {
  switch (value) {
    case FieldValue::Package:
      return CommentSence::packge;
    case FieldValue::UserId:
      return userId;
    case FieldValue::FirstBox:
      return editBoxes.empty() ? std::string() : editBoxes[0]->text();
    case FieldValue::SecondBox:
      return editBoxes.size() < 2 ? std::string() : editBoxes[1]->text();
  }
  return {};
}

void FormSence::writeStoredTexts() {
  SettingsStore& settings = current().settings();
  for (const StoredText& stored : layout.stored) {
    // An index of -1, or one past the last box, stores an empty string. With a single box, 0
    // stores its text while 1 would store an empty one.
    const bool fromBox = stored.box >= 0 && stored.box < static_cast<int>(editBoxes.size());
    settings.setText(stored.key, fromBox ? editBoxes[stored.box]->text() : std::string());
  }
  if (layout.scrubsStore) settings.scrub();
}

// The settings go first, so what was typed is kept whatever becomes of the request.
void FormSence::commitRequest() {
  writeStoredTexts();
  FormFields fields;
  // Keeps the layout's order, which is also the order in the encoded body.
  for (const FormField& field : layout.fields) fields.emplace_back(field.name, fieldValue(field.value));
  sendFormRequest(layout.path, fields, HttpClient::bindTo(this, &FormSence::onHttpRequestCompleted));
}

// Success changes nothing on screen, because the dialog is already up by then.
void FormSence::onHttpRequestCompleted(const HttpResponse& response) {
  if (!response.succeeded() && failureNotice) failureNotice->setVisible(true);
}

void FormSence::editBoxTextChanged(ui::EditBox*, const std::string&) {
  updateCommitEnabled();
}

void FormSence::updateCommitEnabled() {
  // A text event arriving after the commit must not enable the button again.
  if (isDialogShown()) return;
  bool allFilled = true;
  // One empty box is enough to keep the button disabled, but a single space counts as filled.
  for (const ui::EditBox* box : editBoxes) allFilled = allFilled && !box->text().empty();
  commitButton->setEnabled(allFilled);
}

// The back sprite is a plain picture without a listener, so its touches are tested by hand. Going
// through keyback applies the same backKeyActs check as the key.
bool FormSence::onTouchBegan(Touch* touch) {
  if (backSprite && !isDialogShown() && hits(backSprite, touch->location)) keyback();
  return true;
}

void FormSence::keyback() {
  // Lets a subclass refuse to leave, as CheHuiYszcSence does once its dialog is shown.
  if (!backKeyActs()) return;
  playClick(layout.clickGated);
  replaceSence(backScene());
}
