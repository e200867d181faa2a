/*
 * Prepares the test environment for the puzzle and the picking game and offers the helpers their
 * tests share. The constructor fills in texts, SetUp adds pictures and sounds on top of what the
 * study fixture has set up, and TearDown restores the global sound switch. Tests then act through
 * touches and read back the event log or the scene shown next.
 */
#pragma once

#include <string>

#include "common/GameUtil.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "tests/src/games/study/StudyFixture.h"

namespace play_test {

// The study fixture with the pictures, sounds and texts of the puzzle and the picking game.
class PlayFixture : public study_test::StudyFixture {
 protected:
  // Runs before any SetUp, so the texts are in place when the base fixture starts. Each value is
  // its key with "Q:" in front, which lets a test tell from a text which key it came from.
  PlayFixture() {
    for (const char* key : {"game661_ask1", "game661_ask2", "game661_ask3", "game661_ask4_1", "game661_ask4_2",
                            "game661_ask5", "game661_ask6_1", "game661_ask6_2"})
      extraTexts[key] = std::string("Q:") + key;
  }

  // The base part runs first, and the pictures and clips below are added to it. The sound switch
  // is set here as well, so a test starts with the sound on whatever ran before it.
  void SetUp() override {
    StudyFixture::SetUp();
    GameUtil::isSoundOpen = true;
    // The chooser's six pages of eight pictures need 48. The side of 280 is what the drag tests
    // calculate with: cells of 140 for four pieces and 93.3 for nine.
    for (int i = 1; i <= 48; ++i) {
      picture("game405_obj_" + std::to_string(i) + ".png", 280, 280);
      picture("game405_objbg_" + std::to_string(i) + ".png", 280, 280);
    }
    // Sizes matter to tests that tap or measure. The full backgrounds are 800 x 480, like the
    // window the drag tests assume.
    const std::pair<const char*, engine::Size> sized[] = {
        {"game405_gatebg.png", {800, 480}},
        {"game405_gamebg.png", {800, 480}},
        {"game405_gate_dialogbg.png", {500, 400}},
        {"game405_gate_btn1.png", {260, 60}},
        {"game405_gate_btn3.png", {260, 60}},
        {"game405_gate_btn4.png", {260, 60}},
        {"game405_game_btn_prev.png", {80, 80}},
        {"game405_game_btn_next.png", {80, 80}},
        {"resultbg.png", {800, 480}},
        {"ball.png", {20, 20}},
        {"ball_selected2.png", {20, 20}},
        {"bigboom_1.png", {200, 200}},
        {"bigboom_2.png", {200, 200}},
        {"bigboom_3.png", {200, 200}},
        {"game661_gatebg.png", {800, 480}},
        {"game661_gamebg.png", {800, 480}},
        {"game661_prompt.png", {500, 80}},
        {"gamebaby_btn_prev4.png", {80, 80}},
        {"gamebaby_btn_next4.png", {80, 80}},
    };
    for (const auto& [name, size] : sized) picture(name, static_cast<int>(size.width), static_cast<int>(size.height));
    for (int i = 1; i <= 6; ++i) picture("game661_button" + std::to_string(i) + ".png", 220, 160);
    for (int i = 1; i <= 10; ++i) {
      picture("game661_obj" + std::to_string(i) + ".png", 80, 80);
      sound("game661_obj" + std::to_string(i) + ".mp3", 0.3);
    }
    // The clips differ by number alone, so tests count them by the common prefix, whichever of
    // them was played.
    for (int i = 1; i <= 8; ++i) sound("game661_right" + std::to_string(i) + ".mp3", 0.3);
    for (int i = 1; i <= 4; ++i) sound("game661_wrong" + std::to_string(i) + ".mp3", 0.3);
    for (const char* clip :
         {"game661_ask1.mp3", "game661_ask2.mp3", "game661_ask3.mp3", "game661_ask4_1.mp3", "game661_ask4_2.mp3",
          "game661_ask5.mp3", "game661_ask6_1.mp3", "game661_ask6_2.mp3", "game661_gate_bgmusic.mp3",
          "game405_right.mp3", "game405_finish.mp3", "game405_nizhenbang.mp3", "bgmusic_game405.mp3",
          "bgmusic_game405_gate.mp3", "ef_wrong.mp3"})
      sound(clip, 0.3);
  }

  // The switch is a static that outlives the test, and some tests turn it off. It is put back
  // before the base fixture is taken down.
  void TearDown() override {
    GameUtil::isSoundOpen = true;
    StudyFixture::TearDown();
  }

  // A touch at a point of the window (pixels, origin bottom-left), for calling handlers directly.
  static engine::Touch touchAt(engine::Vec2 at) {
    // All three points start out equal, so the touch has not moved yet. A caller simulates a drag
    // by changing location and passing the same touch on.
    engine::Touch touch;
    touch.location = at;
    touch.startLocation = at;
    touch.previousLocation = at;
    return touch;
  }

  // The lines the event log gained since the last call.
  std::vector<std::string> newEvents() { return eng->events().takeNew(); }

  // Counts the lines that begin with the prefix. Searching backwards from position 0 can match
  // nowhere but at the start, so "sound effect game661_right" counts game661_right3.mp3 but not a
  // line with that text further in.
  static int countOf(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  // The scene the director shows next (a pending replacement included).
  engine::Scene* shownScene() const { return eng->director().currentScene(); }
};

}  // namespace play_test
