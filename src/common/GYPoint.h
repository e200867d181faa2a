#pragma once

// A point of the 800 x 480 design screen measured from its top-left corner.
class GYPoint {
 public:
  GYPoint(int x, int y) : x(x), y(y) {}
  int getGl_X() const { return x; }
  // The same point measured from the bottom edge, as the engine measures it.
  int getGl_Y() const { return 480 - y; }

  int x;
  int y;
};
