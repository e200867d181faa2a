/*
 * Tests how puzzle pieces are laid out, picked up, dropped and snapped into place. The tests hand
 * touches straight to the puzzle's handlers in the order began, moved, ended or cancelled, with
 * points in window pixels. A press selects a piece, a move carries it, and the release decides
 * whether it is placed; the glide to the target takes time after that. The puzzle's own tick is
 * switched off, so a finish cannot get in the way.
 */
#include <set>
#include <tuple>
#include <utility>

#include "engine/nodes/Sprite.h"
#include "games/play/GameSence405.h"
#include "tests/src/games/play/PlayFixture.h"

using engine::Sprite;
using engine::Touch;
using engine::Vec2;

namespace {

class PuzzleDrag : public play_test::PlayFixture {
 protected:
  // The puzzle without its own tick, so that a test decides when the finish may come.
  GameSence405* open(int id, int pieces) {
    GameSence405* puzzle = show<GameSence405>(GameSence405::createScene(id, pieces, true));
    puzzle->unscheduleUpdate();
    // Drops the lines logged while opening, so later counts cover the test's own actions.
    newEvents();
    return puzzle;
  }

  // Picks piece k up where it lies, moves it to `to` and lets go.
  static void dragPiece(GameSence405* puzzle, int k, Vec2 to) {
    // The touch starts at the piece's centre, so the piece ends up exactly at the point it is
    // dragged to. Piece k has to be loose, with no button and no loose piece of a lower number on
    // that spot, or the press takes something else.
    Touch touch = touchAt(puzzle->pieceSprite(k)->position());
    puzzle->onTouchBegan(&touch);
    touch.location = to;
    puzzle->onTouchMoved(&touch);
    puzzle->onTouchEnded(&touch);
  }

  // Leaves the touch down: whatever was selected stays selected until the test releases it.
  static void press(GameSence405* puzzle, Vec2 at) {
    Touch touch = touchAt(at);
    puzzle->onTouchBegan(&touch);
  }
};

// On an 800 x 480 window the outline (280 x 280 at 25 %, 40 %) spans x 60..340 and y 52..332.
TEST_F(PuzzleDrag, TargetsAreTheOutlineCellsRowByRowAndPiecesStartOnShuffledSlots) {
  // Per case: the number of pieces, the target centres in piece order, and the start slots in no
  // order. For four pieces a cell is 140 wide, so the first target is (60 + 70, 332 - 70) = (130,
  // 262).
  const std::vector<std::tuple<int, std::vector<Vec2>, std::set<std::pair<float, float>>>> cases = {
      {4, {{130, 262}, {270, 262}, {130, 122}, {270, 122}}, {{450, 260}, {650, 260}, {450, 120}, {650, 120}}},
      {9,
       {{60 + 280.0f / 6, 332 - 280.0f / 6},
        {200, 332 - 280.0f / 6},
        {340 - 280.0f / 6, 332 - 280.0f / 6},
        {60 + 280.0f / 6, 192},
        {200, 192},
        {340 - 280.0f / 6, 192},
        {60 + 280.0f / 6, 52 + 280.0f / 6},
        {200, 52 + 280.0f / 6},
        {340 - 280.0f / 6, 52 + 280.0f / 6}},
       {{450, 290}, {550, 290}, {650, 290}, {450, 190}, {550, 190}, {650, 190}, {450, 90}, {550, 90}, {650, 90}}},
  };
  for (const auto& [pieces, targets, slots] : cases) {
    SCOPED_TRACE(pieces);
    GameSence405* puzzle = open(5, pieces);
    const int n = pieces == 9 ? 3 : 2;
    // A set drops duplicates, so two pieces on one slot would leave it a slot short and the
    // comparison below would fail.
    std::set<std::pair<float, float>> starts;
    for (int k = 1; k <= pieces; ++k) {
      EXPECT_NEAR(puzzle->targetOf(k).x, targets[k - 1].x, 0.01f) << "piece " << k;
      EXPECT_NEAR(puzzle->targetOf(k).y, targets[k - 1].y, 0.01f) << "piece " << k;
      Sprite* piece = puzzle->pieceSprite(k);
      ASSERT_NE(piece, nullptr);
      EXPECT_EQ(piece->tag(), k);
      EXPECT_EQ(piece->pictureName(), "game405_obj_5.png");
      const float cell = 280.0f / static_cast<float>(n);
      // Its own cell of the picture, counted from the picture's top-left.
      const engine::Rect& rect = piece->textureRect();
      // Piece 6 of nine has row 5 / 3 = 1 and column 5 % 3 = 2, so its cell starts at (186.7,
      // 93.3).
      const int row = (k - 1) / n;
      EXPECT_NEAR(rect.origin.x, static_cast<float>((k - 1) % n) * cell, 0.01f) << "piece " << k;
      // The picture's y runs down from the top while the window's runs up. The first row therefore
      // has cell y 0 but the highest targets.
      EXPECT_NEAR(rect.origin.y, static_cast<float>(row) * cell, 0.01f) << "piece " << k;
      EXPECT_NEAR(rect.size.width, cell, 0.01f);
      EXPECT_NEAR(rect.size.height, cell, 0.01f);
      starts.insert({piece->position().x, piece->position().y});
    }
    EXPECT_EQ(starts, slots) << "every start slot holds one piece";
    // Asking for a piece past the last gives null, which confirms that no extra piece was built.
    EXPECT_EQ(puzzle->pieceSprite(pieces + 1), nullptr);
  }
}

TEST_F(PuzzleDrag, APieceSnapsWithinTwentyPointsOfItsTargetOnBothAxes) {
  // The limit of 20 is inclusive and applies to each axis by itself: (-20, 20) snaps although it
  // is about 28 away in a straight line, while 20.5 on one axis is enough to miss.
  const struct {
    float dx, dy;
    bool snaps;
  } cases[] = {
      {20, 0, true}, {-20, 20, true}, {0, -20, true}, {20.5f, 0, false}, {0, 20.5f, false}, {-21, -21, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    GameSence405* puzzle = open(1, 4);
    const Vec2 target = puzzle->targetOf(2);
    const Vec2 drop{target.x + c.dx, target.y + c.dy};
    dragPiece(puzzle, 2, drop);
    // The piece counts as placed from the release on, before it has reached its target.
    EXPECT_EQ(puzzle->isPlaced(2), c.snaps);
    EXPECT_EQ(puzzle->selected(), nullptr);
    const std::vector<std::string> events = newEvents();
    EXPECT_EQ(countOf(events, "sound effect game405_right.mp3"), c.snaps ? 1 : 0);
    // Waits out the glide. A snapped piece must then lie on the target itself, a loose one where
    // it was dropped.
    driver->advance(1.05);
    const Vec2 at = puzzle->pieceSprite(2)->position();
    const Vec2 expected = c.snaps ? target : drop;
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.01f);
  }
}

TEST_F(PuzzleDrag, OnlyThePiecesOwnPlaceCounts) {
  GameSence405* puzzle = open(1, 4);
  // Dropped right on the centre of another piece's cell, so distance alone cannot be the reason
  // why it does not snap.
  dragPiece(puzzle, 1, puzzle->targetOf(2));
  EXPECT_FALSE(puzzle->isPlaced(1));
  EXPECT_FALSE(puzzle->isPlaced(2));
  EXPECT_EQ(puzzle->pieceSprite(1)->position(), puzzle->targetOf(2)) << "a loose piece stays where it was dropped";
}

TEST_F(PuzzleDrag, APressTakesTheLowestLoosePieceUnlessAButtonLiesThere) {
  GameSence405* puzzle = open(1, 4);
  // Piece 3 lies over piece 1 and is drawn above it.
  dragPiece(puzzle, 3, puzzle->pieceSprite(1)->position());
  // Pieces are tried by number and not by drawing order, so the covered piece 1 is picked instead
  // of piece 3 on top of it.
  press(puzzle, puzzle->pieceSprite(1)->position());
  ASSERT_NE(puzzle->selected(), nullptr);
  EXPECT_EQ(puzzle->selected()->tag(), 1);
  Touch release = touchAt(puzzle->pieceSprite(1)->position());
  // Ends the hold on piece 1, so the next press starts with nothing selected.
  puzzle->onTouchEnded(&release);

  // A placed piece, even while it glides in, is no longer taken.
  dragPiece(puzzle, 4, puzzle->targetOf(4));
  press(puzzle, puzzle->pieceSprite(4)->position());
  EXPECT_EQ(puzzle->selected(), nullptr);

  // A loose piece over the next-picture arrow (95 %, 10 %): the arrow acts.
  dragPiece(puzzle, 2, {760, 48});
  press(puzzle, {760, 48});
  EXPECT_EQ(puzzle->selected(), nullptr);
  // The id moves from 1 to 2, which shows that the press went to the arrow.
  EXPECT_EQ(GameSence405::id, 2);
}

TEST_F(PuzzleDrag, ACancelledDragLetsGoOfThePieceWhereItLies) {
  GameSence405* puzzle = open(1, 4);
  Touch touch = touchAt(puzzle->pieceSprite(1)->position());
  puzzle->onTouchBegan(&touch);
  // The piece is moved right onto its own target, where a normal release would place it. What is
  // left to tell the two apart is the cancel.
  touch.location = puzzle->targetOf(1);
  puzzle->onTouchMoved(&touch);
  puzzle->onTouchCancelled(&touch);
  EXPECT_EQ(puzzle->selected(), nullptr);
  EXPECT_FALSE(puzzle->isPlaced(1)) << "a cancelled drop does not snap, even on the piece's own place";
  EXPECT_EQ(puzzle->pieceSprite(1)->position(), puzzle->targetOf(1));

  // The next touch lands on empty table: no piece follows it.
  Touch other = touchAt({400, 420});
  puzzle->onTouchBegan(&other);
  other.location = {420, 440};
  // If the cancel had left piece 1 selected, this move would carry it off its target and the check
  // below would notice.
  puzzle->onTouchMoved(&other);
  puzzle->onTouchEnded(&other);
  EXPECT_EQ(puzzle->pieceSprite(1)->position(), puzzle->targetOf(1));
  EXPECT_FALSE(puzzle->isPlaced(1));
}

// On a larger window the snap distance grows with it: 1280 / 800 * 20 = 32 points across.
class PuzzleDragLarge : public PuzzleDrag {
 protected:
  engine::Size windowSize() const override { return {1280, 768}; }
};

TEST_F(PuzzleDragLarge, TheSnapDistanceScalesWithTheWindow) {
  // The drops lie half a point on either side of 32. With an unscaled limit of 20 the first would
  // not snap.
  for (const auto& [dx, snaps] : {std::pair{31.5f, true}, std::pair{32.5f, false}}) {
    GameSence405* puzzle = open(1, 9);
    const Vec2 target = puzzle->targetOf(5);
    dragPiece(puzzle, 5, {target.x + dx, target.y});
    EXPECT_EQ(puzzle->isPlaced(5), snaps) << dx;
  }
}

}  // namespace
