/*
 * Turns the program's arguments into a CommandLine, or into an error message and no result. One
 * left-to-right pass matches each argument against the known options; those that take a value
 * consume the next argument and hand it to the number, size or path helpers. Parsing stops at the
 * first bad argument, and a repeated option keeps its last value.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace {

// A finite decimal number between lo and hi; nan and inf never pass.
bool parseNumber(const std::string& text, double lo, double hi, double& out) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses trailing text such as "12px". On failure out is left untouched.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool parseSize(const std::string& text, engine::Size& out) {
  // Splits at the first x, so "800x480x2" fails on "480x2", and the floor test refuses "1.5x2".
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  constexpr double kLargest = 16384;
  double w = 0, h = 0;
  if (!parseNumber(text.substr(0, x), 1, kLargest, w) || !parseNumber(text.substr(x + 1), 1, kLargest, h)) return false;
  if (w != std::floor(w) || h != std::floor(h)) return false;
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

// From the Unix epoch to the last second of the year 9999, the range dates are written in.
constexpr double kLatestEpoch = 253402300799;

// A path a person typed is meant from the current folder, whatever the engine later joins it to.
bool absolutePath(std::string& path) {
  // An empty path fails, while "-" passes unchanged because --script accepts it in place of a
  // file.
  if (path.empty() || path == "-") return !path.empty();
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  if (ec) return false;
  path = full.lexically_normal().string();
  return true;
}

}  // namespace

const char* usageText() {
  return "usage: tintaroo [--headless] [--size WxH] [--assets DIR] [--data-dir DIR] [--config FILE]\n"
         "                [--epoch SECONDS] [--no-host] [--early-renderer] [--script FILE|-]\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Advancing i here makes the loop skip the value. The next argument is taken whatever it looks
    // like, even another option.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    auto path = [&](std::string& out) { return value(out) && absolutePath(out); };
    std::string v;
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--no-host") {
      cl.noHost = true;
    } else if (arg == "--early-renderer") {
      cl.earlyRenderer = true;
    } else if (arg == "--size") {
      if (!value(v) || !parseSize(v, cl.size))
        return error = "--size expects WxH, whole pixels from 1 to 16384", std::nullopt;
    } else if (arg == "--assets") {
      // The comma stores the message first, then returns the empty result.
      if (!path(cl.assets)) return error = "--assets expects a folder", std::nullopt;
    } else if (arg == "--data-dir") {
      if (!path(cl.dataDir)) return error = "--data-dir expects a folder", std::nullopt;
    } else if (arg == "--config") {
      if (!path(cl.config)) return error = "--config expects a file", std::nullopt;
    } else if (arg == "--epoch") {
      if (!value(v) || !parseNumber(v, 0, kLatestEpoch, cl.epoch))
        return error = "--epoch expects seconds from 0 to 253402300799", std::nullopt;
    } else if (arg == "--script") {
      if (!path(cl.script)) return error = "--script expects a file or -", std::nullopt;
    } else {
      error = "unknown argument " + arg;
      return std::nullopt;
    }
  }
  return cl;
}
