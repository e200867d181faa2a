#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}  // namespace engine

namespace engine::ui {

// A picture that acts when tapped: the touch callback hears began, moved, ended (released inside)
// and cancelled. It shows its pressed picture while the finger is on it, its disabled picture
// while disabled; without those it keeps its normal picture, dimmed when disabled. Its content
// size is the normal picture's size. The title is drawn centred over the picture.
class Button : public Widget {
 public:
  // Empty names mean no pressed or no disabled picture.
  static RefPtr<Button> create(const std::string& normal, const std::string& pressed = "",
                               const std::string& disabled = "");

  // A new normal picture (the button takes its size).
  void loadTextureNormal(const std::string& name);
  void loadTexturePressed(const std::string& name);
  void loadTextureDisabled(const std::string& name);
  // The unscaled size of the normal picture.
  Size normalTextureSize() const { return normal_.size(); }

  // Nine-slice drawing when the button's size differs from its picture's.
  void setScale9Enabled(bool on) { scale9_ = on; }
  bool isScale9Enabled() const { return scale9_; }

  void setTitleText(const std::string& text);
  const std::string& titleText() const { return titleText_; }
  void setTitleFontSize(float size);
  float titleFontSize() const { return titleSize_; }
  // A system font family; the default is "Arial" (which falls back to a face that draws Chinese).
  void setTitleFontName(const std::string& family);
  void setTitleColor(Color3B color);

  void draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) override;
  void prepareToShow() override;
  std::string kind() const override { return "Button"; }
  // The picture shown now.
  std::string describe() const override;

 protected:
  Button();
  void enabledChanged() override;

 private:
  const Picture& shownPicture() const;
  void refreshTitle();

  Picture normal_, pressed_, disabled_;
  bool scale9_ = false;
  std::string titleText_;
  std::string titleFont_ = "Arial";
  float titleSize_ = 14;
  Color3B titleColor_ = Color3B::white();
  RefPtr<Label> title_;
};

}  // namespace engine::ui
