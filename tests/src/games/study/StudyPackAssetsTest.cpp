#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "games/study/Game622GameSence.h"
#include "games/study/Game622RecordSence.h"
#include "games/study/Game622WriteSence.h"
#include "games/study/GameSence404.h"
#include "games/study/GameSence404Record.h"
#include "games/study/GameSence404Table.h"
#include "games/study/GameSence404Write.h"
#include "games/study/GameSence51.h"
#include "games/study/WordCharacters.h"
#include "store/SqliteManager.h"

namespace {

// The handwriting and record screens of the pinyin and word-card games, every group and item of
// them (the word cards' are reached by no road of the app, so no tour visits them): built here on
// the demo pack, they must find every asset and text.
class StudyPackAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string pack = std::string(TINTAROO_BINARY_DIR) + "/assets/pack";
    if (!std::filesystem::exists(pack + "/strings.plist")) GTEST_SKIP() << "the demo asset pack is not built";
    char pattern[] = "/tmp/tintaroo-study-pack-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dataDir = pattern;
    engine::EngineOptions options;
    options.assetRoots = {pack};
    options.dataDir = dataDir;
    eng = std::make_unique<engine::Engine>(options);
    // Software drawing: exact pixels, and no GL driver state for the leak checker to report.
    eng->setRenderer(engine::SdlRenderer::createHeadless(options.windowSize, engine::SdlRenderer::Headless::Software));
    eng->texts().load("strings.plist");
    // The loading screen leaves this one in the texture cache.
    eng->textures().preload("btn_fallback.png");
    driver = std::make_unique<engine::Driver>(*eng);
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    store.createTable_font_game404();
    store.createTable_font_game622();
    store.closeDataBase();
  }

  void TearDown() override {
    driver.reset();
    eng.reset();
    std::error_code ec;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
  }

  void visit(const engine::RefPtr<engine::Scene>& scene) {
    eng->director().replaceScene(scene);
    driver->advance(0.5);
  }

  std::vector<std::string> missing() const {
    std::vector<std::string> out;
    for (const std::string& line : eng->events().all())
      if (line.rfind("missing ", 0) == 0) out.push_back(line);
    return out;
  }

  std::string dataDir;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::Driver> driver;
};

TEST_F(StudyPackAssetsTest, ThePinyinHandwritingAndItsRecordsFindEveryAsset) {
  SqliteManager store;
  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  for (int group = 1; group <= 3; ++group) store.insertTable_font_game404(group, 1, "t", "");
  store.closeDataBase();
  for (int group = 1; group <= 3; ++group) visit(GameSence404Write::createScene(group, 1));
  visit(GameSence404Record::createScene(1, 1));
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(StudyPackAssetsTest, TheWordCardHandwritingAndItsRecordsFindEveryAsset) {
  SqliteManager store;
  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  for (int item = 1; item <= 10; ++item) {
    const int count = wordCharacterCount(eng->texts().text("game622_objcn_" + std::to_string(item)));
    EXPECT_GT(count, 0) << item;
    for (int index = 1; index <= count; ++index) {
      visit(Game622WriteSence::createScene(item, index));
      store.insertTable_font_game622(item, index, "t", "");
    }
  }
  store.closeDataBase();
  visit(Game622RecordSence::createScene(1));
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

// The tour visits a few of these, this all of them.
TEST_F(StudyPackAssetsTest, EveryWordCardPinyinItemAndPoemFindsItsAssetsAndTexts) {
  for (int card = 1; card <= Game622GameSence::cardCount; ++card) visit(Game622GameSence::createScene(card, false));
  for (int group = 1; group <= 3; ++group) {
    visit(GameSence404Table::createScene(group));
    for (int item = 1; item <= GameSence404::itemCountOf(group); ++item)
      visit(GameSence404::createScene(group, item, false));
  }
  for (int poem = 1; poem <= 45; ++poem) visit(GameSence51::createScene(poem));
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

}  // namespace
