// Set-up shared by the picture test programs.
#include <cstdlib>

namespace {

// Mesa's shader cache stays in the build tree when a test program is run by hand, too.
const bool kShaderCacheInBuild = [] {
  setenv("MESA_SHADER_CACHE_DIR", TINTAROO_BINARY_DIR "/mesa-cache", 0);
  return true;
}();

}  // namespace

// Allocations that libraries below the engine make once and never free, kept out of the leak
// report of the sanitizer runs: fontconfig leaks while it parses its configuration files,
// whoever calls it first.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
