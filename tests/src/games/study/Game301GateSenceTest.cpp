/*
 * Checks the chooser of the character study game: a strip of 98 numbered cards that opens at a
 * given card, leads to that card's study page and goes back to the game list. Most tests show the
 * chooser through open() and then read its strip or use the driver; the last one builds it through
 * createGameScene, to see which card the stored progress selects.
 */
#include <string>

#include "engine/audio/Audio.h"
#include "engine/nodes/Label.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "games/study/Game301GateSence.h"
#include "games/study/GameSence301.h"
#include "shell/GameLaunch.h"
#include "shell/GateSence.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

class ChooserTest : public StudyFixture {
 protected:
  Game301GateSence* open(int itemNo) { return show<Game301GateSence>(Game301GateSence::createScene(itemNo)); }

  // Where the middle of card `number` lies in the window.
  static engine::Vec2 cardCentre(Game301GateSence* chooser, int number) {
    // Card numbers start at 1 and strip items at 0. The conversion to window space takes in how
    // far the strip is scrolled.
    engine::ui::Layout* card = chooser->strip()->item(number - 1);
    const engine::Size size = card->contentSize();
    return card->convertToWorldSpace({size.width / 2, size.height / 2});
  }
};

TEST_F(ChooserTest, HoldsTheNinetyEightNumberedCardsInOrder) {
  Game301GateSence* chooser = open(1);
  ASSERT_EQ(chooser->strip()->items().size(), 98u);
  for (int number : {1, 37, 98}) {
    engine::ui::Layout* card = chooser->strip()->item(number - 1);
    std::string label, picture, frame;
    for (const auto& child : card->children()) {
      if (auto* l = dynamic_cast<engine::Label*>(child.get())) label = l->string();
    }
    EXPECT_EQ(label, std::to_string(number));
    EXPECT_NE(spriteShowing(card, "game301_" + std::to_string(number) + "_pic.png"), nullptr);
    EXPECT_NE(spriteShowing(card, "game301_" + std::to_string(number) + "_anim1.png"), nullptr);
  }
}

TEST_F(ChooserTest, OpensWithTheGivenCardCentredAsFarAsTheStripAllows) {
  // Card 50 can sit at 400, the middle of the 800 wide window. Cards 1 and 98 can't: the strip
  // stops at its largest offset for the first and its smallest for the last, leaving them left and
  // right of the middle.
  Game301GateSence* chooser = open(50);
  EXPECT_NEAR(cardCentre(chooser, 50).x, 400, 1);
  chooser = open(1);
  EXPECT_EQ(chooser->strip()->contentOffset().x, chooser->strip()->maxContentOffset().x);
  EXPECT_LT(cardCentre(chooser, 1).x, 400);
  chooser = open(98);
  EXPECT_EQ(chooser->strip()->contentOffset().x, chooser->strip()->minContentOffset().x);
  EXPECT_GT(cardCentre(chooser, 98).x, 400);
}

TEST_F(ChooserTest, ChoosingACardOpensItsStudyPageWithoutAutoplay) {
  // Set to true beforehand, so that the false found later must come from choosing the card.
  GameSence301::isAutoPlay = true;
  Game301GateSence* chooser = open(37);
  eng->events().takeNew();
  // The driver taps in percentages, so window units are divided by 8: a card centred at 400 is
  // tapped at 50.
  driver->tap({cardCentre(chooser, 37).x / 8, 40});
  ASSERT_TRUE(driver->waitScene("GameSence301", 2));
  EXPECT_EQ(GameSence301::id, 37);
  EXPECT_FALSE(GameSence301::isAutoPlay);
  EXPECT_EQ(eng->events().takeNew().front(), "sound effect ef_btn.mp3");
}

TEST_F(ChooserTest, StopsMusicThatIsStillPlaying) {
  sound("game301_5.mp3", 3);
  eng->audio().playMusic("game301_5.mp3", false);
  eng->events().takeNew();
  open(5);
  EXPECT_FALSE(eng->audio().isMusicPlaying());
  EXPECT_EQ(eng->events().takeNew().front(), "sound music-stop");
}

TEST_F(ChooserTest, TheWayBackLeadsToTheGameListAtItsSavedEntry) {
  eng->settings().setInt("savedItemNo", 9);
  for (bool useKey : {false, true}) {
    open(3);
    goBack(useKey);
    ASSERT_TRUE(driver->waitScene("GateSence", 2)) << useKey;
    EXPECT_EQ(GateSence::itemNo, 9);
    EXPECT_TRUE(GateSence::changeBgMusic);
  }
}

TEST_F(ChooserTest, TheGameListOpensTheChooserAtTheLastCharacterStudied) {
  const struct {
    int stored;  // 0: nothing stored yet
    int itemNo;
  } cases[] = {{0, 1}, {12, 12}};
  // The case with nothing stored has to come first, because the 12 written by the other one would
  // stay in the settings.
  for (const auto& c : cases) {
    if (c.stored) eng->settings().setInt("itemId_game301", c.stored);
    engine::RefPtr<engine::Scene> scene = createGameScene(8);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Game301GateSence::itemNo, c.itemNo);
    ASSERT_FALSE(scene->children().empty());
    EXPECT_NE(dynamic_cast<Game301GateSence*>(scene->children().front().get()), nullptr);
  }
}

}  // namespace
}  // namespace study_test
