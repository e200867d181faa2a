/*
 * Maps a game-list index to a scene, passing on a page or item from the settings, a page worked
 * out from stored progress, or a fixed 1. The settings reads fall back to 1, so a player with
 * nothing saved starts at the beginning. An index outside 0 to 9 gives null, which callers have to
 * check.
 */
#include "shell/GameLaunch.h"

#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "games/colour/Game582GateSence.h"
#include "games/colour/GameSence306.h"
#include "games/play/Game405GateSence.h"
#include "games/play/Game659GameSence.h"
#include "games/play/Game660GameSence.h"
#include "games/play/Game660GateSence.h"
#include "games/play/Game661GateSence.h"
#include "games/study/Game301GateSence.h"
#include "games/study/Game404GateSence.h"
#include "games/study/Game51GateSence.h"
#include "games/study/Game622GameSence.h"

using namespace engine;

// The ten entries of the game list, in list order, each opened with the position it saved.
RefPtr<Scene> createGameScene(int index) {
  SettingsStore& settings = current().settings();
  switch (index) {
    case 0:
      return Game659GameSence::createScene(1);
    case 1: {
      const int f = Game660GameSence::storedFinishedLevel();
      // Finished levels are grouped in threes: f = 0 gives 1, and f = 4 gives 4 / 3 + 1 = 2. At f
      // = 3 the division would give 2, so that case is sent to 1.
      return Game660GateSence::createScene(f == 3 ? 1 : f / 3 + 1, true);
    }
    case 2:
      return Game661GateSence::createScene(settings.getInt("pageNo_game661", 1), true);
    case 3:
      return Game622GameSence::createScene(settings.getInt("itemId_game622", 1), false);
    case 4:
      return GameSence306::createScene(1);
    case 5:
      return Game582GateSence::createScene(settings.getInt("pageNo_game582", 1), true);
    case 6:
      return Game405GateSence::createScene(settings.getInt("pageNo_game405", 1), true);
    case 7:
      return Game404GateSence::createScene(1);
    case 8:
      return Game301GateSence::createScene(settings.getInt("itemId_game301", 1));
    case 9:
      return Game51GateSence::createScene(settings.getInt("itemId_game51", 1));
    default:
      return nullptr;
  }
}
