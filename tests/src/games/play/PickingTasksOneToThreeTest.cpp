/*
 * Plays picking tasks one, two and three: tapping every object away, finding one named object
 * among ten, and finding all copies of an object among twenty-seven. The tests tap objects, let
 * time pass with settle so that spins and hides can run, and then run ticks to see on which one
 * the task leaves. Sounds are checked through the event log, which a read empties. The current
 * object is kept in statics of the task classes, so it is still readable after a screen has been
 * replaced.
 */
#include <set>
#include <string>
#include <vector>

#include "common/GameUtil.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "games/play/Game661GameOneSence.h"
#include "games/play/Game661GameThreeSence.h"
#include "games/play/Game661GameTwoSence.h"
#include "games/play/Game661GateSence.h"
#include "tests/src/games/play/PickingFixture.h"

using engine::Sprite;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class PickingTasksOneToThree : public play_test::PickingFixture {};

TEST_F(PickingTasksOneToThree, TaskOneEndsOnTheTickAfterTheLastSpinWithOnePraise) {
  auto* task = openTask<Game661GameOneSence>(Game661GameOneSence::createScene(1));
  ASSERT_EQ(task->objects().size(), 10u);
  // All ten are tapped with no time in between, so their spins run side by side and end together.
  for (Sprite* object : task->objects()) tapObject(task, object);
  const std::vector<std::string> names = newEvents();
  EXPECT_EQ(countOf(names, "sound effect game661_obj"), 10) << "each object says its name";
  settle(0.5);
  EXPECT_EQ(ticksUntilLeaving(task, 1), 0) << "the objects are still spinning";
  // Now 1.1 s after the taps, which is enough for every spin to end and its object to disappear.
  settle(0.6);
  EXPECT_EQ(visibleCount(task->objects()), 0);
  // A result of 1 means the very first tick after the spins ended the task.
  EXPECT_EQ(ticksUntilLeaving(task, 1), 1);
  EXPECT_EQ(countOf(newEvents(), "sound effect game661_right"), 1);
  EXPECT_NE(running<Game661GateSence>(), nullptr);
  EXPECT_EQ(ticksUntilLeaving(task, 5), 0) << "the tick that finished does not act again";
}

TEST_F(PickingTasksOneToThree, TaskOneTapsOnlyTheFirstObjectUnderTheFingerAndOnlyWhileItShows) {
  auto* task = openTask<Game661GameOneSence>(Game661GameOneSence::createScene(1));
  Sprite* first = task->objects()[0];
  Sprite* second = task->objects()[1];
  tapObject(task, first);
  // Long enough for the first object to finish its spin and hide; the assertion below makes sure
  // of it.
  settle(1.1);
  ASSERT_FALSE(first->isVisible());
  newEvents();
  // Both objects now share one spot and the hidden one comes first in objects(). The tap must stop
  // at it, so the second object neither speaks nor starts an action.
  second->setPosition(first->position());
  tapObject(task, second);
  EXPECT_TRUE(newEvents().empty());
  EXPECT_EQ(second->numberOfRunningActions(), 0u);
}

TEST_F(PickingTasksOneToThree, TaskTwoEndsFifteenCountedTicksAfterTheRightTap) {
  // The middle case plays with the sound off to show that the ticks and the next screen do not
  // depend on it. Stage 10 is the last and leads to the chooser.
  const struct {
    int stage;
    bool sound;
    const char* next;
  } cases[] = {{1, true, "Game661GameTwoSence"}, {7, false, "Game661GameTwoSence"}, {10, true, "Game661GateSence"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    // Set before the task opens, so that its opening is muted too. The fixture's TearDown switches
    // the sound on again.
    GameUtil::isSoundOpen = c.sound;
    auto* task = openTask<Game661GameTwoSence>(Game661GameTwoSence::createScene(2, c.stage));
    // Three ticks go by before the answer, so the wait after it starts at tick 4 and crosses the
    // uncounted one: 15 + 1 = 16.
    EXPECT_EQ(ticksUntilLeaving(task, 3), 0);
    for (Sprite* object : task->objects())
      if (object->tag() != c.stage) tapObject(task, object);
    EXPECT_FALSE(task->done()) << "wrong taps cost nothing";
    // Nine of the ten objects are wrong. With the sound off the taps are still handled but log no
    // effect.
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_wrong"), c.sound ? 9 : 0);
    tapObject(task, tagged(task, c.stage).front());
    EXPECT_TRUE(task->done());
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_right"), c.sound ? 1 : 0);
    // Ticks 4 .. 19, the fourteenth speaking the name and not counted.
    EXPECT_EQ(ticksUntilLeaving(task, 30), 16);
    // The name is spelled out to its ending, because the prefix game661_obj1 alone would also
    // match object 10.
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_obj" + std::to_string(c.stage) + ".mp3"), c.sound ? 1 : 0);
    // The object moves on by one, 1 to 2 and 7 to 8, but stays at 10 after the last stage.
    EXPECT_EQ(Game661GameTwoSence::currentObjId, c.stage == 10 ? 10 : c.stage + 1);
    EXPECT_EQ(shownScene()->children().front()->kind(), c.next);
    // The outgoing screen goes on ticking through the transition and asks for nothing more.
    engine::Scene* next = shownScene();
    EXPECT_EQ(ticksUntilLeaving(task, 20), 0);
    // The same scene pointer shows that the extra ticks put no second replacement in place.
    EXPECT_EQ(shownScene(), next);
    settle(1.3);
  }
}

TEST_F(PickingTasksOneToThree, TaskThreeLaysOutTwentySevenObjectsWithACopyToFindInEveryStage) {
  for (int stage = 1; stage <= 10; ++stage) {
    auto* task = openTask<Game661GameThreeSence>(Game661GameThreeSence::createScene(3, stage));
    ASSERT_EQ(task->objects().size(), 27u);
    // A stage without a copy to find would offer no right tap, so at least one has to be laid out.
    EXPECT_GE(task->copiesToFind(), 1) << stage;
    EXPECT_EQ(static_cast<int>(tagged(task, stage).size()), task->copiesToFind()) << stage;
    const Sprite* last = task->objects().back();
    // The last object marks the end of the layout, at x = 720 and y = 76.8.
    EXPECT_NEAR(last->position().x, 720, 0.01f);
    EXPECT_NEAR(last->position().y, 480 * 0.16f, 0.01f);
  }
}

TEST_F(PickingTasksOneToThree, TaskThreeTakesTheRightCopiesAndEndsFiveCountedTicksAfterTheLast) {
  // Answered at once, the task leaves on the fifth tick. With 15 ticks gone before, one tick of
  // the wait is not counted, so five counted ticks take six.
  for (const auto& [ticksBefore, ticksAfter] : {std::pair{0, 5}, std::pair{15, 6}}) {
    SCOPED_TRACE(ticksBefore);
    auto* task = openTask<Game661GameThreeSence>(Game661GameThreeSence::createScene(3, 3));
    EXPECT_EQ(ticksUntilLeaving(task, ticksBefore), 0);
    Sprite* wrong = nullptr;
    // Keeps the last object that is not a copy; one is enough to try a wrong tap.
    for (Sprite* object : task->objects())
      if (object->tag() != 3) wrong = object;
    ASSERT_NE(wrong, nullptr);
    newEvents();
    tapObject(task, wrong);
    EXPECT_EQ(countOf(newEvents(), "sound effect game661_wrong"), 1);
    // Collected before the first tap, so that the loop works on a fixed list while copies
    // disappear.
    const std::vector<Sprite*> copies = tagged(task, 3);
    for (Sprite* copy : copies) {
      tapObject(task, copy);
      // Gives the hide time to run, since the copy stays visible at the moment of the tap.
      settle(0.05);
      EXPECT_FALSE(copy->isVisible());
    }
    EXPECT_TRUE(wrong->isVisible()) << "a wrong tap pops the object and leaves it";
    EXPECT_EQ(task->taken(), static_cast<int>(copies.size()));
    EXPECT_TRUE(task->done());
    EXPECT_EQ(ticksUntilLeaving(task, 20), ticksAfter);
    EXPECT_EQ(Game661GameThreeSence::currentObjId, 4);
    settle(1.3);
  }
}

// Two taps on one copy before its hide has run count it once.
TEST_F(PickingTasksOneToThree, TaskThreeCountsACopyTappedTwiceOnce) {
  // A stage whose object appears at least twice: some object does among twenty-seven.
  auto* first = openTask<Game661GameThreeSence>(Game661GameThreeSence::createScene(3, 1));
  // The first opening serves to read the layout. Twenty-seven objects share ten tags, so at least
  // one tag occurs three times or more, and the loop ends with the highest tag that occurs twice
  // or more.
  int stage = 1;
  for (int n = 1; n <= 10; ++n)
    if (tagged(first, n).size() >= 2) stage = n;
  // Opened with no settle since the first opening, because the layout follows the second. If time
  // passed here, the chosen object might have fewer than two copies.
  auto* task = openTask<Game661GameThreeSence>(Game661GameThreeSence::createScene(3, stage));
  const std::vector<Sprite*> copies = tagged(task, stage);
  ASSERT_GE(copies.size(), 2u) << "the same second lays out the same objects";
  tapObject(task, copies[0]);
  tapObject(task, copies[0]);
  settle();
  // One copy taken out of two or more leaves the task open. Had the second tap counted, a stage
  // with two copies would be finished here.
  EXPECT_EQ(task->taken(), 1);
  EXPECT_FALSE(task->done());
  EXPECT_EQ(ticksUntilLeaving(task, 30), 0) << "the other copies are still to be found";
}

}  // namespace
