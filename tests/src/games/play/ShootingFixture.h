#pragma once

#include "engine/nodes/Sprite.h"
#include "games/play/Game660GameSence.h"
#include "tests/src/games/PackScreenFixture.h"

namespace shooting_test {

// The shooting game with a random source the test controls: every draw gives `draw`, so each
// target is of type draw % (types) + 1, rises as fast as its level allows and starts in one column.
class ShootingFixture : public pack_test::PackScreenFixture {
 protected:
  Game660GameSence* open(int level) {
    Game660GameSence* game = show<Game660GameSence>(Game660GameSence::createScene(level));
    EXPECT_NE(game, nullptr);
    if (game) game->setRandomSource([this] { return draw; });
    return game;
  }

  // Past the 40 ticks of the intro, to the first tick of play.
  void passIntro(Game660GameSence* game) {
    driver->advance(4.0);
    for (int i = 0; i < 10 && game->getTickCount() == 0; ++i) driver->frame();
  }

  // Runs until a new target rises, and returns it. A new one is still below the bottom edge: an
  // older one that a purge brings to the front of the list has risen far above it.
  engine::Sprite* nextTarget(Game660GameSence* game) {
    const auto& targets = game->getTargetList();
    const engine::Sprite* before = targets.empty() ? nullptr : targets.front();
    for (int i = 0; i < 2000 && !game->getIsFinished(); ++i) {
      driver->frame();
      if (targets.empty() || targets.front() == before) continue;
      engine::Sprite* front = targets.front();
      if (front->isVisible() && front->numberOfRunningActions() > 0 && front->position().y < 0) return front;
    }
    ADD_FAILURE() << "no target rose";
    return nullptr;
  }

  // Stops the target where the waiting missile is, so the next tick's hit test takes it.
  void hit(Game660GameSence* game, engine::Sprite* target) {
    for (int i = 0; i < 20 && !game->getMissileReady(); ++i) driver->frame();
    target->stopAllActions();
    target->setPosition(game->getMissile()->position());
    for (int i = 0; i < 8 && target->isVisible(); ++i) driver->frame();
    EXPECT_FALSE(target->isVisible()) << "the target was not hit";
  }

  // Stops a target out of the missile's way, to be hit later.
  static void park(engine::Sprite* target) {
    target->stopAllActions();
    target->setPosition(700, 420);
  }

  int draw = 0;
};

}  // namespace shooting_test
