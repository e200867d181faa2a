#pragma once

#include <functional>

#include "engine/action/IntervalAction.h"

namespace engine {

class Hide : public InstantAction {
 public:
  static RefPtr<Hide> create();
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  Hide() = default;
};

class Show : public InstantAction {
 public:
  static RefPtr<Show> create();
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  Show() = default;
};

// Calls a function. It runs only while the node is alive and in the running scene.
class CallFunc : public InstantAction {
 public:
  static RefPtr<CallFunc> create(std::function<void()> callback);
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
  std::function<void()> callback_;
};

// Calls a function with the node that runs the action. The callback may remove that node or
// replace the scene: the node stays alive until the step is over.
class CallFuncN : public InstantAction {
 public:
  static RefPtr<CallFuncN> create(std::function<void(Node*)> callback);
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  explicit CallFuncN(std::function<void(Node*)> callback) : callback_(std::move(callback)) {}
  std::function<void(Node*)> callback_;
};

// Removes the node from its parent, stopping its actions and ticks; safe as the last step of a
// sequence run by that node.
class RemoveSelf : public InstantAction {
 public:
  static RefPtr<RemoveSelf> create();
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  RemoveSelf() = default;
};

}  // namespace engine
