#include "shell/GameLaunch.h"

#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game405GateSence.h"
#include "games/play/Game661GateSence.h"
#include "games/study/Game301GateSence.h"
#include "games/study/Game404GateSence.h"
#include "games/study/Game51GateSence.h"
#include "games/study/Game622GameSence.h"

using namespace engine;

// Each game joins this table as it is built, opened with the position it saved.
RefPtr<Scene> createGameScene(int index) {
  SettingsStore& settings = current().settings();
  switch (index) {
    case 2:
      return Game661GateSence::createScene(settings.getInt("pageNo_game661", 1), true);
    case 3:
      return Game622GameSence::createScene(settings.getInt("itemId_game622", 1), false);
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
