// Read by LeakSanitizer in the sanitizer runs: what libraries below the engine allocate once and
// keep until the process ends is no leak of ours. fontconfig keeps its parsed configuration for
// the life of the process; the test JVM is never destroyed (a process can create only one).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libjvm.so\n"
         "leak:libjava.so\n";
}
