#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/DemoPack.h"

namespace pack_test {

// A headless engine on the demo asset pack (the art decides the hit boxes of these games), with a
// writable directory of its own, showing one screen at a time without the shell around it.
class PackScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!demoAssetPackBuilt()) GTEST_SKIP() << "no demo asset pack built";
    dataDir = emptyTestDataDir("tintaroo-pack-");
    startEngine();
  }

  // A new engine on the same data directory, as after the app was closed and opened again.
  void restart() {
    driver.reset();
    eng.reset();
    startEngine();
  }

  void startEngine() {
    GameUtil::isSoundOpen = true;
    engine::EngineOptions options;
    options.assetRoots = {demoAssetPack()};
    options.dataDir = dataDir.string();
    eng = std::make_unique<engine::Engine>(options);
    eng->setRenderer(engine::SdlRenderer::createHeadless(options.windowSize, engine::SdlRenderer::Headless::Software));
    eng->director().setAnimationInterval(0.025);
    eng->texts().load("strings.plist");
    driver = std::make_unique<engine::Driver>(*eng);
  }

  void TearDown() override {
    GameUtil::isSoundOpen = true;
    driver.reset();
    eng.reset();
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }

  // Runs the scene and returns its screen layer.
  template <class T>
  T* show(const engine::RefPtr<engine::Scene>& scene) {
    eng->director().replaceScene(scene);
    driver->frame();
    return running<T>();
  }

  // The screen the user is on as T (the incoming one of a transition), or null.
  template <class T>
  T* running() const {
    engine::Scene* scene = eng->director().currentScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<T*>(scene->children().front().get());
  }

  void tapNode(const engine::Node* node) { driver->tapNode(node); }
  bool sawEvent(const std::string& line) const { return eng->events().contains(line); }
  engine::SettingsStore& settings() { return eng->settings(); }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::Driver> driver;
};

}  // namespace pack_test
