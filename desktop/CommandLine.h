#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

// The desktop program's arguments:
//   tintaroo [--headless] [--size WxH] [--assets DIR] [--data-dir DIR] [--config FILE]
//            [--epoch SECONDS] [--no-host] [--early-renderer] [--script FILE|-]
struct CommandLine {
  bool headless = false;
  engine::Size size{800, 480};
  std::string assets;
  std::string dataDir;
  std::string config;
  double epoch = 1700000000;
  bool noHost = false;
  // Headless: the script draws from its start, so the renderer starts with the app.
  bool earlyRenderer = false;
  std::string script;  // "" none, "-" standard input
};

// Parses argv; on a bad argument gives nothing and sets `error`.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);
const char* usageText();
