/*
 * Checks that a real SDL window can be opened, drawn into and read back, and that an empty size is
 * refused.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "engine/render/sdl/Window.h"

using namespace engine;

namespace {

// The desktop window on SDL's offscreen driver: no display is needed to make and draw it.
TEST(Window, MakesAWindowWhoseRendererDrawsAndReadsBack) {
  // SDL picks its video driver when video starts, so the hint is of use only before that.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  std::unique_ptr<Window> window = Window::create("tintaroo", {120, 80});
  if (!window) GTEST_SKIP() << "no video here";
  EXPECT_EQ(window->pixelSize(), (Size{120, 80}));
  std::unique_ptr<SdlRenderer> renderer = window->createRenderer();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->frameSize(), (Size{120, 80}));
  renderer->beginFrame({0, 0, 0, 255});
  Quad q;
  q.dest = {0, 0, 60, 80};
  q.color = {255, 0, 0, 255};
  renderer->drawQuad(q);
  // The frame is read before it is ended, while what was drawn is still in place.
  Image frame = renderer->readPixels(nullptr);
  renderer->endFrame();
  EXPECT_TRUE(fixtures::near(frame.pixel(10, 40), {255, 0, 0, 255}, 0)) << fixtures::show(frame.pixel(10, 40));
  // The quad covers x 0..59, so this pixel must still have the clear colour.
  EXPECT_TRUE(fixtures::near(frame.pixel(100, 40), {0, 0, 0, 255}, 0));
  // The renderer is released before the window it was made from.
  renderer.reset();
}

TEST(Window, RefusesAnEmptySize) {
  EXPECT_EQ(Window::create("x", {0, 0}), nullptr);
}

}  // namespace
