#pragma once

// The numbers 1..count as a ring: the pages, cards, pictures, items and poems that wrap round.
inline int nextInCycle(int n, int count) {
  return n >= count ? 1 : n + 1;
}
inline int prevInCycle(int n, int count) {
  return n <= 1 ? count : n - 1;
}
