// The one leak-checker setting of the games' test program (every game's tests link into it):
// fontconfig builds its configuration once and keeps it for the life of the process, which the
// checker would report at exit in every test that sets a label.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
