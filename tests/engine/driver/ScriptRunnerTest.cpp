/*
 * Runs driver scripts against a live engine and checks their exit code, their output and what the
 * scene experienced. A counting layer inside the scene records update ticks and touches, and the
 * virtual clock shows how much time a script used. Each run() builds a new ScriptRunner over the
 * same engine and driver, so scene state and collected output carry over between runs in one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

class Counter : public Layer {
 public:
  static RefPtr<Counter> make() {
    RefPtr<Counter> c(new Counter());
    c->init();
    return c;
  }
  // This name stands for the whole scene in scripts: scene prints it, and expect-scene and
  // wait-scene compare against it.
  std::string kind() const override { return "CounterSence"; }
  int ticks = 0;
  std::vector<std::string> touches;
  void update(float) override { ++ticks; }
};

struct Fixture : ::testing::Test {
  Fixture() {
    // The process id keeps test processes running side by side out of each other's data.
    dataDir = std::filesystem::temp_directory_path() / ("driver-test-" + std::to_string(::getpid()));
    EngineOptions o;
    o.dataDir = dataDir.string();
    engine = std::make_unique<Engine>(o);
    engine->director().setAnimationInterval(0.025);
    scene = Scene::create();
    layer = Counter::make();
    scene->addChild(layer.get());
    // One tick per 0.1 s is one every four frames of 0.025 s.
    layer->schedule(0.1f);
    auto listener = TouchOneByOneListener::create();
    // A plain pointer, so that the listener does not hold a reference to the layer it is
    // registered for.
    Counter* l = layer.get();
    listener->onTouchBegan = [l](Touch* t) {
      l->touches.push_back("began " + std::to_string(int(t->location.x)) + "," + std::to_string(int(t->location.y)));
      // Claims the touch, which is what lets its end reach onTouchEnded.
      return true;
    };
    listener->onTouchEnded = [l](Touch*) { l->touches.push_back("ended"); };
    engine->input().addListener(listener, layer.get());
    engine->director().runWithScene(scene);
    driver = std::make_unique<Driver>(*engine);
  }
  ~Fixture() override {
    // The driver refers to the engine and has to go first. The directory goes last, when the
    // engine no longer uses it.
    driver.reset();
    engine.reset();
    std::filesystem::remove_all(dataDir);
  }

  // Output is appended to out and err, so a test that runs twice sees both results unless it
  // clears the stream.
  int run(const std::string& script) {
    std::istringstream in(script);
    ScriptRunner runner(*engine, *driver, out, err);
    return runner.run(in);
  }

  std::filesystem::path dataDir;
  std::unique_ptr<Engine> engine;
  RefPtr<Scene> scene;
  RefPtr<Counter> layer;
  std::unique_ptr<Driver> driver;
  std::ostringstream out, err;
};

TEST_F(Fixture, AdvanceRunsFramesOfVirtualTime) {
  const double before = engine->clock().wallSeconds();
  ASSERT_EQ(run("advance 2\n# a comment\n\nscene\n"), 0);
  // 2 s at one tick per 0.1 s. The comment and the blank line in the script pass without effect
  // and without an error.
  EXPECT_EQ(layer->ticks, 20);
  EXPECT_NEAR(engine->clock().wallSeconds() - before, 2.0, 1e-6);
  EXPECT_EQ(out.str(), "scene CounterSence\n");
}

TEST_F(Fixture, TapsArriveInSceneCoordinates) {
  ASSERT_EQ(run("tap 25 75\n"), 0);
  // Percentages of an 800 by 480 scene: 25% of 800 is 200 and 75% of 480 is 360, with y not
  // flipped.
  EXPECT_EQ(layer->touches, (std::vector<std::string>{"began 200,360", "ended"}));
}

// A failing script, its exit code and a fragment of its message. Code 2 goes with a line that
// cannot be carried out as written, code 1 with a valid command whose condition is not met.
struct BadLine {
  const char* script;
  int code;
  const char* message;
};

class ScriptErrors : public Fixture, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScriptErrors, NameTheLineAndExitWithTheirCode) {
  const BadLine& c = GetParam();
  EXPECT_EQ(run(c.script), c.code);
  EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(BadLine{"advance 1\nfly 3\n", 2, "script line 2: fly 3: unknown command"},
                      BadLine{"tap 10\n", 2, "script line 1: tap 10: expects X Y"},
                      BadLine{"advance soon\n", 2, "line 1"}, BadLine{"key home\n", 2, "the only key is back"},
                      BadLine{"expect-scene MenuSence\n", 1, "the screen is CounterSence, not MenuSence"},
                      BadLine{"wait-scene MenuSence 0.5\n", 1, "not MenuSence"},
                      BadLine{"type hello\n", 1, "no edit box has the focus"}));

// Numbers that are not finite or leave their range would run forever or do nothing silently.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ScriptErrors,
    ::testing::Values(BadLine{"advance nan\n", 2, "script line 1: advance nan: expects seconds"},
                      BadLine{"advance 1\nadvance inf\n", 2, "script line 2: advance inf"},
                      BadLine{"advance 1e12\n", 2, "advance 1e12: expects seconds (0 to 86400)"},
                      BadLine{"advance -1\n", 2, "advance -1"},
                      BadLine{"wait-scene CounterSence inf\n", 2, "wait-scene CounterSence inf: expects NAME"},
                      BadLine{"wait-scene CounterSence nan\n", 2, "wait-scene CounterSence nan"},
                      BadLine{"tap nan 50\n", 2, "tap nan 50: expects X Y in percent"},
                      BadLine{"press 50 100.5\n", 2, "press 50 100.5"}, BadLine{"move -1 50\n", 2, "move -1 50"},
                      BadLine{"drag 10 10 20 20 inf\n", 2, "drag 10 10 20 20 inf"},
                      BadLine{"drag 10 10 20 1e9\n", 2, "drag 10 10 20 1e9"},
                      BadLine{"erase 1e12\n", 2, "erase 1e12: expects a whole count"},
                      BadLine{"erase 2.5\n", 2, "erase 2.5"}));

TEST_F(Fixture, ShortAdvancesAddUpToTheTimeTheyName) {
  const double before = engine->clock().wallSeconds();
  std::string script;
  // Each step is shorter than a frame of 0.025 s, so the remainder has to be carried over.
  // Rounding every one up to a frame would give 5 s, rounding down none at all; the total may be
  // off by one frame.
  for (int i = 0; i < 200; ++i) script += "advance 0.01\n";
  ASSERT_EQ(run(script), 0);
  EXPECT_NEAR(engine->clock().wallSeconds() - before, 2.0, 0.025);
}

// A stop signal reaches the driver as an interruption: the long command ends at its next frame
// and nothing after it runs.
class Interrupting : public Fixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(Interrupting, EndsALongCommandAtItsNextFrame) {
  Driver* d = driver.get();
  Counter* l = layer.get();
  // Runs on the scene's own scheduler, so the interruption arrives while the command is in the
  // middle of its frames.
  engine->sceneRuntime().scheduler.schedule(l, "interrupt", 0.1f, [d, l](float) {
    if (l->ticks >= 5) d->interrupt();
  });
  // Being interrupted counts as success, even for a wait whose scene never came.
  EXPECT_EQ(run(std::string(GetParam()) + "\necho after\n"), 0);
  // The interruption comes shortly after the fifth tick, about half a second in; the full command
  // would give hundreds of thousands.
  EXPECT_LT(layer->ticks, 10);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
}

// 80000 s stays below the limit of 86400, so the commands are accepted and really start.
INSTANTIATE_TEST_SUITE_P(Commands, Interrupting,
                         ::testing::Values("advance 80000", "wait-scene Elsewhere 80000", "drag 0 0 100 100 80000"));

TEST_F(Fixture, WaitSceneWaitsForAPendingReplacementOfTheSameClass) {
  auto next = Scene::create();
  next->addChild(Counter::make().get());
  // The replacement is still pending when the script starts, and the scene on screen already has
  // the awaited name. Comparing names alone would end the wait at once with the old scene.
  engine->director().replaceScene(next);
  ASSERT_EQ(run("wait-scene CounterSence\n"), 0);
  EXPECT_EQ(engine->director().runningScene(), next.get());
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline() drops the line ends and yields no empty entry after the last one, so sizes can be
  // compared directly.
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Plain lines are an interface: detail only appends, and only to labels and widgets.
TEST_F(Fixture, TreeDetailAppendsColourAndEnabledToThePlainLines) {
  auto label = Label::createWithSystemFont("late", "sans", 20);
  label->setTextColor({255, 0, 0});
  layer->addChild(label.get());
  auto widget = ui::Widget::create();
  widget->setEnabled(false);
  layer->addChild(widget.get());
  std::ostringstream plain;
  // Taken straight from the driver before the script runs, as the reference for both halves of its
  // output.
  plain << driver->tree();
  ASSERT_EQ(run("tree detail\ntree\n"), 0);
  const std::vector<std::string> expected = linesOf(plain.str());
  const std::vector<std::string> both = linesOf(out.str());
  // Detail must not add or remove lines: the first half is the detailed tree, the second the plain
  // one.
  ASSERT_EQ(both.size(), expected.size() * 2);
  const std::vector<std::string> detail(both.begin(), both.begin() + static_cast<long>(expected.size()));
  EXPECT_EQ(std::vector<std::string>(both.begin() + static_cast<long>(expected.size()), both.end()), expected);
  // The expected detail is the plain text plus suffixes, so a change to the start of a line or to
  // another kind of node fails too.
  std::vector<std::string> wanted = expected;
  for (std::string& l : wanted) {
    if (l.find("Label ") != std::string::npos) l += " colour=255,0,0";
    if (l.find("Widget ") != std::string::npos) l += " enabled=false";
  }
  EXPECT_EQ(detail, wanted);
  EXPECT_EQ(run("tree all\n"), 2);
}

TEST_F(Fixture, StopsAtTheFirstFailure) {
  // The code is that of the failed expectation, and the second echo is not reached.
  EXPECT_EQ(run("echo one\nexpect-scene Other\necho two\n"), 1);
  EXPECT_EQ(out.str(), "one\n");
}

// The first frame is the process's own: an earlier test may have drawn one already.
TEST_F(Fixture, StartupTellsWhenTheFirstFrameWasDrawn) {
  ASSERT_EQ(run("startup\n"), 0);
  EXPECT_TRUE(std::regex_match(out.str(), std::regex("startup first-frame-ms=(none|[0-9]+)\n"))) << out.str();
  drawFrame(*engine);
  // Clears the first answer, because the match has to cover the whole output.
  out.str("");
  // After a drawn frame the answer none is no longer accepted.
  ASSERT_EQ(run("startup\n"), 0);
  EXPECT_TRUE(std::regex_match(out.str(), std::regex("startup first-frame-ms=[0-9]+\n"))) << out.str();
}

TEST_F(Fixture, EventsPrintOnlyWhatIsNew) {
  ASSERT_EQ(run("events\nevents\n"), 0);
  // The scene's start was logged while the fixture was set up. The first command prints it and the
  // second finds nothing left.
  EXPECT_EQ(out.str(), "scene CounterSence\n");
}

}  // namespace
