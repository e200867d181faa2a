/*
 * Builds the four side transitions and draws them all with one routine, which places both scenes
 * by a horizontal offset.
 */
#include "engine/transition/SlideTransitions.h"

#include "engine/transition/SceneCapture.h"

namespace engine {

namespace {
// Deduces the type from the pointer, so each create can wrap its new object without naming the
// class again.
template <class T>
RefPtr<T> make(T* t) {
  return RefPtr<T>(t);
}
}  // namespace

RefPtr<SlideInLeftTransition> SlideInLeftTransition::create(float d, const RefPtr<Scene>& s) {
  return s ? make(new SlideInLeftTransition(d, s)) : nullptr;
}
RefPtr<SlideInRightTransition> SlideInRightTransition::create(float d, const RefPtr<Scene>& s) {
  return s ? make(new SlideInRightTransition(d, s)) : nullptr;
}
RefPtr<MoveInLeftTransition> MoveInLeftTransition::create(float d, const RefPtr<Scene>& s) {
  return s ? make(new MoveInLeftTransition(d, s)) : nullptr;
}
RefPtr<MoveInRightTransition> MoveInRightTransition::create(float d, const RefPtr<Scene>& s) {
  return s ? make(new MoveInRightTransition(d, s)) : nullptr;
}

void SideTransition::drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) {
  const float w = contentSize().width;
  const float side = fromLeft_ ? -1.0f : 1.0f;
  const float incomingX = side * w * (1 - t);
  // Pushing keeps the screens one width apart. From the left with w = 320 and t = 0.25, incomingX
  // is -240 and outgoingX is 80.
  const float outgoingX = pushes_ ? incomingX - side * w : 0;
  drawScene(outgoing(), renderer, toWindow * translation(outgoingX, 0));
  // Drawn last, so that it covers an outgoing screen that stays in place.
  drawScene(incoming(), renderer, toWindow * translation(incomingX, 0));
}

}  // namespace engine
