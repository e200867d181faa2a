#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;

// A node of the scene graph. Coordinates are y-up; a node's position is where its anchor point
// sits in its parent's space. Children draw in order of (z order, order of insertion).
class Node : public Ref {
 public:
  static RefPtr<Node> create();
  ~Node() override;

  // Tree. A parent owns its children; the pointers handed out are non-owning.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  void removeChild(Node* child);
  void removeAllChildren();
  // Detaches from the parent and stops the actions and ticks of the node and its subtree.
  void removeFromParent();
  Node* parent() const { return parent_; }
  const std::vector<RefPtr<Node>>& children() const { return children_; }
  // Children in drawing order.
  std::vector<Node*> sortedChildren();

  // Placement.
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition({x, y}); }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a);
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s);
  Size contentSize() const { return contentSize_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy);
  void setScaleX(float sx) { setScale(sx, scaleY_); }
  void setScaleY(float sy) { setScale(scaleX_, sy); }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees, clockwise on screen.
  void setRotation(float degrees);
  float rotation() const { return rotation_; }
  void setLocalZOrder(int z);
  int localZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  virtual void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // Visible itself and every ancestor too.
  bool isVisibleInTree() const;
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }

  // Transforms.
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The content rectangle under the node's own transform, in the parent's coordinates.
  Rect boundingBox() const;
  // Everything the node and its visible descendants cover, in its parent's coordinates: children
  // may reach past the node itself.
  Rect subtreeBounds() const;

  // Life in the running scene.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }

  // Ticks. schedule(interval) calls update(dt) every `interval` seconds (0: every frame).
  virtual void update(float dt);
  void schedule(float interval);
  void scheduleUpdate() { schedule(0); }
  void unscheduleUpdate();
  // A named callback at an interval, for nodes that need more than one tick.
  void schedule(const std::string& key, float interval, std::function<void(float)> callback);
  void unschedule(const std::string& key);
  void unscheduleAll();

  // Actions.
  Action* runAction(const RefPtr<Action>& action);
  void stopAllActions();
  void stopAction(Action* action);
  size_t numberOfRunningActions() const;

  // Drawing: visit() walks the subtree; draw() paints this node alone.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity);
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity);

  // Starts, off the main thread where it can, the work the subtree's first draw would otherwise
  // do (decoding its pictures, asking for its thumbnails), so that the frame that first shows it
  // only draws. Lists call it for items that are about to scroll into view.
  virtual void prepareToShow();

  // For the driver's tree listing.
  virtual std::string kind() const { return "Node"; }
  // "picture=NAME" or "text=\"...\"" where the node has one, else "".
  virtual std::string describe() const { return {}; }

 protected:
  Node();
  // Called around the children's drawing: clipping widgets push and pop their clip here.
  virtual void beforeChildren(Renderer&, const AffineTransform&) {}
  virtual void afterChildren(Renderer&) {}
  // Whether a child is worth visiting this frame; containers that know what is in view say no to
  // the rest, so their subtrees cost nothing.
  virtual bool wantsVisit(const Node& /*child*/) const { return true; }

 private:
  void sortIfNeeded();
  // Stops the actions and ticks of this node and of everything below it.
  void cleanup();
  Node* parent_ = nullptr;
  std::vector<RefPtr<Node>> children_;
  bool childrenDirty_ = false;
  uint64_t arrival_ = 0;
  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  int zOrder_ = 0;
  int tag_ = -1;
  bool visible_ = true;
  bool running_ = false;
  Color3B color_;
  uint8_t opacity_ = 255;
};

}  // namespace engine
