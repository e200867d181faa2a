#pragma once

#include "engine/scene/Scene.h"

// How one screen hands over to the next.
enum class SenceTransition {
  None,
  Fade,
  FadeDown,
  FadeTopRight,
  FlipX,
  FlipY,
  SlideInLeft,
  SlideInRight,
  MoveInLeft,
  MoveInRight,
  SplitColumns,
  PageTurnForward,
  PageTurnBackward,
  RotateZoom,
  JumpZoom,
};

// Replaces the running scene with `scene` through the transition (1.0 s unless given).
void replaceSence(const engine::RefPtr<engine::Scene>& scene, SenceTransition transition = SenceTransition::Fade,
                  float duration = 1.0f);
