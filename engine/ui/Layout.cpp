/*
 * Sets up an untouchable panel anchored bottom left; pointAtPercent turns 50 percent of width 300
 * into 150.
 */
#include "engine/ui/Layout.h"

namespace engine::ui {

Layout::Layout() {
  setAnchorPoint({0, 0});
  setTouchEnabled(false);
}

RefPtr<Layout> Layout::create() {
  return RefPtr<Layout>(new Layout());
}

Vec2 Layout::pointAtPercent(float xPercent, float yPercent) const {
  return {contentSize().width * xPercent / 100, contentSize().height * yPercent / 100};
}

}  // namespace engine::ui
