/*
 * Covers what happens once a puzzle is complete, and the ways to leave it: the arrows and the back
 * key. Tests put pieces home through the touch handlers and mostly drive the finish by calling
 * update themselves, since it comes on the third tick after the last piece is placed. One test
 * keeps the puzzle's own tick running to check that leaving stops a finish already under way.
 * Static values of the puzzle class show which picture and piece count the next screen was opened
 * with.
 */
#include <string>

#include "common/GameUtil.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game405GateSence.h"
#include "games/play/GameSence405.h"
#include "tests/src/games/play/PlayFixture.h"

using engine::Sprite;
using engine::Touch;
using engine::Vec2;

namespace {

class PuzzleFinish : public play_test::PlayFixture {
 protected:
  // Switches the puzzle's own tick off, so time advanced for animations does not count towards the
  // finish. Lines logged while opening stay in the log, and tests that count sounds read them away
  // first.
  GameSence405* open(int id, int pieces, bool music = true) {
    GameSence405* puzzle = show<GameSence405>(GameSence405::createScene(id, pieces, music));
    puzzle->unscheduleUpdate();
    return puzzle;
  }

  // Drops piece k on the exact centre of its target, well inside the snap distance. The piece must
  // be loose, and no loose piece of a lower number may lie on the same spot.
  static void putHome(GameSence405* puzzle, int k) {
    Touch touch = touchAt(puzzle->pieceSprite(k)->position());
    puzzle->onTouchBegan(&touch);
    touch.location = puzzle->targetOf(k);
    puzzle->onTouchMoved(&touch);
    puzzle->onTouchEnded(&touch);
  }

  // The whole picture shown at the finish: a sprite of the picture's full size.
  static Sprite* wholePicture(GameSence405* puzzle, int id) {
    // The pieces use the same picture name, so the width decides: 280 for the whole picture
    // against 140 or 93.3 for a piece. Children that are no sprites are skipped, and null means
    // the picture is not there yet.
    for (const auto& child : puzzle->children()) {
      auto* sprite = dynamic_cast<Sprite*>(child.get());
      if (sprite && sprite->pictureName() == "game405_obj_" + std::to_string(id) + ".png" &&
          sprite->textureRect().size.width == 280)
        return sprite;
    }
    return nullptr;
  }
};

TEST_F(PuzzleFinish, EveryPieceHomeBurstsPraisesAndTheWholePictureGlidesToTheMiddleOnce) {
  for (const auto& [pieces, sound] : {std::pair{4, true}, std::pair{9, true}, std::pair{9, false}}) {
    SCOPED_TRACE(testing::Message() << pieces << " pieces, sound " << sound);
    GameUtil::isSoundOpen = sound;
    GameSence405* puzzle = open(7, pieces);
    for (int k = 1; k < pieces; ++k) putHome(puzzle, k);
    // Five ticks are more than the three a complete puzzle needs, so ticks spent while a piece is
    // loose must not count.
    for (int i = 0; i < 5; ++i) puzzle->update(0.5f);
    EXPECT_EQ(spriteShowing(puzzle, "bigboom_1.png"), nullptr) << "one piece is still loose";
    putHome(puzzle, pieces);
    // Lets the last piece finish its glide. Its placing sound is then read away, so the later
    // counts cover the finish alone.
    driver->advance(1.05);
    newEvents();

    puzzle->update(0.5f);
    puzzle->update(0.5f);
    EXPECT_EQ(spriteShowing(puzzle, "bigboom_1.png"), nullptr) << "the finish waits for the third tick";
    puzzle->update(0.5f);
    for (int k = 1; k <= pieces; ++k) EXPECT_FALSE(puzzle->pieceSprite(k)->isVisible());
    ASSERT_NE(spriteShowing(puzzle, "bigboom_1.png"), nullptr);
    driver->advance(0.5);
    Sprite* whole = wholePicture(puzzle, 7);
    ASSERT_NE(whole, nullptr);
    // Half a second has passed and the picture may already be on its way, hence the wide tolerance
    // around the outline's centre at x = 200.
    EXPECT_NEAR(whole->position().x, 200, 40) << "the picture starts where the outline was";
    driver->advance(1.9);
    EXPECT_NEAR(whole->position().x, 400, 0.01f);
    EXPECT_NEAR(whole->position().y, 192, 0.01f);
    EXPECT_GT(whole->numberOfRunningActions(), 0u) << "the picture pulses";
    // Further ticks on a finished puzzle must not start the finish again; the counts below would
    // then be 2.
    for (int i = 0; i < 10; ++i) puzzle->update(0.5f);

    const std::vector<std::string> events = newEvents();
    EXPECT_EQ(countOf(events, "sound effect game405_finish.mp3"), sound ? 1 : 0);
    EXPECT_EQ(countOf(events, "sound effect game405_nizhenbang.mp3"), sound ? 1 : 0);
    // The short prefix takes in every sound line, effects and music alike, so nothing beyond the
    // two expected clips may have been played.
    EXPECT_EQ(countOf(events, "sound "), sound ? 2 : 0);
  }
}

TEST_F(PuzzleFinish, LeavingBeforeTheFinishCancelsIt) {
  // Opened without the helper, because here the puzzle's own tick has to run.
  GameSence405* puzzle = show<GameSence405>(GameSence405::createScene(9, 4, true));
  for (int k = 1; k <= 4; ++k) putHome(puzzle, k);
  // The third winning tick, 1.5 s after, would fall within the 1.0 s transition.
  driver->advance(0.8);
  newEvents();
  driver->keyBack();
  // Goes to 2.3 s after the last piece was placed, past the moment at which the finish would have
  // come.
  driver->advance(1.5);
  EXPECT_EQ(countOf(newEvents(), "sound effect game405_finish.mp3"), 0);
  EXPECT_NE(running<Game405GateSence>(), nullptr);
}

TEST_F(PuzzleFinish, ArrowsWrapOverThePicturesAndKeepThePieceCountAndTheMusic) {
  const struct {
    int from;
    Vec2 arrow;
    int to;
  } cases[] = {{1, {40, 48}, 48}, {48, {760, 48}, 1}, {20, {760, 48}, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // Nine pieces, because four is what any other count falls back to and would not show whether
    // the count was handed on.
    GameSence405* puzzle = open(c.from, 9);
    newEvents();
    Touch touch = touchAt(c.arrow);
    // The arrow acts on the press itself, so no release is sent.
    puzzle->onTouchBegan(&touch);
    EXPECT_EQ(GameSence405::id, c.to);
    EXPECT_EQ(GameSence405::suiPianNum, 9);
    const std::vector<std::string> events = newEvents();
    EXPECT_EQ(countOf(events, "sound effect ef_btn.mp3"), 1);
    EXPECT_EQ(countOf(events, "sound music"), 0) << "the music goes on";
    auto* next = running<GameSence405>();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, puzzle);
    // A ninth piece proves that the new scene was really built with nine, beyond what the static
    // says.
    EXPECT_NE(next->pieceSprite(9), nullptr);
  }
}

TEST_F(PuzzleFinish, TheWayBackOpensTheChooserAtThePicturesPageWithItsMusic) {
  // The page is (id - 1) / 8 + 1. Picture 17 is the first on page 3, while 8 and 48 are the last
  // on pages 1 and 6.
  for (const auto& [id, page] : {std::pair{17, 3}, std::pair{8, 1}, std::pair{48, 6}}) {
    open(id, 4);
    newEvents();
    driver->keyBack();
    auto* chooser = running<Game405GateSence>();
    ASSERT_NE(chooser, nullptr) << id;
    EXPECT_EQ(eng->settings().getInt("pageNo_game405", 0), page) << id;
    EXPECT_TRUE(sawEvent("sound music bgmusic_game405_gate.mp3 loop"));
    // Lets the transition to the chooser end before the next puzzle opens.
    driver->advance(1.1);
  }
}

TEST_F(PuzzleFinish, AnyCountButNineBuildsTheFourPiecePuzzle) {
  for (int count : {16, 0, -3}) {
    GameSence405* puzzle = open(3, count);
    EXPECT_EQ(GameSence405::suiPianNum, 4);
    // Piece 4 exists and piece 5 does not, so exactly four were built whatever count was asked
    // for.
    EXPECT_NE(puzzle->pieceSprite(4), nullptr);
    EXPECT_EQ(puzzle->pieceSprite(5), nullptr);
  }
}

}  // namespace
