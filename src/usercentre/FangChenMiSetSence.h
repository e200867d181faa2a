#pragma once

#include <string>

#include "common/BaseSence.h"

namespace engine {
class Label;
}  // namespace engine
namespace engine::ui {
class RadioButton;
class RadioButtonGroup;
class Slider;
}  // namespace engine::ui

// The play-time settings behind the parent gate: the minutes one run may last and whether the
// parent gate guards every start of play. Written only by the save button.
class FangChenMiSetSence : public BaseSence {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<FangChenMiSetSence> create();
  std::string kind() const override { return "FangChenMiSetSence"; }

  void sliderEvent(engine::Ref* slider, int eventType);
  void updateTimeSelectedLabel();
  void onButtonClicked(engine::Ref* sender, int eventType);
  void keyback() override;

  engine::ui::Slider* timeSlider() const { return slider; }
  engine::ui::RadioButtonGroup* radios() const { return radioGroup; }

 protected:
  bool initSence() override;

 private:
  void addSlider();
  void addRadioButtons();
  engine::ui::RadioButton* addRadioButton(float x, const char* labelKey, engine::Label*& label);
  void addButton(const std::string& picture, int tag, float x);
  void backToMenu();

  std::string minuteUnit;
  engine::ui::Slider* slider = nullptr;
  engine::Label* timeLabel = nullptr;
  float radioScale = 0.95f;
  float radioRowHeight = 30;
  engine::ui::RadioButtonGroup* radioGroup = nullptr;
  engine::ui::RadioButton* radioButton1 = nullptr;
  engine::ui::RadioButton* radioButton2 = nullptr;
  engine::Label* radioLabel1 = nullptr;
  engine::Label* radioLabel2 = nullptr;
  engine::Label* radio2Tip = nullptr;
};
