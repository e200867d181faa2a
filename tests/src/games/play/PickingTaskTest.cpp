/*
 * Tests what the six picking tasks of game 661 have in common: silencing the music, asking a
 * question and going back to the chooser. One table supplies a starter for each task, and the
 * tests run through it by the shared base type. Some open a task with its tick switched off, so
 * that just the actions run; others leave the tick on, to watch timed steps or to keep the opening
 * events.
 */
#include <functional>
#include <string>

#include "common/GameUtil.h"
#include "engine/audio/Audio.h"
#include "engine/nodes/Label.h"
#include "games/play/Game661GameFiveSence.h"
#include "games/play/Game661GameFourSence.h"
#include "games/play/Game661GameOneSence.h"
#include "games/play/Game661GameSixSence.h"
#include "games/play/Game661GameThreeSence.h"
#include "games/play/Game661GameTwoSence.h"
#include "games/play/Game661GateSence.h"
#include "tests/src/games/play/PickingFixture.h"

namespace {

class PickingTask : public play_test::PickingFixture {
 protected:
  // Returns the first label found, which the tests take as the question, or null when the screen
  // has none.
  const engine::Label* questionLabel() const {
    for (engine::Node* node : driver->findAll([](engine::Node* n) { return n->kind() == "Label"; }))
      return static_cast<engine::Label*>(node);
    return nullptr;
  }
};

// The starter is a function, so each use builds a fresh scene with its stage set anew.
struct TaskStart {
  const char* question;
  std::function<engine::RefPtr<engine::Scene>()> start;
};

// Where there are two arguments, the second is the stage. The question's suffix need not match it:
// task 4 at stage 2 asks ask4_2, but task 6 at stage 2 asks ask6_1.
const TaskStart tasks[] = {
    {"game661_ask1", [] { return Game661GameOneSence::createScene(1); }},
    {"game661_ask2", [] { return Game661GameTwoSence::createScene(2, 4); }},
    {"game661_ask3", [] { return Game661GameThreeSence::createScene(3, 4); }},
    {"game661_ask4_2", [] { return Game661GameFourSence::createScene(4, 2); }},
    {"game661_ask5", [] { return Game661GameFiveSence::createScene(5); }},
    {"game661_ask6_1", [] { return Game661GameSixSence::createScene(6, 2); }},
};

TEST_F(PickingTask, EveryTaskStopsTheMusicWhateverTheSwitchAndAsksItsQuestion) {
  for (bool sound : {true, false}) {
    for (const TaskStart& task : tasks) {
      SCOPED_TRACE(testing::Message() << task.question << " sound " << sound);
      GameUtil::isSoundOpen = sound;
      // Started straight on the audio object, so there is music to stop in the pass with the
      // switch off as well.
      eng->audio().playMusic("game661_gate_bgmusic.mp3", true);
      newEvents();
      ASSERT_NE(show<PickingTaskSence>(task.start()), nullptr);
      const std::vector<std::string> events = newEvents();
      EXPECT_FALSE(eng->audio().isMusicPlaying());
      EXPECT_EQ(countOf(events, "sound music-stop"), 1);
      const engine::Label* label = questionLabel();
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->string(), std::string("Q:") + task.question);
      // The switch silences the spoken question but not the music stop, which is expected once in
      // both passes.
      EXPECT_EQ(countOf(events, std::string("sound effect ") + task.question + ".mp3"), sound ? 1 : 0);
    }
  }
}

TEST_F(PickingTask, AStageWithoutAQuestionShowsAndSaysNothing) {
  // Uses show, since openTask would drop the events checked below.
  show<Game661GameFourSence>(Game661GameFourSence::createScene(4, 3));
  EXPECT_EQ(questionLabel()->string(), "");
  const std::vector<std::string> events = newEvents();
  EXPECT_EQ(countOf(events, "missing text"), 0);
  EXPECT_EQ(countOf(events, "sound effect game661_ask"), 0);
}

TEST_F(PickingTask, TheQuestionSwaysBetweenItsPlaceAndFiftyUnitsLeft) {
  openTask<Game661GameOneSence>(Game661GameOneSence::createScene(1));
  const engine::Label* label = questionLabel();
  EXPECT_NEAR(label->position().x, 400, 1);
  // Two seconds carry the label from 400 to 350 and two more bring it back. The tick is off, so
  // the movement comes from actions alone.
  settle(2.0);
  EXPECT_NEAR(label->position().x, 350, 1.5);
  settle(2.0);
  EXPECT_NEAR(label->position().x, 400, 1.5);
}

TEST_F(PickingTask, TheBackKeyReturnsToTheChooserWithItsMusicAndKeepsTheStage) {
  for (const TaskStart& task : tasks) {
    SCOPED_TRACE(task.question);
    openTask<PickingTaskSence>(task.start());
    driver->keyBack();
    EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
    EXPECT_TRUE(driver->waitScene("Game661GateSence", 3));
    // The task had stopped the music, so the chooser has to start it again on the way back.
    EXPECT_TRUE(sawEvent("sound music game661_gate_bgmusic.mp3 loop"));
    EXPECT_EQ(Game661GateSence::curentPageNo, 1);
  }
  // These are the stages given in the table, 4 for task 2 and 2 for task 6; the back key leaves
  // them as they were.
  EXPECT_EQ(Game661GameTwoSence::currentObjId, 4);
  EXPECT_EQ(Game661GameSixSence::currentGate, 2);
}

}  // namespace

namespace {

// With the task's own tick running: leaving before a timed step lets nothing of it happen on the
// screen that is going.
TEST_F(PickingTask, LeavingCancelsTheTicksStillAhead) {
  const struct {
    std::function<engine::RefPtr<engine::Scene>()> start;
    // Must fall before the step that logs the line in notAfter. If it came later, the line would
    // be dropped with the earlier events and the count of zero would prove nothing.
    double leaveAfter;
    const char* notAfter;
  } cases[] = {
      {[] { return Game661GameTwoSence::createScene(2, 3); }, 1.0, "sound effect game661_obj3.mp3"},
      {[] { return Game661GameSixSence::createScene(6, 1); }, 4.6, "sound effect game661_ask6_2.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notAfter);
    // Opened with show, because openTask would switch off the tick this test depends on.
    show<PickingTaskSence>(c.start());
    driver->advance(c.leaveAfter);
    newEvents();
    driver->keyBack();
    driver->advance(1.5);
    EXPECT_EQ(countOf(newEvents(), c.notAfter), 0);
    EXPECT_NE(running<Game661GateSence>(), nullptr);
  }
}

}  // namespace
