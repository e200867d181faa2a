/*
 * The last release deletes the object, and its destructor nulls the cell WeakRefs share.
 */
#include "engine/base/Ref.h"

namespace engine {

Ref::~Ref() {
  if (life_) *life_ = nullptr;
}

void Ref::release() {
  if (--count_ == 0) delete this;
}

const std::shared_ptr<Ref*>& Ref::lifeCell() {
  if (!life_) life_ = std::make_shared<Ref*>(this);
  return life_;
}

}  // namespace engine
