/*
 * Declares one base that does all the drawing and four classes that differ only in the two flags
 * they pass to it. Their constructors are protected, so outside code makes them through create,
 * which gives null for a null scene.
 */
#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

// The incoming screen comes in from one side. Sliding pushes the outgoing screen out the other
// side; moving brings it in over the outgoing screen, which stays.
class SideTransition : public TransitionScene {
 protected:
  SideTransition(float duration, const RefPtr<Scene>& scene, bool fromLeft, bool pushes)
      : TransitionScene(duration, scene), fromLeft_(fromLeft), pushes_(pushes) {}
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;

 private:
  // Chooses the sign of the starting offset: -1 width when true, +1 when false.
  bool fromLeft_;
  // When false the outgoing offset stays 0 throughout.
  bool pushes_;
};

class SlideInLeftTransition : public SideTransition {
 public:
  static RefPtr<SlideInLeftTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  // Incoming runs from -w to 0 while outgoing runs from 0 to w.
  SlideInLeftTransition(float d, const RefPtr<Scene>& s) : SideTransition(d, s, true, true) {}
};

class SlideInRightTransition : public SideTransition {
 public:
  static RefPtr<SlideInRightTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  // The mirror case: outgoing ends at -w.
  SlideInRightTransition(float d, const RefPtr<Scene>& s) : SideTransition(d, s, false, true) {}
};

class MoveInLeftTransition : public SideTransition {
 public:
  static RefPtr<MoveInLeftTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  MoveInLeftTransition(float d, const RefPtr<Scene>& s) : SideTransition(d, s, true, false) {}
};

class MoveInRightTransition : public SideTransition {
 public:
  static RefPtr<MoveInRightTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  // Incoming runs from w to 0 over a still screen.
  MoveInRightTransition(float d, const RefPtr<Scene>& s) : SideTransition(d, s, false, false) {}
};

}  // namespace engine
