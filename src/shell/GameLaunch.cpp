#include "shell/GameLaunch.h"

using namespace engine;

// Each game joins this table as it is built, opened with the position it saved.
RefPtr<Scene> createGameScene(int) { return nullptr; }
