#pragma once

#include "engine/scene/Scene.h"

// The first scene of the game at a 0-based game-list index, opened where that game was left;
// null for an index outside the list or a game this build does not have.
engine::RefPtr<engine::Scene> createGameScene(int index);
