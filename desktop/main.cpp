#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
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
  o.earlyRenderer = cl.earlyRenderer;
  if (!cl.config.empty()) {
    engine::AppConfig::Result loaded = o.config.loadFile(cl.config);
    if (!loaded) {
      std::cerr << "tintaroo: " << loaded.message << "\n";
      return std::nullopt;
    }
  }
  return o;
}

// A headless run ends on SIGTERM or SIGINT as on the end of its script: the command in progress
// stops at its next frame and everything is closed as usual, the settings store included.
volatile std::sig_atomic_t stopSignal = 0;
std::atomic<engine::Driver*> runningDriver{nullptr};
int nullInput = -1;

void onStopSignal(int signal) {
  stopSignal = signal;
  if (engine::Driver* driver = runningDriver.load()) driver->interrupt();
  // A script read from a pipe must not keep the program waiting for its next line.
  if (nullInput >= 0) dup2(nullInput, STDIN_FILENO);
}

// Installed before the engine starts SDL, which then leaves these signals to us.
void catchStopSignals() {
  nullInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action = {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read of the script in progress returns at once.
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// The script's stream, checked before anything starts; null (with a message) when it cannot be read.
std::istream* openScript(const std::string& script, std::ifstream& file) {
  if (script == "-") return &std::cin;
  std::error_code ec;
  if (std::filesystem::is_directory(script, ec)) {
    std::cerr << "tintaroo: --script names a folder: " << script << "\n";
    return nullptr;
  }
  file.open(script);
  if (!file) {
    std::cerr << "tintaroo: cannot read " << script << "\n";
    return nullptr;
  }
  return &file;
}

int runHeadless(engine::Engine& engine, std::istream& script) {
  engine::Driver driver(engine);
  runningDriver = &driver;
  if (stopSignal) driver.interrupt();
  engine::ScriptRunner runner(engine, driver, std::cout, std::cerr);
  const int code = runner.run(script);
  runningDriver = nullptr;
  return stopSignal ? 128 + stopSignal : code;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<CommandLine> cl = parseCommandLine(argc, argv, error);
  if (!cl) {
    std::cerr << "tintaroo: " << error << "\n" << usageText();
    return 2;
  }
  std::ifstream file;
  std::istream* script = nullptr;
  if (cl->headless) {
    if (cl->script.empty()) {
      std::cerr << "tintaroo: headless without --script: nothing to do (see --script FILE|-)\n";
      return 2;
    }
    if (!(script = openScript(cl->script, file))) return 2;
    catchStopSignals();
  }
  std::optional<engine::EngineOptions> options = engineOptions(*cl);
  if (!options) return 2;
  engine::Engine engine(*options);
  app_native_init(nullptr);
  engine::Application* app = engine::Application::current();
  if (!cl->headless && !openWindow(engine, "Tintaroo")) return 1;
  if (!app || !app->applicationDidFinishLaunching()) return 1;
  return script ? runHeadless(engine, *script) : runWindow(engine, "Tintaroo");
}
