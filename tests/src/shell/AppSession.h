#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "common/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/storage/SettingsStore.h"
#include "shell/MenuSence.h"
#include "tests/support/DemoPack.h"

// The whole app on the demo asset pack, headless, in a data directory of its own. A "restart"
// starts a new engine and app on the same directory, with the per-process state fresh again.
class AppSession : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!demoAssetPackBuilt()) GTEST_SKIP() << "no demo asset pack built";
    dataDir = emptyTestDataDir("tintaroo-shell-");
    start();
  }

  void TearDown() override {
    stop();
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }

  void start() {
    GameUtil::isSoundOpen = true;
    GameUtil::isFcmThreadStart = false;
    GameUtil::fcmMinute = 60;
    MenuSence::baseModeConfirmShowdCount = 0;
    engine::EngineOptions options;
    options.assetRoots = {demoAssetPack()};
    options.dataDir = dataDir.string();
    engine = std::make_unique<engine::Engine>(options);
    app_native_init(nullptr);
    engine::Application::current()->applicationDidFinishLaunching();
    driver = std::make_unique<engine::Driver>(*engine);
  }

  void stop() {
    driver.reset();
    engine.reset();
  }

  void restart() {
    stop();
    start();
  }

  // Runs until the menu shows, after the loading screen.
  void reachMenu() { ASSERT_TRUE(driver->waitScene("MenuSence", 10)) << driver->sceneName(); }

  bool tapPicture(const std::string& name) {
    engine::Node* node = driver->findPicture(name);
    if (!node) return false;
    driver->tapNode(node);
    driver->advance(0.1);
    return true;
  }

  bool sawEvent(const std::string& line) const { return engine->events().contains(line); }

  engine::SettingsStore& settings() { return engine->settings(); }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::Driver> driver;
};

// The app on a start after the consent was answered: the menu shows with nothing in front of it.
class AppPastConsent : public AppSession {
 protected:
  void SetUp() override {
    AppSession::SetUp();
    if (IsSkipped()) return;
    settings().setInt("appUseTime_new", 1);
    restart();
    reachMenu();
  }
};
