#pragma once

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

// Hands the window over from the running scene to `incoming` over `duration` seconds. Both
// scenes keep running (ticks, actions) while it lasts; input is ignored. This base class is a
// plain timed hand-over that shows the outgoing scene for the first half and the incoming one for
// the second; the visual kinds override drawTransition().
class TransitionScene : public Scene {
 public:
  static RefPtr<TransitionScene> create(float duration, const RefPtr<Scene>& incoming);

  Scene* incoming() const { return incoming_.get(); }
  Scene* outgoing() const { return outgoing_.get(); }
  float duration() const { return duration_; }
  // 0 at the start, 1 at the end.
  float progress() const { return duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f; }
  bool finished() const { return elapsed_ >= duration_; }

  // Director side.
  void begin(const RefPtr<Scene>& outgoing);
  void advance(float dt) { elapsed_ += dt; }
  void onEnter() override;
  void onExit() override;
  void visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity) override;
  std::string kind() const override { return "TransitionScene"; }

 protected:
  TransitionScene(float duration, const RefPtr<Scene>& incoming);
  virtual void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t);
  void drawScene(Scene* scene, Renderer& renderer, const AffineTransform& toWindow);

 private:
  RefPtr<Scene> incoming_;
  RefPtr<Scene> outgoing_;
  float duration_;
  float elapsed_ = 0;
};

}  // namespace engine
