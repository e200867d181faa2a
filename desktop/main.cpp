#include <fstream>
#include <iostream>

#include "CommandLine.h"
#include "WindowLoop.h"
#include "app/AppDelegate.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/platform/AppConfig.h"

namespace {

std::optional<engine::EngineOptions> engineOptions(const CommandLine& cl) {
  engine::EngineOptions o;
  o.headless = cl.headless;
  o.windowSize = cl.size;
  o.epoch = cl.epoch;
  if (!cl.assets.empty()) o.assetRoots.push_back(cl.assets);
  o.dataDir = cl.dataDir;
  o.noHost = cl.noHost;
  if (!cl.config.empty()) {
    engine::AppConfig::Result loaded = o.config.loadFile(cl.config);
    if (!loaded) {
      std::cerr << "tintaroo: " << loaded.message << "\n";
      return std::nullopt;
    }
  }
  return o;
}

int runHeadless(engine::Engine& engine, const CommandLine& cl) {
  engine::Driver driver(engine);
  engine::ScriptRunner runner(engine, driver, std::cout, std::cerr);
  if (cl.script.empty()) {
    std::cerr << "tintaroo: headless without --script: nothing to do (see --script FILE|-)\n";
    return 2;
  }
  if (cl.script == "-") return runner.run(std::cin);
  std::ifstream file(cl.script);
  if (!file) {
    std::cerr << "tintaroo: cannot read " << cl.script << "\n";
    return 2;
  }
  return runner.run(file);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<CommandLine> cl = parseCommandLine(argc, argv, error);
  if (!cl) {
    std::cerr << "tintaroo: " << error << "\n" << usageText();
    return 2;
  }
  std::optional<engine::EngineOptions> options = engineOptions(*cl);
  if (!options) return 2;
  engine::Engine engine(*options);
  app_native_init(nullptr);
  engine::Application* app = engine::Application::current();
  if (!cl->headless && !openWindow(engine, "Tintaroo")) return 1;
  if (!app || !app->applicationDidFinishLaunching()) return 1;
  return cl->headless ? runHeadless(engine, *cl) : runWindow(engine, "Tintaroo");
}
