/*
 * Draws a short stroke on each game's handwriting screen, saves it and checks where it appears on
 * the first card of the record list that follows. The stroke's place is expressed as a share of
 * the board, so the large board and its miniature can be compared directly. One test body runs
 * once per game, with the scene, picture names and scale taken from a Variant.
 */
#include <functional>
#include <ostream>
#include <string>

#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "games/study/Game622RecordSence.h"
#include "games/study/Game622WriteSence.h"
#include "games/study/GameSence301Record.h"
#include "games/study/GameSence301Write.h"
#include "games/study/GameSence404Record.h"
#include "games/study/GameSence404Write.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

using engine::Vec2;

struct Variant {
  const char* name;
  // A factory, not a scene, because the variants are created when the tests are registered, before
  // SetUp has built an engine.
  std::function<engine::RefPtr<engine::Scene>()> write;
  const char* listScreen;
  const char* board;
  // The share of the window's width and height that the saved writing takes up on its card.
  float writingScale;
};

// Found by GoogleTest through the namespace; without it a failure would print the struct's raw
// bytes.
void PrintTo(const Variant& v, std::ostream* os) {
  *os << v.name;
}

// On a window whose shape is not 800 x 480, a stroke saved on the handwriting screen must show on
// the miniature board of the record list where it lay on the real board.
class RecordPlacementTest : public StudyFixture, public ::testing::WithParamInterface<Variant> {
 protected:
  // Against 800 x 480 the width grows by 1.25 and the height by about 1.04, so a mix-up of the two
  // scales shows.
  engine::Size windowSize() const override { return {1000, 500}; }

  // Converts two opposite corners, so the scales of all parents are included; this holds for nodes
  // that are not rotated.
  static engine::Rect worldBox(engine::Node* node) {
    const engine::Size size = node->contentSize();
    const Vec2 low = node->convertToWorldSpace({0, 0});
    const Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

TEST_P(RecordPlacementTest, TheSavedStrokesLieOnTheMiniatureBoardWhereTheyWereDrawn) {
  const Variant& v = GetParam();
  eng->director().replaceScene(v.write());
  driver->frame();
  auto* writer = running<HandwritingSence>();
  ASSERT_NE(writer, nullptr);
  // A mark at (30 %, 60 %) of the board.
  const engine::Rect board = writer->board()->boundingBox();
  const Vec2 mark{board.origin.x + 0.3f * board.size.width, board.origin.y + 0.6f * board.size.height};
  engine::Touch touch;
  touch.location = mark;
  // Starts 3 units to the side, so the move has some length and ends at the mark.
  touch.previousLocation = {mark.x + 3, mark.y};
  writer->onTouchesMoved({&touch});
  driver->tapNode(writer->saveButton());
  // Read now, because the writer's screen gives way to the list.
  const std::string saved = writer->savedPath();
  ASSERT_FALSE(saved.empty());
  ASSERT_TRUE(driver->waitScene(v.listScreen, 4));

  auto* list = running<RecordListSence>();
  ASSERT_NE(list, nullptr);
  engine::ui::Layout* card = list->card(1);
  ASSERT_NE(card, nullptr);
  engine::Node* miniature = spriteShowing(card, v.board);
  engine::Node* writing = spriteShowing(card, saved);
  ASSERT_NE(miniature, nullptr);
  ASSERT_NE(writing, nullptr);

  const engine::Rect mini = worldBox(miniature);
  // The saved picture covers the whole window, so the mark's window position is also its position
  // inside the sprite.
  const Vec2 shown = writing->convertToWorldSpace(mark);
  EXPECT_NEAR(shown.x, mini.origin.x + 0.3f * mini.size.width, 0.01f * mini.size.width);
  EXPECT_NEAR(shown.y, mini.origin.y + 0.6f * mini.size.height, 0.01f * mini.size.height);
  // The writing shows at its fixed share of the window, whatever the window's shape.
  const engine::Rect whole = worldBox(writing);
  // For the scale 0.375 this is 375 x 187.5.
  EXPECT_NEAR(whole.size.width, v.writingScale * 1000, 0.5f);
  EXPECT_NEAR(whole.size.height, v.writingScale * 500, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RecordPlacementTest,
                         ::testing::Values(Variant{"characters", [] { return GameSence301Write::createScene(3); },
                                                   "GameSence301Record", "game301write_userbg.png", 0.375f},
                                           Variant{"pinyin", [] { return GameSence404Write::createScene(1, 2); },
                                                   "GameSence404Record", "game404write_userbg.png", 0.4f},
                                           Variant{"wordCards", [] { return Game622WriteSence::createScene(5, 1); },
                                                   "Game622RecordSence", "game622_write_userbg.png", 0.41f}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace study_test
