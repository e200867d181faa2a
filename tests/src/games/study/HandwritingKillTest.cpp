#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "store/SqliteManager.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/KillableChild.h"

namespace {

namespace fs = std::filesystem;

std::string assetPack() {
  return std::string(TINTAROO_BINARY_DIR) + "/assets/pack";
}

// What the next start finds: no temporary, a picture that decodes for every row, and a row for
// every save that sounded its success.
void expectNothingLost(const std::string& dataDir, const std::set<std::string>& promised) {
  engine::EngineOptions options;
  options.dataDir = dataDir;
  engine::Engine eng(options);
  for (const fs::directory_entry& entry : fs::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(entry.path().extension(), ".part") << "temporary left: " << name;
    if (entry.path().extension() != ".png") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const engine::Image image = engine::Image::decode(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(image.width(), 800) << "picture does not decode: " << name;
    EXPECT_EQ(image.height(), 480) << name;
  }
  SqliteManager store;
  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  const SqliteRows rows = store.searchData("select * from t_font_game301");
  store.closeDataBase();
  std::set<std::string> stored;
  for (const SqliteRow& row : rows) {
    EXPECT_TRUE(fs::is_regular_file(row.at("file_path"))) << "row " << row.at("id") << " lost its picture";
    stored.insert(row.at("file_path"));
  }
  for (const std::string& path : promised) EXPECT_EQ(stored.count(path), 1u) << "no row for " << path;
}

// Picture names from 2039 on, past the 32-bit seconds, and a later epoch for each run so that
// runs do not draw from the same names.
TEST(HandwritingKill, NoSaveWhoseSoundPlayedIsLostWhenTheProgramIsKilledAtAnyMoment) {
  if (!fs::exists(assetPack() + "/strings.plist")) GTEST_SKIP() << "no demo asset pack built";
  TempDir dir;
  const std::string dataDir = dir / "data";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::set<std::string> promised;
  constexpr int runs = 40;
  for (int run = 0; run < runs; ++run) {
    KillableChild saver({HANDWRITING_KILL_SAVER, assetPack(), dataDir, std::to_string(2200000000LL + run * 1000LL)});
    ASSERT_TRUE(saver.started());
    // Some savers die while still starting; the rest after a random number of saves, a random
    // moment into the next one.
    const int wanted = std::uniform_int_distribution<int>(-2, 6)(rng);
    if (wanted > 0) saver.readUntil(static_cast<size_t>(wanted));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    ASSERT_TRUE(saver.kill()) << "saver ended with code " << saver.exitCode();
    for (const std::string& line : saver.lines())
      if (line.rfind("saved ", 0) == 0) promised.insert(line.substr(6));
    // Every other run leaves the killed run's leftovers for the next saver's start.
    if (run % 2 == 1 || run == runs - 1) {
      expectNothingLost(dataDir, promised);
      if (HasFailure()) return;
    }
  }
  EXPECT_FALSE(promised.empty());
  EXPECT_EQ(promised.begin()->rfind(fs::canonical(dataDir).string() + "/image_22", 0), 0u) << *promised.begin();
}

}  // namespace
