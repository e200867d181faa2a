/*
 * Turns a SenceTransition into the matching engine transition around the next scene and hands the
 * result to the director, which replaces the running scene with it.
 */
#include "common/Navigation.h"

#include "engine/core/Engine.h"
#include "engine/transition/Transitions.h"

using namespace engine;

namespace {

RefPtr<Scene> through(SenceTransition kind, float d, const RefPtr<Scene>& s) {
  switch (kind) {
    case SenceTransition::None:
      // The bare scene goes to the director, so the duration has no effect here.
      return s;
    case SenceTransition::Fade:
      return FadeTransition::create(d, s);
    case SenceTransition::FadeDown:
      return FadeDownTransition::create(d, s);
    case SenceTransition::FadeTopRight:
      return FadeTopRightTransition::create(d, s);
    case SenceTransition::FlipX:
      return FlipXTransition::create(d, s);
    case SenceTransition::FlipY:
      return FlipYTransition::create(d, s);
    case SenceTransition::SlideInLeft:
      return SlideInLeftTransition::create(d, s);
    case SenceTransition::SlideInRight:
      return SlideInRightTransition::create(d, s);
    case SenceTransition::MoveInLeft:
      return MoveInLeftTransition::create(d, s);
    case SenceTransition::MoveInRight:
      return MoveInRightTransition::create(d, s);
    case SenceTransition::SplitColumns:
      return SplitColumnsTransition::create(d, s);
    case SenceTransition::PageTurnForward:
      // Both page turns use one class; the last argument tells backward (true) from forward
      // (false).
      return PageTurnTransition::create(d, s, false);
    case SenceTransition::PageTurnBackward:
      return PageTurnTransition::create(d, s, true);
    case SenceTransition::RotateZoom:
      return RotateZoomTransition::create(d, s);
    case SenceTransition::JumpZoom:
      return JumpZoomTransition::create(d, s);
  }
  // Reached only with a value outside the enumerators, such as a cast integer. As the switch has
  // no default, a compiler can warn when a new enumerator lacks its case.
  return s;
}

}  // namespace

void replaceSence(const RefPtr<Scene>& scene, SenceTransition transition, float duration) {
  // A null scene leaves the running one in place, and the test comes before through() so that no
  // transition is built around null.
  if (!scene) return;
  current().director().replaceScene(through(transition, duration, scene));
}
