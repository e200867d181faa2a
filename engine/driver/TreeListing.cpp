/*
 * Writes a node tree as text by a depth-first walk, a parent's line before those of its children.
 * Everything goes into one string stream, and a null root gives an empty string.
 */
#include "engine/driver/TreeListing.h"

#include <cmath>
#include <sstream>

#include "engine/nodes/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
long px(float v) {
  return std::lround(v);
}

void listDetail(const Node* node, std::ostringstream& out) {
  if (const auto* label = dynamic_cast<const Label*>(node)) {
    const Color3B c = label->color();
    out << " colour=" << int(c.r) << ',' << int(c.g) << ',' << int(c.b);
  }
  if (const auto* widget = dynamic_cast<const ui::Widget*>(node))
    out << " enabled=" << (widget->isEnabled() ? "true" : "false");
}

void listNode(Node* node, int depth, bool detail, std::ostringstream& out) {
  // A node's position is relative to its parent, so the parent does the conversion; the root has
  // none and its position is used as it is.
  const Vec2 pos = node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
  const Size size = node->contentSize();
  const Rect box = node->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << node->kind() << " tag=" << node->tag()
      << " z=" << node->localZOrder() << " visible=" << (node->isVisible() ? "true" : "false") << " pos=" << px(pos.x)
      << ',' << px(pos.y) << " box=" << px(box.minX()) << ',' << px(box.minY()) << ',' << px(box.size.width) << ','
      << px(box.size.height);
  const std::string extra = node->describe();
  // The test avoids a trailing blank on nodes with nothing to add.
  if (!extra.empty()) out << ' ' << extra;
  if (detail) listDetail(node, out);
  out << '\n';
  for (Node* child : node->sortedChildren()) listNode(child, depth + 1, detail, out);
}

}  // namespace

std::string listTree(Node* root, bool detail) {
  std::ostringstream out;
  if (root) listNode(root, 0, detail, out);
  return out.str();
}

}  // namespace engine
