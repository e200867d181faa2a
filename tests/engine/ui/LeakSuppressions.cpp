// fontconfig builds its configuration once and keeps it for the life of the process; the leak
// checker would report that at exit in every test that sets a label.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
