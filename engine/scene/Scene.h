#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director runs. Its content is the window.
class Scene : public Node {
 public:
  static RefPtr<Scene> create();
  std::string kind() const override { return "Scene"; }

 protected:
  Scene();
};

// A full-window container at the origin; every screen is one.
class Layer : public Node {
 public:
  static RefPtr<Layer> create();
  // Set-up run by create(); subclasses extend it and report false on failure.
  virtual bool init();
  std::string kind() const override { return "Layer"; }

 protected:
  Layer();
};

}  // namespace engine
