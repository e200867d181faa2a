// Saves handwriting on the character game's writing screen in an endless loop, on the demo asset
// pack, and reports each save whose success sound has played as one line on standard output (a
// pipe): "saved PATH". The parent kills this process at random moments and checks what the next
// start finds.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/input/Touch.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "games/study/GameSence301Write.h"
#include "store/SqliteManager.h"

namespace {

bool report(const std::string& line) {
  const std::string out = line + "\n";
  return ::write(STDOUT_FILENO, out.data(), out.size()) == static_cast<ssize_t>(out.size());
}

// A stroke across the middle of the board.
void stroke(HandwritingSence* screen) {
  engine::Touch touch;
  touch.location = {600.5f, 200.5f};
  touch.previousLocation = {640.5f, 210.5f};
  screen->onTouchesMoved({&touch});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  engine::EngineOptions options;
  options.assetRoots = {argv[1]};
  options.dataDir = argv[2];
  options.epoch = std::atof(argv[3]);
  engine::Engine eng(options);
  eng.setRenderer(engine::SdlRenderer::createHeadless(options.windowSize, engine::SdlRenderer::Headless::Software));
  eng.director().setAnimationInterval(0.025);
  eng.texts().load("strings.plist");
  engine::Driver driver(eng);
  {
    SqliteManager store;
    if (!store.openOrCreateSqliteDatebase()) return 3;
    store.createTable_font_game301();
    store.closeDataBase();
  }
  std::mt19937 rng(std::random_device{}());
  for (;;) {
    eng.director().replaceScene(GameSence301Write::createScene(3));
    driver.frame();
    auto* screen = dynamic_cast<GameSence301Write*>(eng.director().currentScene()->children().front().get());
    if (!screen) return 4;
    stroke(screen);
    if (!screen->saveButton()->isEnabled()) return 5;
    eng.events().takeNew();
    driver.tapNode(screen->saveButton());
    const std::vector<std::string> events = eng.events().takeNew();
    if (std::find(events.begin(), events.end(), "sound effect ef_right.mp3") == events.end()) return 6;
    if (!report("saved " + screen->savedPath())) return 7;
    // Now and then the saved picture's animation runs on, up to the record list.
    driver.advance(std::uniform_int_distribution<int>(0, 3)(rng) * 0.5);
  }
}
