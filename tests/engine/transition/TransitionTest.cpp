/*
 * Runs every transition in a table through the engine's frame loop under two headless renderers
 * and judges it by the colour at the centre of captured frames. The outgoing scene is red and the
 * incoming one green, so the balance of the two channels tells which is showing. The fixture
 * writes both pictures before a test builds its scenes, because the scenes load them by name. Time
 * moves only when a test asks for a frame, and the transition's own progress decides when to look.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Sprite.h"
#include "engine/transition/Transitions.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;

namespace {

using Factory = std::function<RefPtr<TransitionScene>(float, const RefPtr<Scene>&)>;

// One row of the table. The factory returns the base type, so the tests can treat every transition
// alike, and the name ends up in test names and screenshot files.
struct Kind {
  const char* name;
  Factory make;
};

// The test parameter is an index into this array and the range follows its size, so a new row is
// tested without further changes. Names must be unique and made of letters and digits, since they
// become part of the test names. The page turn has two rows, one for each value of its flag.
const Kind kKinds[] = {
    {"Fade", [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(FadeTransition::create(d, s)); }},
    {"FadeDown",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(FadeDownTransition::create(d, s)); }},
    {"FadeTopRight",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(FadeTopRightTransition::create(d, s)); }},
    {"FlipX", [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(FlipXTransition::create(d, s)); }},
    {"FlipY", [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(FlipYTransition::create(d, s)); }},
    {"SlideInLeft",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(SlideInLeftTransition::create(d, s)); }},
    {"SlideInRight",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(SlideInRightTransition::create(d, s)); }},
    {"MoveInLeft",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(MoveInLeftTransition::create(d, s)); }},
    {"MoveInRight",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(MoveInRightTransition::create(d, s)); }},
    {"SplitColumns",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(SplitColumnsTransition::create(d, s)); }},
    {"PageTurnForwards",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(PageTurnTransition::create(d, s, false)); }},
    {"PageTurnBackwards",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(PageTurnTransition::create(d, s, true)); }},
    {"RotateZoom",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(RotateZoomTransition::create(d, s)); }},
    {"JumpZoom",
     [](float d, const RefPtr<Scene>& s) { return RefPtr<TransitionScene>(JumpZoomTransition::create(d, s)); }},
};

// The pictures are 160 x 120, so a sprite centred at (80, 60) covers x 0..160 and y 0..120. The
// scene holds the sprite once the local reference is gone.
RefPtr<Scene> filled(const std::string& picture) {
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Sprite> bg = Sprite::create(picture);
  bg->setPosition(80, 60);
  scene->addChild(bg.get());
  return scene;
}

// Samples one pixel, (80, 60) in a frame of 160 x 120, well away from the yellow band.
Color4B centre(const Image& frame) {
  return frame.pixel(frame.width() / 2, frame.height() / 2);
}

using Case = std::tuple<int, SdlRenderer::Headless>;

// The parameter pairs an index into kKinds with the backend to ask for.
class Transitions : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    t_ = std::make_unique<fixtures::TestEngine>(std::get<1>(GetParam()));
    // The engine can come up with a different backend from the one requested. Comparing the names
    // skips the test then, instead of passing a result off as the other renderer's.
    if (t_->engine.renderer().backendName() !=
        (std::get<1>(GetParam()) == SdlRenderer::Headless::OpenGL ? "opengl" : "software"))
      GTEST_SKIP() << "backend not available here";
    Image red = fixtures::solid(160, 120, {255, 0, 0, 255});
    // A yellow band across the top shows which way up the outgoing screen is.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 160; ++x) red.setPixel(x, y, {255, 255, 0, 255});
    fixtures::writePng(t_->asset("red.png"), red);
    fixtures::writePng(t_->asset("green.png"), fixtures::solid(160, 120, {0, 255, 0, 255}));
  }
  const Kind& kind() const { return kKinds[std::get<0>(GetParam())]; }
  // Runs frames of 0.025 s until the transition's progress reaches `t`.
  void runTo(TransitionScene* transition, float t) {
    // The cap of 100 frames is 2.5 s of engine time, so a transition that stops advancing ends in
    // a failed expectation and not in a hang. A run of 1 s needs about 40 frames.
    for (int i = 0; i < 100 && transition->progress() < t; ++i) t_->engine.frame(0.025f);
  }
  std::unique_ptr<fixtures::TestEngine> t_;
};

TEST_P(Transitions, ShowTheOutgoingScreenFirstAndTheIncomingOneLast) {
  Director& director = t_->engine.director();
  RefPtr<Scene> old = filled("red.png");
  director.runWithScene(old);
  t_->engine.frame(0.025f);
  // The weak handle is taken before the test lets go of the scene. From then on only the engine's
  // side keeps it alive, which is what the release check at the end relies on.
  WeakRef<Scene> oldHandle(old.get());
  old = nullptr;
  RefPtr<Scene> next = filled("green.png");
  RefPtr<TransitionScene> transition = kind().make(1.0f, next);
  ASSERT_TRUE(transition);
  EXPECT_EQ(transition->duration(), 1.0f);
  director.replaceScene(transition);
  runTo(transition.get(), 0.05f);
  const Color4B early = centre(captureFrame(t_->engine));
  EXPECT_GT(early.r, 150) << fixtures::show(early);
  EXPECT_LT(early.g, 60) << fixtures::show(early);
  runTo(transition.get(), 0.4f);
  // The middle of the run, beside the build as a picture to look at.
  const std::string shot = std::string(TINTAROO_BINARY_DIR) + "/test-artifacts/transitions/" + kind().name + "-" +
                           t_->engine.renderer().backendName() + ".png";
  std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
  EXPECT_TRUE(captureScreenshot(t_->engine, shot));
  runTo(transition.get(), 0.95f);
  const Color4B late = centre(captureFrame(t_->engine));
  // Near the end some kinds may still be blending, so only the balance of green over red is tested
  // here. Exact green is demanded once the transition is over.
  EXPECT_GT(late.g, late.r) << fixtures::show(late);
  runTo(transition.get(), 1.0f);
  // One more frame after full progress gives the director the chance to put the incoming scene in
  // place.
  t_->engine.frame(0.025f);
  EXPECT_FALSE(director.isTransitionRunning());
  EXPECT_EQ(director.runningScene(), next.get());
  // The test's own reference goes first, since a living transition could keep the outgoing scene
  // alive and spoil the next check.
  transition = nullptr;
  EXPECT_FALSE(oldHandle) << "the outgoing screen is released at the end";
  EXPECT_TRUE(fixtures::near(centre(captureFrame(t_->engine)), {0, 255, 0, 255}, 0));
}

// Starts a second transition while the first is about 30% through; the scene passed to the second
// must be the one that ends up running.
TEST_P(Transitions, ANewTransitionDuringOneReplacesItCleanly) {
  Director& director = t_->engine.director();
  director.runWithScene(filled("red.png"));
  t_->engine.frame(0.025f);
  RefPtr<TransitionScene> first = kind().make(1.0f, filled("green.png"));
  director.replaceScene(first);
  runTo(first.get(), 0.3f);
  captureFrame(t_->engine);
  RefPtr<Scene> last = filled("red.png");
  director.replaceScene(kind().make(0.5f, last));
  // The second transition lasts 0.5 s, or 20 frames, and the loop runs 40, so it has time to
  // finish. Captures at every fifth frame also draw the states in between.
  for (int i = 0; i < 40; ++i) {
    t_->engine.frame(0.025f);
    if (i % 5 == 0) captureFrame(t_->engine);
  }
  EXPECT_EQ(director.runningScene(), last.get());
}

// Combines 14 kinds with 2 backends, which gives 28 runs of each parameterised test.
INSTANTIATE_TEST_SUITE_P(Kinds, Transitions,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kKinds))),
                                            ::testing::Values(SdlRenderer::Headless::OpenGL,
                                                              SdlRenderer::Headless::Software)),
                         [](const auto& info) {
                           return std::string(kKinds[std::get<0>(info.param)].name) +
                                  fixtures::backendName(std::get<1>(info.param));
                         });

TEST(TransitionCreate, WithoutASceneGivesNull) {
  EXPECT_FALSE(FadeTransition::create(1, nullptr));
  EXPECT_FALSE(PageTurnTransition::create(1, nullptr, true));
  EXPECT_FALSE(JumpZoomTransition::create(1, nullptr));
}

}  // namespace
