/*
 * Builds a settings screen with a slider, a two-way radio choice and two buttons, loading the
 * stored values as the widgets are made. Moving the slider only rewrites the label beside it; the
 * chosen values stay in the widgets until the save button reads them back into the settings. Save,
 * cancel and the back key all leave through backToMenu. The widget members are plain pointers to
 * nodes that the scene tree keeps alive.
 */
#include "usercentre/FangChenMiSetSence.h"

#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Slider.h"
#include "shell/MenuSence.h"

using namespace engine;

namespace {
constexpr int cancelTag = 1;
constexpr int saveTag = 2;
}  // namespace

RefPtr<Scene> FangChenMiSetSence::createScene() {
  return sceneWithLayer<FangChenMiSetSence>();
}

RefPtr<FangChenMiSetSence> FangChenMiSetSence::create() {
  return createSenceLayer<FangChenMiSetSence>();
}

// The order matters: updateTimeSelectedLabel reads minuteUnit, slider and timeLabel, so the unit
// text, addSlider and the label must all come before its first call.
bool FangChenMiSetSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  minuteUnit = text("parentgate_fcm_time_fenzhong");
  addBackground("parentgate_fcm_bg.png");
  Sprite* panel = addSprite("parentgate_fcm_dialog_bg.png", 50, 50, 1);
  designScale(panel, 1.5f, 1.08f);
  addSprite("parentgate_fcm_dialog_title.png", 50, 83, 0.6f);
  // Anchored at the middle of its left edge, so x = 12 marks where the picture starts, whatever
  // its width. The other left-aligned tips and labels do the same.
  addSprite("parentgate_fcm_time_tip.png", 12, 66, 0.6f)->setAnchorPoint({0, 0.5f});
  addSlider();
  // The text is a placeholder that updateTimeSelectedLabel replaces below, before the screen is
  // shown.
  RefPtr<Label> time = Label::createWithSystemFont("(xxx)", "Arial", 44);
  time->setTextColor(Color3B::black());
  time->setAnchorPoint({0, 0.5f});
  placeAt(time.get(), 48, 49.5f);
  designScale(time.get(), 0.5f);
  addChild(time.get());
  timeLabel = time.get();
  updateTimeSelectedLabel();
  addSprite("parentgate_fcm_parent_allow_tip.png", 12, 42, 0.6f)->setAnchorPoint({0, 0.5f});
  addRadioButtons();
  addButton("parentgate_fcm_dialog_btn_cancel.png", cancelTag, 35);
  addButton("parentgate_fcm_dialog_btn_save.png", saveTag, 65);
  return true;
}

void FangChenMiSetSence::addSlider() {
  RefPtr<ui::Slider> bar = ui::Slider::create("parentgate_slider_back.png", "parentgate_slider_pressBar.png",
                                              "parentgate_slidernode_normal.png", "parentgate_slidernode_press.png",
                                              "parentgate_slidernode_disable.png");
  // The slider counts to 170 rather than 100 because the label adds 10: the top position reads as
  // 180 minutes. It is set before the stored position is applied, which may be above 100.
  bar->setMaxPercent(170);
  placeAt(bar.get(), 53, 56);
  designScale(bar.get(), 1.3f, 1.0f);
  // The screen owns the slider and the slider owns this listener, so a strong reference here would
  // form a cycle that keeps the screen alive.
  WeakRef<FangChenMiSetSence> self(this);
  bar->addEventListener([self](ui::Widget* sender, ui::Slider::EventType type) {
    if (self) self->sliderEvent(sender, static_cast<int>(type));
  });
  addChild(bar.get());
  // Without a saved value the slider starts at 50, shown as 60 minutes.
  bar->setPercent(current().settings().getInt("user_selectedd_percent", 50));
  slider = bar.get();
}

// The group has to exist before the buttons, because addRadioButton registers each one with
// radioGroup. The selection is restored last, when both buttons are in the group; without a saved
// value it is index 0.
void FangChenMiSetSence::addRadioButtons() {
  RefPtr<ui::RadioButtonGroup> group = ui::RadioButtonGroup::create();
  addChild(group.get());
  radioGroup = group.get();
  radioButton1 = addRadioButton(20, "parentgate_fcm_parent_allow_radio1", radioLabel1);
  radioButton2 = addRadioButton(38, "parentgate_fcm_parent_allow_radio2", radioLabel2);
  radio2Tip = addTextLabel("parentgate_fcm_parent_allow_radio2_tip", 44, 48, radioRowHeight, 0.5f, Color3B::black());
  radio2Tip->setAnchorPoint({0, 0.5f});
  radioGroup->setSelectedButton(current().settings().getInt("user_selectedd_parent_allow", 0));
}

// The button is anchored by its right edge at x and the label by its left edge at x + 2, so the
// gap stays the same whatever the widths: x = 20 puts the label at 22. The label goes back through
// the reference parameter.
ui::RadioButton* FangChenMiSetSence::addRadioButton(float x, const char* labelKey, Label*& label) {
  RefPtr<ui::RadioButton> button =
      ui::RadioButton::create("parentgate_radio_btn_off.png", "parentgate_radio_btn_on.png");
  button->setAnchorPoint({1, 0.5f});
  placeAt(button.get(), x, radioRowHeight);
  widthScale(button.get(), radioScale);
  addChild(button.get());
  radioGroup->addRadioButton(button.get());
  label = addTextLabel(labelKey, 56, x + 2, radioRowHeight, 0.5f, Color3B::black());
  label->setAnchorPoint({0, 0.5f});
  return button.get();
}

void FangChenMiSetSence::addButton(const std::string& picture, int tag, float x) {
  RefPtr<ui::Button> button = ui::Button::create(picture);
  placeAt(button.get(), x, 11);
  designScale(button.get(), 0.6f);
  button->setTag(tag);
  WeakRef<FangChenMiSetSence> self(this);
  button->addTouchEventListener([self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->onButtonClicked(sender, static_cast<int>(type));
  });
  addChild(button.get());
}

void FangChenMiSetSence::sliderEvent(Ref*, int eventType) {
  if (eventType == static_cast<int>(ui::Slider::EventType::PercentChanged)) updateTimeSelectedLabel();
}

void FangChenMiSetSence::updateTimeSelectedLabel() {
  // The 10 is added for display only. A position of 0 reads as 10 minutes, while the saved setting
  // holds the bare slider position, so whoever reads it has to add the 10 as well.
  timeLabel->setString("(" + std::to_string(slider->percent() + 10) + minuteUnit + ") ");
}

void FangChenMiSetSence::onButtonClicked(Ref* sender, int eventType) {
  // Acts on the release over the button; the press, move and cancel events of the same touch are
  // ignored.
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  const int tag = static_cast<Node*>(sender)->tag();
  if (tag == saveTag) {
    SettingsStore& settings = current().settings();
    settings.setInt("user_selectedd_percent", slider->percent());
    settings.setInt("user_selectedd_parent_allow", radioGroup->selectedButtonIndex());
    backToMenu();
  } else if (tag == cancelTag) {
    // Nothing was written while the widgets were moved, so leaving is all it takes to discard the
    // changes.
    backToMenu();
  }
}

void FangChenMiSetSence::keyback() {
  backToMenu();
}

void FangChenMiSetSence::backToMenu() {
  playClick(false);
  replaceSence(MenuSence::createScene());
}
