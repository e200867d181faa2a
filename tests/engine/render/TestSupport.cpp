// Allocations that libraries below the engine make once and never free, kept out of the leak
// report of the sanitizer runs: fontconfig leaks while it parses its configuration files,
// whoever calls it first.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
