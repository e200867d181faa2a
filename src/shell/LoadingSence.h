#pragma once

#include "engine/scene/Scene.h"

// The first screen: preloads the pictures and hands over to the main menu.
class LoadingSence : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<LoadingSence> create();
  bool init() override;
  std::string kind() const override { return "LoadingSence"; }
};
