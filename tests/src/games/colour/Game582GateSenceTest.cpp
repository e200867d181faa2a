/*
 * Drives the chooser for the sixteen levels of game 582, eight to a page, and checks which level
 * each icon stands for and which page opens. Tests build the chooser either directly or through
 * the game list's createGameScene, then tap, drag or press back through the driver. Results are
 * read from icon tags, the static curentPageNo, the pageNo_game582 setting and the log of sound
 * events. That log, the settings and the statics outlive a single chooser, so the order of steps
 * inside a test matters.
 */
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "games/colour/BalloonGridLevels.h"
#include "games/colour/Game582GateSence.h"
#include "shell/GameLaunch.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class Game582GateSenceTest : public BalloonFixture {
 protected:
  void SetUp() override {
    BalloonFixture::SetUp();
    // The names run from 1 to 16 without a page part, because level n uses the same picture number
    // whichever page shows it.
    for (int n = 1; n <= 16; ++n) picture("game582_gate" + std::to_string(n) + ".png", 180, 150);
    for (const char* name : {"game582_gatebg.png", "ball.png", "ball_selected2.png"}) picture(name, 32, 32);
  }

  // The level's class is read from the kind of the scene's first child. A null or childless scene
  // gives an empty string, so a level that fails to open shows up as a failed comparison.
  static std::string levelName(const engine::RefPtr<engine::Scene>& scene) {
    if (!scene || scene->children().empty()) return {};
    return scene->children().front()->kind();
  }

  // Collects the text of every Label in the order the driver finds them. The caller compares the
  // whole list, so an extra label or a changed order fails as well as a wrong number.
  std::vector<std::string> numbersShown() const {
    std::vector<std::string> texts;
    for (engine::Node* node : driver->findAll([](engine::Node* n) { return n->kind() == "Label"; }))
      texts.push_back(static_cast<engine::Label*>(node)->string());
    return texts;
  }
};

TEST_F(Game582GateSenceTest, EachPageShowsItsEightNumberedLevels) {
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    auto* chooser = show<Game582GateSence>(Game582GateSence::createScene(page, true));
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->icons().size(), 8u);
    std::vector<std::string> expected;
    for (int slot = 1; slot <= 8; ++slot) {
      // Slot 3 of page 2 is level 8 * 1 + 3 = 11, while slot 3 of page 1 is level 3.
      const int n = 8 * (page - 1) + slot;
      EXPECT_EQ(chooser->icons()[static_cast<size_t>(slot - 1)]->tag(), n);
      EXPECT_EQ(chooser->icons()[static_cast<size_t>(slot - 1)]->pictureName(),
                "game582_gate" + std::to_string(n) + ".png");
      expected.push_back(std::to_string(n));
    }
    EXPECT_EQ(numbersShown(), expected);
    EXPECT_EQ(eng->settings().getInt("pageNo_game582", 0), page);
  }
}

// The class suffix does not follow the level number; the level keeps its number as its id.
TEST_F(Game582GateSenceTest, EveryLevelNumberOpensItsClass) {
  // Indexed by level number minus one: level 1 opens the class ending in _9, level 8 the one
  // ending in _16, level 9 the one without a suffix, and level 16 the one ending in _8.
  const char* classes[] = {"GameSence582_9",  "GameSence582_10", "GameSence582_11", "GameSence582_12",
                           "GameSence582_13", "GameSence582_14", "GameSence582_15", "GameSence582_16",
                           "GameSence582",    "GameSence582_2",  "GameSence582_3",  "GameSence582_4",
                           "GameSence582_5",  "GameSence582_6",  "GameSence582_7",  "GameSence582_8"};
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(levelName(Game582GateSence::levelScene(n)), classes[n - 1]) << n;
  EXPECT_EQ(Game582GateSence::levelScene(0), nullptr);
  EXPECT_EQ(Game582GateSence::levelScene(17), nullptr);
  // Called for its effect on the static id; the returned scene is dropped.
  Game582GateSence::levelScene(9);
  EXPECT_EQ(GameSence582::id, 9);
}

TEST_F(Game582GateSenceTest, IconOpensItsLevelThroughATap) {
  auto* chooser = show<Game582GateSence>(Game582GateSence::createScene(2, true));
  // Index 7 on page 2 is level 8 + 8 = 16.
  driver->tapNode(chooser->icons()[7]);
  EXPECT_TRUE(driver->waitScene("GameSence582_8", 3));
  EXPECT_EQ(GameSence582_8::id, 16);
}

TEST_F(Game582GateSenceTest, TheGameListOpensTheStoredPageAndAPageOutsideTheTwoOpensTheFirst) {
  struct Case {
    const char* name;
    std::function<void(engine::SettingsStore&)> store;
    int page;
  };
  // The cases share one settings store, and each opening writes the page back. The case with
  // nothing stored must therefore stay first, or it would find the page left by another case.
  const Case cases[] = {
      {"nothing stored", [](engine::SettingsStore&) {}, 1},
      {"page 2", [](engine::SettingsStore& s) { s.setInt("pageNo_game582", 2); }, 2},
      {"page 0", [](engine::SettingsStore& s) { s.setInt("pageNo_game582", 0); }, 1},
      {"page 3", [](engine::SettingsStore& s) { s.setInt("pageNo_game582", 3); }, 1},
      {"page -5", [](engine::SettingsStore& s) { s.setInt("pageNo_game582", -5); }, 1},
      {"a text", [](engine::SettingsStore& s) { s.setText("pageNo_game582", "two"); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.store(eng->settings());
    auto* chooser = show<Game582GateSence>(createGameScene(5));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(Game582GateSence::curentPageNo, c.page);
    EXPECT_EQ(eng->settings().getInt("pageNo_game582", 0), c.page);
    // The first icon's tag proves the page really was built: 1 on page 1, 9 on page 2.
    EXPECT_EQ(chooser->icons().front()->tag(), 8 * (c.page - 1) + 1);
    EXPECT_TRUE(sawEvent("sound music bgmusic_game582_gate.mp3 loop"));
  }
}

TEST_F(Game582GateSenceTest, BackKeyClicksOnceAndTapsClickWithTheSoundSwitchOff) {
  // The switch is a static shared by all tests, so it is put back at the end. The checks in
  // between are EXPECTs, which let the test run on to that line even when one fails.
  GameUtil::isSoundOpen = false;
  show<Game582GateSence>(Game582GateSence::createScene(1, true));
  EXPECT_FALSE(sawEvent("sound music bgmusic_game582_gate.mp3 loop"));
  driver->keyBack();
  driver->frame();
  EXPECT_EQ(countEvent("sound effect ef_btn.mp3"), 1);
  EXPECT_TRUE(driver->waitScene("GateSence", 3));
  GameUtil::isSoundOpen = true;
}

TEST_F(Game582GateSenceTest, PageTurnsKeepTheMusicAndWrap) {
  show<Game582GateSence>(Game582GateSence::createScene(1, true));
  // Drops the entry's own music line, so that the final loop looks only at what the page turns
  // logged.
  eng->events().takeNew();
  // A drag to the left asks for the next page, here from 1 to 2; the tap that follows goes forward
  // from the last page and so wraps to 1.
  driver->drag({60, 50}, {20, 50});
  driver->advance(1.5);
  EXPECT_EQ(Game582GateSence::curentPageNo, 2);
  driver->tap({93, 10});
  driver->advance(1.5);
  EXPECT_EQ(Game582GateSence::curentPageNo, 1);
  for (const std::string& line : eng->events().takeNew())
    EXPECT_EQ(line.find("sound music"), std::string::npos) << line;
}

}  // namespace
}  // namespace balloon_test
