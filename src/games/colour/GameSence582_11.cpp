/*
 * Runs two balloons through one level, one turn at a time. initLevelObjects gives each a random
 * wait, levelTick counts down and launches only the active one, levelTap pops it in flight, and
 * actionFinishCallback passes the turn to the other or wins. flightBudget is shared, so ticks used
 * by the first flight are gone for the second.
 */
#include "games/colour/GameSence582_11.h"

#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {

constexpr float kRowY[] = {50, 20};

}  // namespace

bool GameSence582_11::initLevelObjects() {
  activeBalloon = std::rand() % 2 + 1;
  flights[0].wait = std::rand() % 31 + 20;
  flights[1].wait = std::rand() % 31 + 20;
  for (int i = 0; i < 2; ++i) flights[static_cast<size_t>(i)].sprite = addBalloon(1, {10, kRowY[i]}, 0.7f, i + 1);
  return true;
}

void GameSence582_11::levelTick() {
  const int index = activeBalloon - 1;
  FlightBalloon& active = flights[static_cast<size_t>(index)];
  // The count runs on below zero, so testing for exactly 0 launches each balloon once.
  if (--active.wait == 0) {
    active.flying = true;
    active.sprite->runAction(MoveTo::create(1.5f, {winWidth * 0.9f, winHeight / 100 * kRowY[index]}));
  }
  if (active.flying && !active.popped) --flightBudget;
  if (flightBudget <= 0) gameFail();
  showTime(flightBudget, true);
}

// A balloon still waiting fails the level, the active one or not.
void GameSence582_11::levelTap(Vec2 point) {
  for (FlightBalloon& flight : flights) {
    if (!hits(flight.sprite, point, true)) continue;
    if (flight.popped) return;
    if (!flight.flying) {
      gameFail();
      return;
    }
    pop(flight.sprite);
    playEffect("game582_boon.mp3", false);
    flight.popped = true;
    return;
  }
}

void GameSence582_11::actionFinishCallback() {
  if (++popCount == 1) {
    activeBalloon = activeBalloon == 1 ? 2 : 1;
  } else {
    gameWin();
  }
}
