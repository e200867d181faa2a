#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One finger. Locations are in the scene's coordinates (y up); locationInView keeps the
// window's own (top-left origin) coordinates it arrived in.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
  Vec2 locationInView;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Key codes as the app sees them; the device back key is 6.
namespace keys {
inline constexpr int Back = 6;
}

}  // namespace engine
