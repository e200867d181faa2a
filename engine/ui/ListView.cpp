#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/LazyLayout.h"

namespace engine::ui {

namespace {

// The list's container: while the list clips, items wholly outside the view are not visited, so
// a long list costs what its visible items cost.
class ItemStrip final : public Node {
 public:
  void visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity) override {
    const auto* view = dynamic_cast<const ScrollView*>(parent());
    culling_ = view && view->isClippingEnabled();
    if (culling_)
      inView_ = nodeToParentTransform().inverted().applyToRect({0, 0, view->viewSize().width, view->viewSize().height});
    Node::visit(renderer, parentToWindow, parentOpacity);
  }

 protected:
  bool wantsVisit(const Node& child) const override { return !culling_ || child.subtreeBounds().overlaps(inView_); }

 private:
  bool culling_ = false;
  Rect inView_;
};

// Moves a node so that the bottom-left corner of its bounding box lands on `origin`.
void placeBox(Node* node, Vec2 origin) {
  node->setPosition(node->position() + (origin - node->boundingBox().origin));
}

}  // namespace

ListView::ListView() {
  ScrollView::setDirection(Direction::Vertical);
}

RefPtr<ListView> ListView::create() {
  RefPtr<ListView> list(new ListView());
  RefPtr<Node> container(new ItemStrip());
  container->setAnchorPoint({0, 0});
  list->setContainer(container.get());
  return list;
}

void ListView::setDirection(Direction direction) {
  if (direction != Direction::Horizontal && direction != Direction::Vertical) return;
  ScrollView::setDirection(direction);
  prepareContainer();
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  prepareContainer();
}

void ListView::pushBackItem(Layout* item) {
  if (!item || item->parent() || !container()) return;
  items_.emplace_back(item);
  container()->addChild(item);
  // A list being filled before it is shown is laid out once, when it enters: laying it out after
  // every item would make a long list cost the square of its length.
  if (isRunning()) prepareContainer();
}

Layout* ListView::item(int index) const {
  return index >= 0 && static_cast<size_t>(index) < items_.size() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

// Lays the items out again: on every change, and before every use, so items may even change size.
void ListView::prepareContainer() {
  Node* box = container();
  if (!box) return;
  std::erase_if(items_, [box](const RefPtr<Layout>& item) { return item->parent() != box; });
  const bool horizontal = direction() == Direction::Horizontal;
  const Size view = viewSize();
  float length = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Size s = items_[i]->boundingBox().size;
    length += (horizontal ? s.width : s.height) + (i > 0 ? margin_ : 0);
  }
  const Size size =
      horizontal ? Size{std::max(view.width, length), view.height} : Size{view.width, std::max(view.height, length)};
  // How far the container's top stands above the view's top: a column keeps it when it grows.
  const float aboveTop = contentOffset().y + box->contentSize().height - lastViewHeight_;
  box->setContentSize(size);
  lastViewHeight_ = view.height;
  float cursor = horizontal ? 0 : size.height;
  for (const RefPtr<Layout>& item : items_) {
    const Size s = item->boundingBox().size;
    if (horizontal) {
      placeBox(item.get(), {cursor, (size.height - s.height) / 2});
      cursor += s.width + margin_;
    } else {
      cursor -= s.height;
      placeBox(item.get(), {(size.width - s.width) / 2, cursor});
      cursor -= margin_;
    }
  }
  if (!horizontal) placeBox(box, {contentOffset().x, view.height + aboveTop - size.height});
  fillItemsInView();
}

// Items within half a view of the view are filled too, and get ready to show, so that the frame
// that scrolls one in only draws it.
void ListView::fillItemsInView() {
  Node* box = container();
  if (!box) return;
  const Size view = viewSize();
  const float aheadX = direction() == Direction::Vertical ? 0 : view.width / 2;
  const float aheadY = direction() == Direction::Horizontal ? 0 : view.height / 2;
  const AffineTransform toBox = box->nodeToParentTransform().inverted();
  const Rect inView = toBox.applyToRect({0, 0, view.width, view.height});
  const Rect nearView = toBox.applyToRect({-aheadX, -aheadY, view.width + 2 * aheadX, view.height + 2 * aheadY});
  for (const RefPtr<Layout>& item : items_) {
    auto* lazy = dynamic_cast<LazyLayout*>(item.get());
    if (!lazy || lazy->isBuilt() || !lazy->isVisible()) continue;
    const Rect bounds = lazy->boundingBox();
    if (!isClippingEnabled() || bounds.overlaps(inView)) {
      lazy->build();
    } else if (bounds.overlaps(nearView)) {
      lazy->build();
      lazy->prepareToShow();
    }
  }
}

void ListView::jumpToItem(int index, Vec2 viewPoint, Vec2 itemAnchor) {
  Layout* target = item(index);
  if (!target) return;
  prepareContainer();
  const Rect box = target->boundingBox();
  const Vec2 point{box.minX() + box.size.width * itemAnchor.x, box.minY() + box.size.height * itemAnchor.y};
  const Size view = viewSize();
  Vec2 offset = contentOffset();
  if (direction() == Direction::Horizontal) {
    offset.x = view.width * viewPoint.x - point.x;
  } else {
    offset.y = view.height * viewPoint.y - point.y;
  }
  setContentOffset(offset);
}

int ListView::itemAt(Vec2 point) const {
  Node* box = container();
  if (!box) return -1;
  const Size view = viewSize();
  const Vec2 inView = convertToNodeSpace(point);
  if (inView.x < 0 || inView.y < 0 || inView.x > view.width || inView.y > view.height) return -1;
  const Vec2 local = box->convertToNodeSpace(point);
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->isVisible() && items_[i]->boundingBox().containsPoint(local)) return static_cast<int>(i);
  return -1;
}

void ListView::gestureBegan(Touch* touch) {
  const int index = itemAt(touch->location);
  if (index < 0) return;
  selected_ = index;
  fireSelectionEvent(EventType::SelectionStart);
}

void ListView::gestureEnded(Touch* touch, bool tapped) {
  if (!tapped) return;
  const int index = itemAt(touch->location);
  if (index < 0) return;
  selected_ = index;
  fireSelectionEvent(EventType::SelectionEnd);
}

void ListView::fireSelectionEvent(EventType type) {
  if (!selectionCallback_) return;
  SelectionCallback callback = selectionCallback_;
  callback(this, type);
}

}  // namespace engine::ui
