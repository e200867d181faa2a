#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/GameUtil.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/colour/BalloonLevelSence.h"
#include "tests/src/games/study/StudyFixture.h"

namespace balloon_test {

// A headless engine with the balloon levels' pictures and texts. A level opened with open() does
// not tick by itself: a test calls tick() for each 0.1 s tick, so it can tell exactly which
// tick does what; frames still deliver touches and run actions (the pop's hide and callback).
class BalloonFixture : public study_test::StudyFixture {
 protected:
  void SetUp() override {
    extraTexts = {{"game582_areYouReady", "ready"}};
    for (int c = 1; c <= 6; ++c) extraTexts["game582_color" + std::to_string(c)] = "colour" + std::to_string(c);
    StudyFixture::SetUp();
    for (int q = 1; q <= 16; ++q) sound("game582_ask" + std::to_string(q) + ".mp3", 2.0);
    for (const char* clip : {"game582_start.mp3", "game582_gamewin.mp3", "game582_gamefail.mp3", "game582_boon.mp3",
                             "game582_bad.mp3", "ef_gamebtn.mp3", "bgmusic_game582_gate.mp3"})
      sound(clip, 0.3);
    for (int c = 1; c <= 7; ++c) picture("game582_ballon" + std::to_string(c) + ".png", 130, 145);
    for (int f = 1; f <= 6; ++f) picture("game582_death" + std::to_string(f) + ".png", 120, 120);
    picture("game582_gamebg.png", 800, 480);
    picture("resultbg.png", 800, 480);
    picture("game582_gamewin.png", 500, 200);
    picture("game582_gamefail.png", 500, 200);
    picture("game582_playagain.png", 260, 100);
    GameUtil::isEffectOpen = true;
  }

  void TearDown() override {
    GameUtil::isEffectOpen = true;
    StudyFixture::TearDown();
  }

  template <class T>
  T* open(int levelNo) {
    T* level = show<T>(T::createScene(levelNo));
    if (level) level->unscheduleUpdate();
    return level;
  }

  // The start tap, on a spot where no balloon lies.
  void start() { touch({50, 97}); }

  void tick(BalloonLevelSence* level, int n = 1) {
    for (int i = 0; i < n; ++i) level->update(0.1f);
  }

  // One touch (down and up) delivered and its frame run.
  void touch(engine::Vec2 percent) {
    driver->tap(percent);
    driver->frame();
  }
  void touch(const engine::Node* node) { touch(driver->percentOf(node)); }

  // Several touches on the node before one frame delivers them all.
  void touchesInOneFrame(const engine::Node* node, int n) {
    const engine::Vec2 at = driver->percentOf(node);
    for (int i = 0; i < n; ++i) {
      driver->press(at);
      driver->release(at);
    }
    driver->frame();
    driver->frame();
  }

  std::string timeText(const BalloonLevelSence* level) const { return level->time()->string(); }
  bool timeIsRed(const BalloonLevelSence* level) const {
    return level->time()->color() == engine::Color3B{244, 39, 68};
  }

  // How often a line was logged since the test began.
  int countEvent(const std::string& line) const {
    const std::vector<std::string> all = eng->events().all();
    return static_cast<int>(std::count(all.begin(), all.end(), line));
  }

  static int countPictures(engine::Node* node, const std::string& picture) {
    int n = 0;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->pictureName() == picture) ++n;
    for (const auto& child : node->children()) n += countPictures(child.get(), picture);
    return n;
  }
  int overlays(engine::Node* level) const { return countPictures(level, "resultbg.png"); }

  static bool won(engine::Node* level) { return countPictures(level, "game582_gamewin.png") > 0; }
  static bool failed(engine::Node* level) { return countPictures(level, "game582_gamefail.png") > 0; }
};

}  // namespace balloon_test
