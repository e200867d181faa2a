/*
 * Checks how a frame's rectangle is fitted to its texture, and how the cache shares ownership of
 * frames and drops them by name or by texture.
 */
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace {

TEST(SpriteFrame, RectIsCutToThePictureAndEmptyMeansWhole) {
  RefPtr<Texture> t = Texture::create(fixtures::solid(10, 8, {0, 0, 0, 255}));
  EXPECT_EQ(SpriteFrame::create(t.get(), {})->rect(), (Rect{0, 0, 10, 8}));
  // From the corner at 6,4 the picture has 10 - 6 = 4 columns and 8 - 4 = 4 rows left.
  EXPECT_EQ(SpriteFrame::create(t.get(), {6, 4, 10, 10})->rect(), (Rect{6, 4, 4, 4}));
  EXPECT_EQ(SpriteFrame::create(nullptr, {0, 0, 1, 1}), nullptr);
}

TEST(SpriteFrameCache, AddsFindsAndRemovesByKeyAndByTexture) {
  RefPtr<Texture> a = Texture::create(fixtures::solid(4, 4, {0, 0, 0, 255}));
  RefPtr<Texture> b = Texture::create(fixtures::solid(4, 4, {0, 0, 0, 255}));
  SpriteFrameCache cache;
  RefPtr<SpriteFrame> a0 = SpriteFrame::create(a.get(), {0, 0, 2, 2});
  cache.add(a0.get(), "x.gif_0");
  // The temporary RefPtr dies with this statement, so the cache has to hold a reference of its
  // own.
  cache.add(SpriteFrame::create(a.get(), {2, 0, 2, 2}).get(), "x.gif_1");
  cache.add(SpriteFrame::create(b.get(), {}).get(), "y.gif_0");
  cache.add(nullptr, "null");
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.find("x.gif_0"), a0.get());
  // One reference is a0 and the other the cache's; removing the texture's frames must give the
  // second one back.
  EXPECT_EQ(a0->referenceCount(), 2);
  cache.removeFramesOfTexture(a.get());
  EXPECT_EQ(cache.find("x.gif_0"), nullptr);
  EXPECT_EQ(cache.find("x.gif_1"), nullptr);
  EXPECT_EQ(a0->referenceCount(), 1);
  EXPECT_TRUE(cache.find("y.gif_0"));
  cache.remove("y.gif_0");
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
