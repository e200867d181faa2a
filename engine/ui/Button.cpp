/*
 * Chooses one of three pictures from the enabled and highlighted states, and uses that same choice
 * for drawing, preparing and describing. The title is a child label made only once there is text
 * for it; its text, font and colour are kept in the button, so the label can be thrown away and
 * made again.
 */
#include "engine/ui/Button.h"

#include "engine/nodes/Label.h"

namespace engine::ui {

Button::Button() = default;

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  RefPtr<Button> button(new Button());
  button->loadTextureNormal(normal);
  button->loadTexturePressed(pressed);
  button->loadTextureDisabled(disabled);
  return button;
}

void Button::loadTextureNormal(const std::string& name) {
  normal_.load(name);
  // The new size moves the button's centre, so an existing title is placed again.
  setContentSize(normal_.size());
  if (title_) title_->setPosition(contentSize().width / 2, contentSize().height / 2);
}

void Button::loadTexturePressed(const std::string& name) {
  pressed_.load(name);
}

void Button::loadTextureDisabled(const std::string& name) {
  disabled_.load(name);
}

const Picture& Button::shownPicture() const {
  // Disabled is tested first, so a button disabled while pressed does not show its pressed
  // picture.
  if (!isEnabled()) return disabled_.empty() ? normal_ : disabled_;
  if (isHighlighted() && !pressed_.empty()) return pressed_;
  return normal_;
}

void Button::prepareToShow() {
  shownPicture().prepareToShow();
  Widget::prepareToShow();
}

void Button::draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) {
  // Dimming stands in for a missing disabled picture; a picture made for that state is drawn
  // undimmed.
  const bool dimmed = !isEnabled() && disabled_.empty();
  const Size size = contentSize();
  shownPicture().draw(renderer, toWindow, {0, 0, size.width, size.height}, pictureColor(color(), opacity, dimmed),
                      scale9_);
}

std::string Button::describe() const {
  const std::string& name = shownPicture().name();
  return name.empty() ? std::string() : "picture=" + name;
}

void Button::enabledChanged() {
  if (title_) title_->setOpacity(isEnabled() ? 255 : 128);
}

void Button::setTitleText(const std::string& text) {
  titleText_ = text;
  refreshTitle();
}

void Button::setTitleFontSize(float size) {
  // An unchanged size returns early, which spares making the label again.
  if (size <= 0 || size == titleSize_) return;
  titleSize_ = size;
  if (title_) {
    // The font is given when the label is made, so a new size needs a new label. The old one must
    // leave the button first, or it would still be drawn as a child.
    title_->removeFromParent();
    title_ = nullptr;
  }
  refreshTitle();
}

void Button::setTitleFontName(const std::string& family) {
  if (family.empty() || family == titleFont_) return;
  titleFont_ = family;
  if (title_) {
    title_->removeFromParent();
    title_ = nullptr;
  }
  refreshTitle();
}

void Button::setTitleColor(Color3B color) {
  titleColor_ = color;
  if (title_) title_->setTextColor(color);
}

void Button::refreshTitle() {
  if (!title_) {
    // No label is made for empty text, but an existing one is kept and set to the empty string
    // below.
    if (titleText_.empty()) return;
    title_ = Label::createWithSystemFont(titleText_, titleFont_, titleSize_);
    if (!title_) return;
    title_->setTextColor(titleColor_);
    // A title first made while the button is disabled must start faded, since enabledChanged had
    // no label to fade.
    title_->setOpacity(isEnabled() ? 255 : 128);
    addChild(title_.get());
  }
  title_->setString(titleText_);
  title_->setPosition(contentSize().width / 2, contentSize().height / 2);
}

}  // namespace engine::ui
