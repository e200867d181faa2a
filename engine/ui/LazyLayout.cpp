#include "engine/ui/LazyLayout.h"

namespace engine::ui {

LazyLayout::LazyLayout(Builder builder) : builder_(std::move(builder)) {}

RefPtr<LazyLayout> LazyLayout::create(Size size, Builder builder) {
  RefPtr<LazyLayout> panel(new LazyLayout(std::move(builder)));
  panel->setContentSize(size);
  return panel;
}

// The builder is taken out before it runs, so a builder that draws or asks for the panel again
// does not build it twice.
void LazyLayout::build() {
  if (!builder_) return;
  Builder builder = std::move(builder_);
  builder_ = nullptr;
  RefPtr<LazyLayout> keep(this);
  builder(this);
}

void LazyLayout::visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity) {
  if (isVisible()) build();
  Layout::visit(renderer, parentToWindow, parentOpacity);
}

}  // namespace engine::ui
