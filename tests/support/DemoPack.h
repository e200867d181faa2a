#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The demo asset pack of this build, or another one named by TINTAROO_ASSET_PACK.
inline std::string demoAssetPack() {
  const char* other = std::getenv("TINTAROO_ASSET_PACK");
  return other && *other ? other : std::string(TINTAROO_BINARY_DIR) + "/assets/pack";
}

inline bool demoAssetPackBuilt() {
  return std::filesystem::exists(demoAssetPack() + "/strings.plist");
}

// An empty data directory of the running test's own, under the temporary folder.
inline std::filesystem::path emptyTestDataDir(const std::string& prefix) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (prefix + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  return dir;
}
