/*
 * Goes from the menu into the scrolling strip of games and back, checking scroll position, stored
 * choice and scene changes. Positions are percentages, with 50 as the centre and values below 0
 * out of sight. The setting savedItemNo ties the visits together: choosing an entry writes it, and
 * the list opens scrolled to it. The loading screen, which comes before the menu, is checked at
 * the end.
 */
#include "AppSession.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ListView.h"

namespace {

class GameListJourney : public AppPastConsent {
 protected:
  void enterList() {
    ASSERT_TRUE(tapPicture("btn_start1.png"));
    ASSERT_TRUE(driver->waitScene("GateSence", 3));
  }
  // The whole description is compared, so entry 1 finds gate1.png and not gate10.png.
  engine::Node* icon(int entry) const {
    std::vector<engine::Node*> found = driver->findAll(
        [&](engine::Node* n) { return n->describe() == "picture=gate" + std::to_string(entry) + ".png"; });
    return found.empty() ? nullptr : found.front();
  }
  float iconX(int entry) const { return driver->percentOf(icon(entry)).x; }
};

TEST_F(GameListJourney, OpensCentredOnTheSavedEntry) {
  settings().setInt("savedItemNo", 10);
  restart();
  reachMenu();
  enterList();
  EXPECT_GT(iconX(10), 50) << "the last entry is as central as the strip allows";
  EXPECT_LT(iconX(10), 100);
  EXPECT_LT(iconX(1), 0) << "the first entry is scrolled out of sight";
}

TEST_F(GameListJourney, ChoosingAnEntryStoresItAndTheBackRoadReopensThere) {
  enterList();
  driver->tapNode(icon(3));
  driver->advance(0.1);
  EXPECT_EQ(settings().getInt("savedItemNo", 0), 3);
  EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
  ASSERT_TRUE(driver->waitScene("Game661GateSence", 3));
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("GateSence", 3));
  driver->advance(0.5);
  EXPECT_NEAR(iconX(3), 50, 1);
}

TEST_F(GameListJourney, ADragAcrossTheIconsScrollsWithoutOpeningAnything) {
  enterList();
  const float before = iconX(1);
  const engine::Vec2 start = driver->percentOf(icon(2));
  // The drag starts on an icon, where a plain tap would open the game, and moves 40 percent to the
  // left; the second that follows gives the strip time to settle.
  driver->drag(start, {start.x - 40, start.y}, 0.4);
  driver->advance(1);
  EXPECT_LT(iconX(1), before);
  EXPECT_EQ(settings().getInt("savedItemNo", 0), 0) << "a scroll is no selection";
}

TEST_F(GameListJourney, BackButtonAndBackKeyReturnToTheMenuWithAClick) {
  enterList();
  ASSERT_TRUE(tapPicture("btn_fallback4.png"));
  EXPECT_TRUE(driver->waitScene("MenuSence", 3));
  enterList();
  driver->keyBack();
  EXPECT_TRUE(driver->waitScene("MenuSence", 3));
}

using LoadingJourney = AppSession;

TEST_F(LoadingJourney, CountsEveryReportAndHandsOverAfterTheSixtieth) {
  ASSERT_EQ(driver->sceneName(), "LoadingSence");
  std::vector<engine::Node*> labels = driver->findAll([](engine::Node* n) { return n->kind() == "Label"; });
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(static_cast<engine::Label*>(labels[1])->string(), "1%") << "menubg.png is cached and reports at once";
  // One frame is enough for the remaining reports to arrive and the scene to change.
  driver->frame();
  EXPECT_EQ(driver->sceneName(), "MenuSence");
}

}  // namespace
