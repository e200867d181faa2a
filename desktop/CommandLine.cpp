#include "CommandLine.h"

#include <charconv>
#include <cstring>

namespace {

bool parseDouble(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool parseSize(const std::string& text, engine::Size& out) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  double w = 0, h = 0;
  if (!parseDouble(text.substr(0, x), w) || !parseDouble(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  out = {static_cast<float>(static_cast<int>(w)), static_cast<float>(static_cast<int>(h))};
  return true;
}

}  // namespace

const char* usageText() {
  return "usage: tintaroo [--headless] [--size WxH] [--assets DIR] [--data-dir DIR] [--config FILE]\n"
         "                [--epoch SECONDS] [--no-host] [--script FILE|-]\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--no-host") {
      cl.noHost = true;
    } else if (arg == "--size") {
      if (!value(v) || !parseSize(v, cl.size)) return error = "--size expects WxH", std::nullopt;
    } else if (arg == "--assets") {
      if (!value(cl.assets)) return error = "--assets expects a folder", std::nullopt;
    } else if (arg == "--data-dir") {
      if (!value(cl.dataDir)) return error = "--data-dir expects a folder", std::nullopt;
    } else if (arg == "--config") {
      if (!value(cl.config)) return error = "--config expects a file", std::nullopt;
    } else if (arg == "--epoch") {
      if (!value(v) || !parseDouble(v, cl.epoch)) return error = "--epoch expects seconds", std::nullopt;
    } else if (arg == "--script") {
      if (!value(cl.script)) return error = "--script expects a file or -", std::nullopt;
    } else {
      error = "unknown argument " + arg;
      return std::nullopt;
    }
  }
  return cl;
}
