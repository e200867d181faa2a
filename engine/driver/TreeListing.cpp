#include "engine/driver/TreeListing.h"

#include <cmath>
#include <sstream>

#include "engine/scene/Node.h"

namespace engine {

namespace {

long px(float v) {
  return std::lround(v);
}

void listNode(Node* node, int depth, std::ostringstream& out) {
  const Vec2 pos = node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
  const Size size = node->contentSize();
  const Rect box = node->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << node->kind() << " tag=" << node->tag()
      << " z=" << node->localZOrder() << " visible=" << (node->isVisible() ? "true" : "false") << " pos=" << px(pos.x)
      << ',' << px(pos.y) << " box=" << px(box.minX()) << ',' << px(box.minY()) << ',' << px(box.size.width) << ','
      << px(box.size.height);
  const std::string extra = node->describe();
  if (!extra.empty()) out << ' ' << extra;
  out << '\n';
  for (Node* child : node->sortedChildren()) listNode(child, depth + 1, out);
}

}  // namespace

std::string listTree(Node* root) {
  std::ostringstream out;
  if (root) listNode(root, 0, out);
  return out.str();
}

}  // namespace engine
