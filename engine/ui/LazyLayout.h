#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine::ui {

// A panel of a known size whose children are made the first time it is drawn, or sooner when
// build() is called: a list of a thousand such items makes only the ones that come into view.
class LazyLayout : public Layout {
 public:
  using Builder = std::function<void(Layout* panel)>;

  static RefPtr<LazyLayout> create(Size size, Builder builder);

  // Makes the children now unless they are made already; they are made once.
  void build();
  bool isBuilt() const { return !builder_; }

  void visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity) override;

 protected:
  explicit LazyLayout(Builder builder);

 private:
  Builder builder_;
};

}  // namespace engine::ui
