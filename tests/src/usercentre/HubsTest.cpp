/*
 * Follows the links between the menu, the hub and the screens behind it by tapping entries and
 * checking which scene or logged event results. Each step opens its starting screen afresh, so it
 * doesn't depend on where the last one ended.
 */
#include "UserCentreFixture.h"
#include "common/GameUtil.h"
#include "usercentre/Hubs.h"

namespace {

struct EntryCase {
  int tag;
  const char* opens;
};

TEST_F(UserCentreFixture, EveryEntryOfTheMyHubOpensItsScreenAndTheWayBackFlipsToTheMenu) {
  // Tag 5 is left out because it opens a web page and not a scene; the next test covers it.
  const EntryCase entries[] = {{1, "CommentSence"},
                               {2, "DelAccountSence"},
                               {3, "XinXiGengZhengSence"},
                               {4, "MyCollectInfoSence"},
                               {6, "CheHuiYszcSence"}};
  for (const EntryCase& e : entries) {
    SCOPED_TRACE(e.opens);
    open(MySence::createScene(), "MySence");
    tapButtonTagged(e.tag);
    EXPECT_TRUE(driver->waitScene(e.opens, 3)) << driver->sceneName();
  }
  open(MySence::createScene(), "MySence");
  driver->keyBack();
  EXPECT_TRUE(driver->waitScene("MenuSence", 3));
}

TEST_F(UserCentreFixture, TheKitListOpensInTheBrowserAndTheHubStays) {
  open(MySence::createScene(), "MySence");
  tapButtonTagged(5);
  // Gives a change of scene time to happen, so staying on the hub means something.
  driver->advance(1.5);
  EXPECT_EQ(driver->sceneName(), "MySence");
  const engine::AppConfig& config = engine->config();
  EXPECT_TRUE(sawEvent("url https://" + config.cloudHost() + "/html/sdk_collect/" + config.sdkListPage()));
}

TEST_F(UserCentreFixture, WithTheSoundOffTheEntriesAreSilentButTheWayBackClicks) {
  GameUtil::isSoundOpen = false;
  open(MySence::createScene(), "MySence");
  tapButtonTagged(4);
  // The whole list is compared, so a click sound would fail as an extra entry.
  EXPECT_EQ(newEvents(), std::vector<std::string>{"scene MyCollectInfoSence"});
  ASSERT_TRUE(driver->waitScene("MyCollectInfoSence", 3));
  open(XinXiGengZhengSence::createScene(), "XinXiGengZhengSence");
  driver->keyBack();
  driver->frame();
  // The sound is still off here, yet the back key logs its click.
  EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
  EXPECT_TRUE(driver->waitScene("MySence", 3));
}

TEST_F(UserCentreFixture, TheMenuOpensTheHubAndTheReportForm) {
  ASSERT_TRUE(tapPicture("my_menu_btn.png"));
  EXPECT_TRUE(driver->waitScene("MySence", 3));
  // The first tap left the menu, so it is opened again for the second button.
  open(MenuSence::createScene(), "MenuSence");
  ASSERT_TRUE(tapPicture("c_jubao_show_btn.png"));
  EXPECT_TRUE(driver->waitScene("JubaoSence", 3));
}

}  // namespace
