/*
 * Checks that an Engine builds its services from EngineOptions: texts come from the asset root,
 * settings are stored in the data directory, and the configured host is passed on. The first
 * engine is destroyed before a second one reads the saved setting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "tests/engine/platform/TempDir.h"

using namespace engine;

namespace {

TEST(EngineStorageServices, KeepSettingsInTheDataDirAndTextsFromTheAssets) {
  TempDir dir;
  std::filesystem::create_directories(dir / "assets");
  std::ofstream(dir / "assets/strings.plist")
      << "<plist version=\"1.0\"><dict><key>title</key><string>识字</string></dict></plist>";
  EngineOptions options;
  options.assetRoots = {dir / "assets"};
  options.dataDir = dir / "data";
  ASSERT_TRUE(options.config.set("web_host", "127.0.0.1:9"));
  {
    Engine engine(options);
    // Constructing the engine must not create the settings file.
    EXPECT_FALSE(std::filesystem::exists(dir / "data/settings.sqlite"));
    EXPECT_TRUE(engine.settings().setInt("savedItemNo", 3));
    EXPECT_TRUE(engine.texts().load("strings.plist"));
    EXPECT_EQ(engine.texts().text("title"), "识字");
    EXPECT_EQ(engine.config().webHost(), "127.0.0.1:9");
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "data/settings.sqlite"));
  Engine again(options);
  EXPECT_EQ(again.settings().getInt("savedItemNo", 1), 3);
}

}  // namespace
