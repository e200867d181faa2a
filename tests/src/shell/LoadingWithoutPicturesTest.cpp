/*
 * Starts the app on an empty asset directory and checks that the loading screen still gives way to
 * the menu when its pictures are missing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppDelegate.h"
#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"

namespace {

TEST(LoadingWithoutPictures, EveryFailedLoadStillCountsAndTheMenuFollows) {
  const auto dir = std::filesystem::temp_directory_path() / ("no-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "assets");
  {
    // Engine and driver end with this block, the driver first, so both are gone before their
    // directory is removed.
    engine::EngineOptions options;
    options.assetRoots = {(dir / "assets").string()};
    options.dataDir = (dir / "data").string();
    engine::Engine engine(options);
    app_native_init(nullptr);
    engine::Application::current()->applicationDidFinishLaunching();
    engine::Driver driver(engine);
    EXPECT_TRUE(driver.waitScene("MenuSence", 5));
    EXPECT_TRUE(engine.events().contains("missing picture gate10.png"));
    EXPECT_FALSE(engine.director().hasEnded());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
