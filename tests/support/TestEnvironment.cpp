// Every test program starts with the same surroundings, whoever runs it: SDL reaches for no sound
// card and no display, and Mesa keeps its shader cache inside the build tree, not in the home.
#include <cstdlib>
#include <string>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    const std::string build = TINTAROO_BINARY_DIR;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DIR", (build + "/mesa-cache").c_str(), 0);
    setenv("XDG_CACHE_HOME", (build + "/xdg-cache").c_str(), 0);
  }
};

const TestEnvironment environment;

}  // namespace
