/*
 * Plays picking tasks four, five and six of the game from opening to leaving. A test opens a task
 * at a chosen stage, taps objects by tag, runs the task's ticks through ticksUntilLeaving and
 * compares the new event log lines with the sounds expected. Reading the log empties it, so a
 * count covers what happened since the previous read, and the order of taps and reads matters. A
 * ticksUntilLeaving result of 0 stands for a task that is still open after the given ticks. The
 * screen that follows is read from the director's scene.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game661GameFiveSence.h"
#include "games/play/Game661GameFourSence.h"
#include "games/play/Game661GameSixSence.h"
#include "games/play/Game661GateSence.h"
#include "tests/src/games/play/PickingFixture.h"

using engine::Sprite;

namespace {

class PickingTasksFourToSix : public play_test::PickingFixture {
 protected:
  // Takes the kind of the first child of the scene that comes next, which includes a replacement
  // still pending, so it can be read right after the last tick. The scene needs at least one
  // child, since front() is not checked.
  std::string nextScreen() const { return shownScene()->children().front()->kind(); }
};

TEST_F(PickingTasksFourToSix, TaskFourShowsABiggerAMiddleAndASmallerCopyInThreeSlots) {
  // Both stages are opened twice, and the checks ask the task which slot holds which copy instead
  // of expecting a fixed order.
  for (int stage : {1, 2, 1, 2}) {
    auto* task = openTask<Game661GameFourSence>(Game661GameFourSence::createScene(4, stage));
    ASSERT_EQ(task->objects().size(), 3u);
    EXPECT_NE(task->biggerSlot(), task->smallerSlot());
    std::set<std::string> pictures;
    // Slots count from 1 and objects() from 0. Slot 3 is therefore objects()[2], expected at x =
    // 600.
    for (int slot = 1; slot <= 3; ++slot) {
      const Sprite* copy = task->objects()[slot - 1];
      pictures.insert(copy->pictureName());
      EXPECT_NEAR(copy->position().x, 200.0f * static_cast<float>(slot), 0.01f);
      // With the bigger copy in slot 3 and the smaller in slot 1, the tags from left to right are
      // 3, 2, 1 and the scales 0.6, 1.0, 1.4. The slot named by neither getter must hold the
      // middle copy.
      const auto [tag, k] = slot == task->biggerSlot()    ? std::pair{1, 1.4f}
                            : slot == task->smallerSlot() ? std::pair{3, 0.6f}
                                                          : std::pair{2, 1.0f};
      EXPECT_EQ(copy->tag(), tag);
      EXPECT_NEAR(copy->scaleX(), k, 0.001f);
    }
    EXPECT_EQ(pictures.size(), 1u) << "three copies of one object";
  }
}

TEST_F(PickingTasksFourToSix, TaskFourWantsTheBiggerThenTheSmallerCopy) {
  // Stored up front for the last check of this test: once stage 2 has led to the chooser, its page
  // must be 1 and not 5.
  eng->settings().setInt("pageNo_game661", 5);
  const struct {
    int stage, rightTag;
    const char* next;
  } cases[] = {{1, 1, "Game661GameFourSence"}, {2, 3, "Game661GateSence"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    auto* task = openTask<Game661GameFourSence>(Game661GameFourSence::createScene(4, c.stage));
    for (Sprite* copy : task->objects())
      if (copy->tag() != c.rightTag) tapObject(task, copy);
    EXPECT_FALSE(task->done());
    // Twelve ticks are more than the ten that follow a right tap, so a wrong tap that started the
    // countdown would show here.
    EXPECT_EQ(ticksUntilLeaving(task, 12), 0);
    // The prefix stops before the clip's number, so any of the wrong clips counts. Two of the
    // three copies are wrong.
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_wrong"), 2);
    tapObject(task, tagged(task, c.rightTag).front());
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_right"), 1);
    EXPECT_EQ(ticksUntilLeaving(task, 20), 10);
    EXPECT_EQ(nextScreen(), c.next);
    // Lets the change of screens run out before the next case opens its own task.
    settle(1.3);
  }
  // A static, so it can still be read after the screens have changed. It holds the stage of the
  // last case.
  EXPECT_EQ(Game661GameFourSence::currentTypeId, 2);
  EXPECT_EQ(Game661GateSence::curentPageNo, 1) << "a stored page the chooser does not have opens its page";
}

TEST_F(PickingTasksFourToSix, TaskFiveShowsThreePairsAndFourSinglesNeverObjectsOneToThree) {
  for (int i = 0; i < 3; ++i) {
    auto* task = openTask<Game661GameFiveSence>(Game661GameFiveSence::createScene(5));
    ASSERT_EQ(task->objects().size(), 10u);
    std::map<int, int> copies;
    for (const Sprite* object : task->objects()) ++copies[object->tag()];
    // Dropping the tags and keeping the sorted counts makes the comparison independent of which
    // objects were drawn as pairs.
    std::multiset<int> counts;
    for (const auto& [tag, count] : copies) {
      EXPECT_GE(tag, 4);
      counts.insert(count);
    }
    // Four singles and three pairs make 4 + 2 * 3 = 10 objects with seven different tags.
    EXPECT_EQ(counts, (std::multiset<int>{1, 1, 1, 1, 2, 2, 2}));
    // Time passes between the rounds, so the next opening need not lay out the same objects.
    settle(1.0);
  }
}

TEST_F(PickingTasksFourToSix, TaskFiveTakesBothCopiesOfAPairAndEndsTenTicksAfterTheThird) {
  auto* task = openTask<Game661GameFiveSence>(Game661GameFiveSence::createScene(5));
  std::vector<int> pairs;
  // One pass sorts the objects: a single is tapped at once as a wrong answer, while a pair is
  // noted for the loop below. The log is read inside the loop, so one wrong sound is expected per
  // single.
  for (int tag = 4; tag <= 10; ++tag) {
    if (tagged(task, tag).size() == 1) {
      tapObject(task, tagged(task, tag).front());
      EXPECT_EQ(countOf(newEvents(), "sound effect game661_wrong"), 1);
    } else if (tagged(task, tag).size() == 2) {
      pairs.push_back(tag);
    }
  }
  ASSERT_EQ(pairs.size(), 3u);
  for (int tag : pairs) {
    // Both copies tapped before the first hide has run: the pair counts once.
    tapObject(task, tagged(task, tag)[1]);
    tapObject(task, tagged(task, tag)[0]);
    // A third tap on a copy already taken must add neither a sound nor a count.
    tapObject(task, tagged(task, tag)[1]);
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_right"), 1);
    settle();
    EXPECT_EQ(visibleCount(tagged(task, tag)), 0);
    // After the first two pairs twelve ticks must not end the task. After the last pair the limit
    // is 0, so none of the ten ticks counted below is used up here.
    EXPECT_EQ(ticksUntilLeaving(task, tag == pairs.back() ? 0 : 12), 0);
  }
  EXPECT_EQ(visibleCount(task->objects()), 4) << "the singles stay";
  // Copies are counted, not pairs: three pairs give 6.
  EXPECT_EQ(task->taken(), 6);
  EXPECT_EQ(ticksUntilLeaving(task, 20), 10);
  EXPECT_EQ(nextScreen(), "Game661GateSence");
}

TEST_F(PickingTasksFourToSix, TaskSixShowsWhatToRememberForFiveSecondsThenAllTen) {
  // Entry i of a stage lists the tags its i-th shown object may have. The lists of a stage do not
  // overlap, so the 3, 4 or 5 objects shown are all different.
  const std::vector<std::vector<int>> ranges[] = {
      {{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 10}},
      {{1, 2, 3}, {4, 5}, {6, 7}, {8, 9, 10}},
      {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}},
  };
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    auto* task = openTask<Game661GameSixSence>(Game661GameSixSence::createScene(6, stage));
    const std::vector<Sprite*>& shown = task->remembered();
    ASSERT_EQ(shown.size(), ranges[stage - 1].size());
    for (size_t i = 0; i < shown.size(); ++i) {
      const std::vector<int>& range = ranges[stage - 1][i];
      EXPECT_NE(std::find(range.begin(), range.end(), shown[i]->tag()), range.end()) << "object " << i + 1;
      // Shown objects stand 120 apart from x = 160, so the fifth is at 640.
      EXPECT_NEAR(shown[i]->position().x, 160 + 120 * static_cast<float>(i), 0.01f);
    }
    tapObject(task, shown[0]);
    EXPECT_TRUE(task->objects().empty());
    EXPECT_TRUE(newEvents().empty()) << "what is to be remembered answers no tap";
    // The first 49 ticks leave the shown objects up, and the 50th replaces them with the ten to
    // choose from. The task itself stays open, hence 0 both times.
    EXPECT_EQ(ticksUntilLeaving(task, 49), 0);
    EXPECT_EQ(visibleCount(shown), static_cast<int>(shown.size()));
    EXPECT_EQ(ticksUntilLeaving(task, 1), 0);
    // A moment for the hiding to take effect before visibility is counted.
    settle(0.05);
    EXPECT_EQ(visibleCount(shown), 0);
    ASSERT_EQ(task->objects().size(), 10u);
    // Object n sits at index n - 1. The next test relies on this order to look objects up by tag.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(task->objects()[n - 1]->tag(), n);
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_ask6_2.mp3"), 1);
    settle(1.0);
  }
}

TEST_F(PickingTasksFourToSix, TaskSixTakesTheRememberedObjectsOnceEachAndLeavesTheOthers) {
  const struct {
    int stage;
    // Stage 1 is followed by another round of the same task, and stage 3, the last, by the
    // chooser.
    const char* next;
  } cases[] = {{1, "Game661GameSixSence"}, {3, "Game661GateSence"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    auto* task = openTask<Game661GameSixSence>(Game661GameSixSence::createScene(6, c.stage));
    // Uses up the 50 ticks of remembering, since objects() is empty until then. The read that
    // follows discards the lines logged on the way.
    ticksUntilLeaving(task, 50);
    newEvents();
    for (Sprite* object : task->objects()) {
      if (task->isObjOccur(object->tag())) continue;
      tapObject(task, object);
      EXPECT_TRUE(object->isVisible());
    }
    // Ten objects less the remembered ones: 7 wrong taps in stage 1, where three were shown, and 5
    // in stage 3.
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_wrong"), 10 - static_cast<int>(task->remembered().size()));
    for (const Sprite* shown : task->remembered()) {
      // The object to tap is the one among the ten with the shown one's tag. The shown sprite
      // itself is hidden by now.
      Sprite* object = task->objects()[shown->tag() - 1];
      tapObject(task, object);
      // Repeated before any time passes, so the object is still on its way out. The total of
      // taken() below proves that it counted once.
      tapObject(task, object);
      settle(0.05);
      EXPECT_FALSE(object->isVisible());
    }
    EXPECT_EQ(task->taken(), static_cast<int>(task->remembered().size()));
    EXPECT_EQ(ticksUntilLeaving(task, 20), 10);
    EXPECT_EQ(nextScreen(), c.next);
    settle(1.3);
  }
}

}  // namespace
