#include <gtest/gtest.h>

#include <cstring>

#include "PictureFixtures.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

using namespace engine;
using fixtures::near;
using fixtures::show;

namespace {

// A backend, made at once or begun on a worker thread and taken on this one (a start's early GL).
struct Backend {
  SdlRenderer::Headless which;
  bool startedOnAWorker;
};

class RendererPixels : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam().startedOnAWorker) {
      SdlRenderer::HeadlessStart start = SdlRenderer::startHeadless({64, 48}, GetParam().which);
      renderer_ = SdlRenderer::finishHeadless(start);
    } else {
      renderer_ = SdlRenderer::createHeadless({64, 48}, GetParam().which);
    }
    if (!renderer_) GTEST_SKIP() << "backend not available here";
  }
  // A window pixel given with the origin at the bottom-left, as the scene sees it.
  Color4B at(const Image& frame, int x, int yUp) const { return frame.pixel(x, frame.height() - 1 - yUp); }
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_P(RendererPixels, QuadLandsWhereItsTransformPutsItWithYUp) {
  RefPtr<Texture> t = Texture::create(fixtures::quadrants(8, 8));
  renderer_->beginFrame({0, 0, 0, 255});
  Quad q;
  q.texture = t.get();
  q.dest = {0, 0, 16, 16};
  q.toWindow.tx = 10;
  q.toWindow.ty = 4;
  renderer_->drawQuad(q);
  renderer_->endFrame();
  Image frame = renderer_->readPixels(nullptr);
  ASSERT_EQ(frame.width(), 64);
  // The picture's top-left (red) quadrant is at the quad's upper left.
  EXPECT_TRUE(near(at(frame, 13, 16), {255, 0, 0, 255}, 8)) << show(at(frame, 13, 16));
  EXPECT_TRUE(near(at(frame, 22, 16), {0, 255, 0, 255}, 8)) << show(at(frame, 22, 16));
  EXPECT_TRUE(near(at(frame, 13, 7), {0, 0, 255, 255}, 8)) << show(at(frame, 13, 7));
  EXPECT_TRUE(near(at(frame, 22, 7), {255, 255, 255, 255}, 8)) << show(at(frame, 22, 7));
  EXPECT_TRUE(near(at(frame, 40, 30), {0, 0, 0, 255}, 0));
}

// A picture decoded at its first draw lands as one decoded when it was made; a decode that gives
// another size leaves it blank.
TEST_P(RendererPixels, DeferredPicturesDrawAsIfDecodedAtOnce) {
  auto frameOf = [&](Texture* t) {
    renderer_->beginFrame({0, 0, 0, 255});
    Quad q;
    q.texture = t;
    q.dest = {0, 0, 16, 16};
    renderer_->drawQuad(q);
    renderer_->endFrame();
    return renderer_->readPixels(nullptr);
  };
  RefPtr<Texture> eager = Texture::create(fixtures::quadrants(8, 8));
  RefPtr<Texture> deferred = Texture::createDeferred(8, 8, [] { return fixtures::quadrants(8, 8); });
  RefPtr<Texture> wrong = Texture::createDeferred(8, 8, [] { return fixtures::quadrants(4, 8); });
  const Image a = frameOf(deferred.get()), b = frameOf(eager.get());
  ASSERT_EQ(a.byteSize(), b.byteSize());
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.byteSize()), 0);
  EXPECT_TRUE(near(at(frameOf(wrong.get()), 3, 12), {0, 0, 0, 255}, 0));
}

TEST_P(RendererPixels, ColourAndOpacityMultiplyThePicture) {
  RefPtr<Texture> t = Texture::create(fixtures::solid(4, 4, {255, 255, 255, 255}));
  renderer_->beginFrame({0, 0, 0, 255});
  Quad q;
  q.texture = t.get();
  q.dest = {0, 0, 64, 48};
  q.color = {255, 0, 0, 128};
  renderer_->drawQuad(q);
  renderer_->endFrame();
  EXPECT_TRUE(near(at(renderer_->readPixels(nullptr), 30, 20), {128, 0, 0, 255}, 6));
}

// A picture known to be opaque is drawn without blending, which must not show: faded, it still
// lets what lies below show through.
TEST_P(RendererPixels, AnOpaquePictureCoversAtFullOpacityAndStillFades) {
  Image white = fixtures::solid(4, 4, {255, 255, 255, 255});
  white.setOpaque(true);
  RefPtr<Texture> t = Texture::create(white);
  ASSERT_TRUE(t->opaque());
  renderer_->beginFrame({255, 0, 0, 255});
  Quad q;
  q.texture = t.get();
  q.dest = {0, 0, 32, 48};
  renderer_->drawQuad(q);
  q.dest = {32, 0, 32, 48};
  q.color = {255, 255, 255, 128};
  renderer_->drawQuad(q);
  renderer_->endFrame();
  const Image frame = renderer_->readPixels(nullptr);
  EXPECT_TRUE(near(at(frame, 10, 20), {255, 255, 255, 255}, 2)) << show(at(frame, 10, 20));
  EXPECT_TRUE(near(at(frame, 50, 20), {255, 128, 128, 255}, 6)) << show(at(frame, 50, 20));
}

// Quads outside the frame, the clip or a smaller render target never reach the backend; one
// that overlaps by a pixel does.
TEST_P(RendererPixels, QuadsOutsideTheTargetOrClipAreDroppedBeforeTheBackend) {
  struct Case {
    Rect dest;
    bool drawn;
  };
  const Case cases[] = {
      {{-20, 10, 20, 10}, false}, {{64, 10, 8, 8}, false}, {{10, 48, 8, 8}, false}, {{10, -9, 8, 8}, false},
      {{-19, 10, 20, 10}, true},  {{30, 20, 4, 4}, false}, {{31, 10, 2, 2}, true},
  };
  renderer_->beginFrame({0, 0, 0, 255});
  for (const Case& c : cases) {
    if (c.dest.origin.x == 30) renderer_->pushClip({0, 0, 30, 48});
    Quad q;
    q.dest = c.dest;
    q.color = {0, 255, 0, 255};
    renderer_->resetQuadCounts();
    renderer_->drawQuad(q);
    if (c.dest.origin.x == 30) renderer_->popClip();
    EXPECT_EQ(renderer_->quadCounts().submitted, c.drawn ? 1u : 0u) << c.dest.origin.x << "," << c.dest.origin.y;
    EXPECT_EQ(renderer_->quadCounts().culled, c.drawn ? 0u : 1u);
  }
  RefPtr<Texture> target = renderer_->createTarget(8, 8);
  ASSERT_TRUE(target);
  ASSERT_TRUE(renderer_->pushTarget(target.get()));
  Quad q;
  q.dest = {20, 20, 4, 4};
  renderer_->resetQuadCounts();
  renderer_->drawQuad(q);
  renderer_->popTarget();
  EXPECT_EQ(renderer_->quadCounts().culled, 1u) << "inside the frame but outside the 8 x 8 canvas";
  renderer_->endFrame();
}

TEST_P(RendererPixels, ClipsNestAndIntersect) {
  renderer_->beginFrame({0, 0, 0, 255});
  renderer_->pushClip({0, 0, 32, 48});
  renderer_->pushClip({16, 0, 48, 24});
  Quad q;
  q.dest = {0, 0, 64, 48};
  q.color = {0, 255, 0, 255};
  renderer_->drawQuad(q);
  renderer_->popClip();
  renderer_->popClip();
  renderer_->endFrame();
  Image frame = renderer_->readPixels(nullptr);
  EXPECT_TRUE(near(at(frame, 20, 10), {0, 255, 0, 255}, 0));
  EXPECT_TRUE(near(at(frame, 10, 10), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(near(at(frame, 40, 10), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(near(at(frame, 20, 30), {0, 0, 0, 255}, 0));
}

TEST_P(RendererPixels, TargetsStartTransparentAndReadBackStraightAlpha) {
  RefPtr<Texture> target = renderer_->createTarget(20, 10);
  ASSERT_TRUE(target);
  EXPECT_EQ(renderer_->readPixels(target.get()).pixel(5, 5).a, 0);
  ASSERT_TRUE(renderer_->pushTarget(target.get()));
  Quad q;
  q.dest = {0, 5, 20, 5};  // the upper half, y up
  q.color = {255, 0, 0, 128};
  renderer_->drawQuad(q);
  renderer_->popTarget();
  Image canvas = renderer_->readPixels(target.get());
  EXPECT_TRUE(near(canvas.pixel(10, 2), {255, 0, 0, 128}, 4)) << show(canvas.pixel(10, 2));
  EXPECT_EQ(canvas.pixel(10, 8).a, 0);
}

// An area read back is exactly that box of the whole read, on a canvas and on the frame; an
// area partly off the target is cut to it, one wholly off gives nothing.
TEST_P(RendererPixels, AnAreaReadsBackAsTheSameBoxOfTheWhole) {
  RefPtr<Texture> pattern = Texture::create(fixtures::quadrants(8, 8));
  RefPtr<Texture> target = renderer_->createTarget(40, 30);
  ASSERT_TRUE(target);
  Quad q;
  q.texture = pattern.get();
  q.dest = {3, 5, 24, 16};
  ASSERT_TRUE(renderer_->pushTarget(target.get()));
  renderer_->drawQuad(q);
  renderer_->popTarget();
  renderer_->beginFrame({0, 0, 0, 255});
  renderer_->drawQuad(q);
  renderer_->endFrame();
  const struct {
    Texture* target;
    Rect area;
  } cases[] = {
      {target.get(), {2.5f, 4.2f, 20, 12}},
      {target.get(), {30, 20, 50, 50}},
      {nullptr, {10, 9, 17, 13}},
  };
  for (const auto& c : cases) {
    const Image whole = renderer_->readPixels(c.target);
    const PixelBox box = pixelBoxOf(c.area, whole.width(), whole.height());
    const Image part = renderer_->readPixelArea(c.target, c.area);
    ASSERT_EQ(part.width(), box.width);
    ASSERT_EQ(part.height(), box.height);
    for (int y = 0; y < box.height; ++y)
      for (int x = 0; x < box.width; ++x)
        ASSERT_EQ(part.pixel(x, y), whole.pixel(box.x + x, box.y + y)) << x << "," << y;
  }
  const Image drawn = renderer_->readPixelArea(target.get(), q.dest);
  ASSERT_EQ(drawn.width(), 24);
  ASSERT_EQ(drawn.height(), 16);
  EXPECT_TRUE(near(drawn.pixel(1, 1), {255, 0, 0, 255}, 0)) << show(drawn.pixel(1, 1));
  EXPECT_TRUE(near(drawn.pixel(22, 14), {255, 255, 255, 255}, 0)) << show(drawn.pixel(22, 14));
  EXPECT_TRUE(renderer_->readPixelArea(target.get(), {41, 0, 5, 5}).empty());
}

TEST_P(RendererPixels, NearestFilteringKeepsHardEdgesWhenMagnified) {
  Image two(2, 1);
  two.setPixel(0, 0, {255, 255, 255, 255});
  two.setPixel(1, 0, {0, 0, 0, 255});
  RefPtr<Texture> t = Texture::create(std::move(two));
  t->setAntiAliased(false);
  renderer_->beginFrame({0, 0, 255, 255});
  Quad q;
  q.texture = t.get();
  q.dest = {0, 0, 64, 48};
  renderer_->drawQuad(q);
  renderer_->endFrame();
  Image frame = renderer_->readPixels(nullptr);
  EXPECT_TRUE(near(at(frame, 4, 20), {255, 255, 255, 255}, 0));
  EXPECT_TRUE(near(at(frame, 60, 20), {0, 0, 0, 255}, 0));
  // Each pixel shows one texel or the other, never a blend of the two.
  for (int x = 0; x < 64; ++x) {
    const Color4B c = at(frame, x, 20);
    EXPECT_TRUE(near(c, {255, 255, 255, 255}, 0) || near(c, {0, 0, 0, 255}, 0)) << x << " " << show(c);
  }
}

TEST_P(RendererPixels, QueuedWorkRunsWhenAskedAndOnlyOnce) {
  int runs = 0;
  renderer_->enqueue([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  renderer_->renderNow();
  EXPECT_EQ(runs, 1);
  renderer_->beginFrame({0, 0, 0, 255});
  renderer_->endFrame();
  EXPECT_EQ(runs, 1);
}

TEST_P(RendererPixels, TexturesOutliveTheirRendererSafely) {
  RefPtr<Texture> t = Texture::create(fixtures::solid(4, 4, {1, 2, 3, 255}));
  renderer_->beginFrame({0, 0, 0, 255});
  Quad q;
  q.texture = t.get();
  q.dest = {0, 0, 4, 4};
  renderer_->drawQuad(q);
  renderer_->endFrame();
  renderer_.reset();
  t = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererPixels,
                         ::testing::Values(Backend{SdlRenderer::Headless::OpenGL, false},
                                           Backend{SdlRenderer::Headless::Software, false},
                                           Backend{SdlRenderer::Headless::OpenGL, true}),
                         [](const auto& info) {
                           return std::string(fixtures::backendName(info.param.which)) +
                                  (info.param.startedOnAWorker ? "StartedOnAWorker" : "");
                         });

// An engine asked for its renderer early draws with it as with one made at its first frame, and
// one that ends before it draws waits for the start and closes it.
TEST(EarlyRenderer, DrawsWhenTakenAndClosesWhenNot) {
  for (bool draws : {true, false}) {
    fixtures::TempDir data;
    EngineOptions o;
    o.windowSize = {64, 48};
    o.dataDir = data.path();
    o.earlyRenderer = true;
    Engine e(o);
    if (!draws) continue;
    Renderer& r = e.renderer();
    r.beginFrame({10, 20, 30, 255});
    r.endFrame();
    const Image frame = r.readPixels(nullptr);
    ASSERT_EQ(frame.width(), 64);
    EXPECT_TRUE(near(frame.pixel(5, 5), {10, 20, 30, 255}, 0)) << show(frame.pixel(5, 5));
  }
}

}  // namespace
