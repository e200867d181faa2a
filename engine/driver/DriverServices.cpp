/*
 * Carries out the driver's requests that are not input: saving screenshots, printing memory,
 * startup and settings lines, and writing settings. Results go to the given stream, and failures
 * come back as a return value with the reason in `why`.
 */
#include "engine/driver/DriverServices.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/render/StartupClock.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

bool saveScreenshot(Engine& engine, const std::string& path, std::string& why) {
  // A script names its screenshots from where it runs, not from the app's data directory.
  std::error_code ec;
  const std::string absolute = std::filesystem::absolute(path, ec).string();
  if (!ec && captureScreenshot(engine, absolute)) return true;
  why = "could not write the screenshot " + path;
  return false;
}

namespace {

// A "VmRSS:   1234 kB" line of /proc/self/status, in kB; 0 where there is none.
long statusKb(const std::string& field) {
  // Without such a file the stream fails to open, the loop never runs and the result is 0.
  std::ifstream status("/proc/self/status");
  std::string line;
  // Comparing the colon as well keeps out longer names with the same beginning. strtol skips the
  // blanks and stops before the unit.
  while (std::getline(status, line))
    if (line.compare(0, field.size() + 1, field + ":") == 0)
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return 0;
}

}  // namespace

void printMemory(Engine& engine, std::ostream& out) {
  out << "memory pictures=" << engine.textures().byteSize() << " rss-kb=" << statusKb("VmRSS")
      << " peak-rss-kb=" << statusKb("VmHWM") << '\n';
}

void printStartup(std::ostream& out) {
  // A negative time prints as "none"; 0.1234 s prints as 123.
  const double first = firstFrameSeconds();
  out << "startup first-frame-ms=";
  if (first < 0)
    out << "none";
  else
    out << std::lround(first * 1000);
  out << '\n';
}

bool printSettings(Engine& engine, std::ostream& out, std::string&) {
  // Listing counts as a first use, so it opens the settings store.
  for (const SettingsStore::Entry& e : engine.settings().entries()) out << e.key << '=' << e.value << '\n';
  return true;
}

// Returns 0 when written, 1 when the store refuses and 2 when the value does not fit its type.
// Type names other than "int" and "bool" store the value as text.
int writeSetting(Engine& engine, const std::string& key, const std::string& type, const std::string& value,
                 std::string& why) {
  SettingsStore& store = engine.settings();
  bool written = false;
  if (type == "int") {
    int number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Both checks are needed: "12x" parses as 12 but stops before the end, while an empty or too
    // large number sets the error code.
    if (ec != std::errc() || end != value.data() + value.size()) {
      why = "not an integer: " + value;
      return 2;
    }
    written = store.setInt(key, number);
  } else if (type == "bool") {
    if (value != "true" && value != "false") {
      why = "a bool is true or false";
      return 2;
    }
    written = store.setBool(key, value == "true");
  } else {
    written = store.setText(key, value);
  }
  if (!written) why = "the settings store did not take " + key;
  return written ? 0 : 1;
}

}  // namespace engine
