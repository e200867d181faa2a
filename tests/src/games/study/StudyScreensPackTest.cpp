#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "games/study/Game622GameSence.h"
#include "games/study/GameSence404.h"
#include "games/study/GameSence404Table.h"
#include "games/study/GameSence51.h"

namespace {

// Every word card, every pinyin table and card, and every poem built on the demo pack: the tour
// visits a few of them, this all of them, and none may miss a picture, a sound or a text.
class StudyScreensPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string pack = std::string(TINTAROO_BINARY_DIR) + "/assets/pack";
    if (!std::filesystem::exists(pack + "/strings.plist")) GTEST_SKIP() << "the demo asset pack is not built";
    char pattern[] = "/tmp/tintaroo-study-screens-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dataDir = pattern;
    engine::EngineOptions options;
    options.assetRoots = {pack};
    options.dataDir = dataDir;
    eng = std::make_unique<engine::Engine>(options);
    eng->setRenderer(engine::SdlRenderer::createHeadless(options.windowSize, engine::SdlRenderer::Headless::Software));
    eng->texts().load("strings.plist");
    // The loading screen leaves this one in the texture cache.
    eng->textures().load("btn_fallback.png");
    driver = std::make_unique<engine::Driver>(*eng);
  }

  void TearDown() override {
    driver.reset();
    eng.reset();
    std::error_code ec;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
  }

  // Shows the scene long enough for a clip to start.
  void visit(const engine::RefPtr<engine::Scene>& scene) {
    eng->director().replaceScene(scene);
    driver->advance(1.1);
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

TEST_F(StudyScreensPackTest, EveryCardItemAndPoemFindsItsAssetsAndTexts) {
  for (int card = 1; card <= Game622GameSence::cardCount; ++card) visit(Game622GameSence::createScene(card, false));
  for (int group = 1; group <= 3; ++group) {
    visit(GameSence404Table::createScene(group));
    for (int item = 1; item <= GameSence404::itemCountOf(group); ++item)
      visit(GameSence404::createScene(group, item, true));
  }
  for (int poem = 1; poem <= 45; ++poem) visit(GameSence51::createScene(poem));
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

}  // namespace
