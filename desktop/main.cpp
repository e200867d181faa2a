#include <cstdio>

int main() {
  std::puts("tintaroo: the desktop program lands with the headless driver");
  return 0;
}
