/*
 * One-step actions whose whole effect sits in update(), which ignores its progress argument, so
 * every call repeats the effect.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<Hide> Hide::create() {
  return RefPtr<Hide>(new Hide());
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

RefPtr<Action> Hide::clone() const {
  return create();
}

RefPtr<Show> Show::create() {
  return RefPtr<Show>(new Show());
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

RefPtr<Action> Show::clone() const {
  return create();
}

RefPtr<CallFunc> CallFunc::create(std::function<void()> callback) {
  return RefPtr<CallFunc>(new CallFunc(std::move(callback)));
}

void CallFunc::update(float) {
  // Calling an empty std::function would throw, so an empty callback does nothing.
  if (callback_) callback_();
}

RefPtr<Action> CallFunc::clone() const {
  // The copy gets its own std::function; state captured by value is copied, state captured by
  // reference stays shared.
  return create(callback_);
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> callback) {
  return RefPtr<CallFuncN>(new CallFuncN(std::move(callback)));
}

void CallFuncN::update(float) {
  if (callback_ && target_) callback_(target_);
}

RefPtr<Action> CallFuncN::clone() const {
  return create(callback_);
}

RefPtr<RemoveSelf> RemoveSelf::create() {
  return RefPtr<RemoveSelf>(new RemoveSelf());
}

void RemoveSelf::update(float) {
  if (!target_) return;
  // Removal may drop the parent's reference, so this one keeps the node alive until
  // removeFromParent() has returned.
  RefPtr<Node> keep(target_);
  keep->removeFromParent();
}

RefPtr<Action> RemoveSelf::clone() const {
  return create();
}

}  // namespace engine
