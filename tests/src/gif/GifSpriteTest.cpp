/*
 * Tests the sprites that play GIFs, along with the file name and signature checks and the textures
 * a movie hands out. Instant sprites hold one texture each, under a key with their own serial
 * number, and change it as time passes. Cached sprites instead share one texture and one sprite
 * frame per GIF frame, under keys made of the file's path and the frame index. Both kinds register
 * in the caches of the fixture's engine, so the tests look there to see what exists and what is
 * released. Sprites are held in local pointers, which let go before the fixture drops the engine.
 */
#include <cstdio>

#include "GifFixture.h"
#include "engine/scene/Scene.h"
#include "gif/CacheGif.h"
#include "gif/CacheGifData.h"
#include "gif/GIFMovieData.h"
#include "gif/GifUtils.h"
#include "gif/InstantGif.h"
#include "gif/InstantGifData.h"

namespace {

using namespace giftest;
using gifbuild::solid;

// Full-canvas frames in the palette's colours 1, 2, 3, ... with the given delays (centiseconds).
gifbuild::Gif coloured(std::vector<int> delaysCs) {
  gifbuild::Gif g;
  g.width = 3;
  g.height = 2;
  g.globalTable = kPalette;
  for (size_t i = 0; i < delaysCs.size(); ++i) {
    // The colours repeat after three frames: i = 0, 1, 2, 3 gives red, green, blue and red again.
    // Delays are in centiseconds, so 10 stands for 100 ms.
    g.frames.push_back(solid(0, 0, 3, 2, static_cast<uint8_t>(1 + i % 3)));
    g.frames.back().delayCs = delaysCs[i];
  }
  return g;
}

// One pixel is enough because each frame has a single colour. A missing texture, or one without
// pending pixels, gives a value that matches none of the palette's colours.
uint32_t colourOf(const engine::Texture* t) {
  if (!t || t->pendingPixels().empty()) return 0xDEADBEEF;
  const engine::Color4B c = t->pendingPixels().pixel(0, 0);
  return packPixel(c.r, c.g, c.b, c.a);
}

class GifSprite : public GifFixture {
 protected:
  engine::TextureCache& textures() { return eng->textures(); }
  engine::SpriteFrameCache& frames() { return eng->spriteFrames(); }
  // Animated sprites are driven through the scheduler's "update" entry, so its absence is how the
  // tests recognise a still one.
  bool scheduled(const engine::Node* n) { return eng->sceneRuntime().scheduler.isScheduled(n, "update"); }
};

struct NameCase {
  const char* path;
  bool passes;
};

// Checking a name needs neither a file nor an engine, so this suite does without the fixture.
class GifExtension : public ::testing::TestWithParam<NameCase> {};

TEST_P(GifExtension, AcceptsOnlyDotGifAndDotCapitalGif) {
  EXPECT_EQ(GifBase::hasGifExtension(GetParam().path), GetParam().passes);
}

// The cases go by their number, because test names allow no dots and one of the paths is null.
INSTANTIATE_TEST_SUITE_P(Names, GifExtension,
                         ::testing::Values(NameCase{"bihua/4E00.gif", true}, NameCase{"a.Gif", true},
                                           NameCase{".gif", true}, NameCase{"A.GIF", false}, NameCase{"a.gIf", false},
                                           NameCase{"a.giF", false}, NameCase{"gif", false}, NameCase{"a_gif", false},
                                           NameCase{"a.gif.png", false}, NameCase{nullptr, false}));

TEST_F(GifSprite, SignatureCheckKnowsTheThreeVersionsAndKeepsThePosition) {
  // Six bytes are enough, as "GIF89a" shows with nothing after it. "GIF8" and the empty file end
  // before a signature is complete, and the position has to be restored after those short reads
  // too.
  const std::vector<std::pair<std::string, bool>> cases = {{"GIF87a....", true}, {"GIF89a", true}, {"GIFVERxx", true},
                                                           {"GIF90a", false},    {"GIF8", false},  {"", false}};
  for (const auto& [content, expected] : cases) {
    FILE* f = std::fopen(write("sig.bin", content).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(GifUtils::isGifFile(f), expected) << content;
    EXPECT_EQ(std::ftell(f), 0) << content;
    std::fclose(f);
  }
  // The check reads from the current position, here 2, and returns to it. Going back to the start
  // of the file instead would pass the cases above and fail here.
  FILE* f = std::fopen(write("sig.bin", "xxGIF89a").c_str(), "rb");
  std::fseek(f, 2, SEEK_SET);
  EXPECT_TRUE(GifUtils::isGifFile(f));
  EXPECT_EQ(std::ftell(f), 2);
  std::fclose(f);
  EXPECT_FALSE(GifUtils::isGifFile(nullptr));
}

TEST_F(GifSprite, AnInstantSpriteShowsFrameZeroUnderItsOwnKey) {
  write("anim.gif", coloured({10, 10}));
  engine::RefPtr<InstantGifData> sprite = InstantGifData::create("anim.gif");
  ASSERT_TRUE(sprite);
  const std::string key = dir + "/anim.gif_instant_" + std::to_string(sprite->serial());
  // The frame index plays no part in the key, since the sprite has a single texture. The key holds
  // the full path although the sprite was created from the bare name.
  EXPECT_EQ(sprite->getGifFrameName(5), key);
  EXPECT_EQ(textures().find(key), sprite->texture());
  EXPECT_EQ(colourOf(sprite->texture()), kRed);
  EXPECT_EQ(sprite->contentSize().width, 3);
  EXPECT_TRUE(scheduled(sprite.get()));
}

TEST_F(GifSprite, AOneFrameGifIsStill) {
  write("still.gif", coloured({10}));
  engine::RefPtr<InstantGifData> sprite = InstantGifData::create("still.gif");
  ASSERT_TRUE(sprite);
  // With one frame there is nothing to animate, so the sprite does not ask for updates.
  EXPECT_FALSE(scheduled(sprite.get()));
  EXPECT_EQ(colourOf(sprite->texture()), kRed);
}

TEST_F(GifSprite, CreationFailsForBadNamesAndUnreadableGifs) {
  write("shout.GIF", coloured({10}));
  write("broken.gif", "GIF89a but nothing after");
  // The names fail at different points: "shout.GIF" holds a good GIF but has the wrong extension,
  // "broken.gif" has a good name and signature but no content, and "x" is shorter than an
  // extension.
  for (const char* path : {"shout.GIF", "missing.gif", "broken.gif", "", "x"}) {
    EXPECT_FALSE(InstantGifData::create(path)) << path;
    EXPECT_FALSE(CacheGifData::create(path)) << path;
  }
  EXPECT_FALSE(InstantGif::create((dir + "/broken.gif").c_str()));
  EXPECT_FALSE(InstantGif::create((dir + "/missing.gif").c_str()));
  EXPECT_FALSE(CacheGif::create(std::fopen(write("text.txt", "plain text").c_str(), "rb"), "text.txt"));
  // A failed creation must leave nothing behind in the caches, whichever step it failed at.
  EXPECT_EQ(textures().size(), 0u);
  EXPECT_EQ(frames().size(), 0u);
}

TEST_F(GifSprite, TheAnimationFollowsTheFrameTimeAndSkipsLongFrames) {
  write("half.gif", coloured({50, 50, 50}));
  engine::RefPtr<InstantGifData> sprite = InstantGifData::create("half.gif");
  ASSERT_TRUE(sprite);
  // A step longer than one second is dropped. Had it counted, the time would be 1500 ms and the
  // third frame would show instead of red.
  sprite->update(1.5f);
  EXPECT_EQ(colourOf(sprite->texture()), kRed);
  // The time is now 500 ms, still the first frame, because a frame's interval includes its end.
  // The next steps lead to 625 ms, in the second frame, and 1125 ms, in the third. These fractions
  // of a second are exact in binary, so no rounding blurs the limits.
  sprite->update(0.5f);
  EXPECT_EQ(colourOf(sprite->texture()), kRed);
  sprite->update(0.125f);
  EXPECT_EQ(colourOf(sprite->texture()), kGreen);
  sprite->update(0.5f);
  EXPECT_EQ(colourOf(sprite->texture()), kBlue);
  // A whole second still counts: 2125 ms folds back to 625.
  sprite->update(1.0f);
  EXPECT_EQ(colourOf(sprite->texture()), kGreen);
  // The key must still lead to the texture on show after several changes of frame.
  EXPECT_EQ(textures().find(sprite->getGifFrameName(0)), sprite->texture());
}

TEST_F(GifSprite, AScheduledSpriteAnimatesInTheRunningScene) {
  write("half.gif", coloured({50, 50}));
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  engine::RefPtr<InstantGifData> sprite = InstantGifData::create("half.gif");
  ASSERT_TRUE(sprite);
  scene->addChild(sprite.get());
  eng->director().runWithScene(scene);
  // 25 steps of 25 ms make about 625 ms. The second frame runs from 501 to 1000 ms, so small
  // rounding differences do not matter. Nothing here calls update() directly: the running scene
  // has to do it.
  for (int i = 0; i < 25; ++i) eng->frame(0.025f);
  EXPECT_EQ(colourOf(sprite->texture()), kGreen);
}

TEST_F(GifSprite, TwoSpritesOfOneGifKeepTheirOwnTextures) {
  write("anim.gif", coloured({10, 10}));
  engine::RefPtr<InstantGifData> first = InstantGifData::create("anim.gif");
  engine::RefPtr<InstantGifData> second = InstantGifData::create("anim.gif");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->serial(), second->serial());
  EXPECT_NE(first->texture(), second->texture());
  // The keys are copied first, because the sprites that could give them are released below.
  const std::string firstKey = first->getGifFrameName(0);
  const std::string secondKey = second->getGifFrameName(0);
  first = nullptr;
  EXPECT_EQ(textures().find(firstKey), nullptr);
  EXPECT_EQ(textures().find(secondKey), second->texture());
  second = nullptr;
  EXPECT_EQ(textures().size(), 0u);
}

TEST_F(GifSprite, SerialsSkipTheLargestValueAndWrapToZero) {
  write("still.gif", coloured({10}));
  // The counter is static and outlives this test, so its value is put back afterwards.
  const uint32_t saved = InstantGifData::instantGifSerial;
  InstantGifData::instantGifSerial = 0xFFFFFFFD;
  std::vector<uint32_t> serials;
  for (int i = 0; i < 3; ++i) serials.push_back(InstantGifData::create("still.gif")->serial());
  InstantGifData::instantGifSerial = saved;
  // The counter moves on before it is used: from 0xFFFFFFFD it goes to 0xFFFFFFFE, then passes
  // over 0xFFFFFFFF to 0, then to 1.
  EXPECT_EQ(serials, (std::vector<uint32_t>{0xFFFFFFFE, 0, 1}));
}

TEST_F(GifSprite, EachInstantClassCountsItsOwnSerials) {
  const std::string path = write("still.gif", coloured({10}));
  const uint32_t dataBefore = InstantGifData::instantGifSerial;
  engine::RefPtr<InstantGif> fromFile = InstantGif::create(path.c_str());
  ASSERT_TRUE(fromFile);
  // Creating an InstantGif advances its own counter, whose new value is the sprite's serial, and
  // leaves the counter of InstantGifData alone.
  EXPECT_EQ(InstantGifData::instantGifSerial, dataBefore);
  EXPECT_EQ(fromFile->serial(), InstantGif::instantGifSerial);
  EXPECT_EQ(fromFile->getGifFrameName(0), path + "_instant_" + std::to_string(fromFile->serial()));
}

TEST_F(GifSprite, AFileSpriteReadsThroughItsHandle) {
  const std::string path = write("anim.gif", coloured({10, 10}));
  engine::RefPtr<InstantGif> sprite = InstantGif::create(std::fopen(path.c_str(), "rb"), "given/name.gif");
  ASSERT_TRUE(sprite);
  // The key is built from the given name and not from the path behind the handle. Searching
  // backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(sprite->getGifFrameName(0).rfind("given/name.gif_instant_", 0), 0u);
  sprite->update(0.15f);
  EXPECT_EQ(colourOf(sprite->texture()), kGreen);
}

TEST_F(GifSprite, ACachedSpriteWalksItsFrameListAndFoldsOnce) {
  write("steps.gif", coloured({10, 20, 30}));
  engine::RefPtr<CacheGifData> sprite = CacheGifData::create("steps.gif");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->frameList().totalDuration(), 600);
  EXPECT_EQ(sprite->frameList().size(), 3u);
  EXPECT_TRUE(scheduled(sprite.get()));
  const std::string name = dir + "/steps.gif";
  EXPECT_EQ(sprite->texture(), textures().find(name + "_0"));
  // Frames of 100, 200 and 300 ms end at 100, 300 and 600 ms, so 250 ms lies in the second one.
  sprite->updateGif(250);
  EXPECT_EQ(sprite->texture(), textures().find(name + "_1"));
  EXPECT_EQ(colourOf(sprite->texture()), kGreen);
  // The milliseconds add up: 250 + 450 = 700, less the total of 600, leaves 100, which is the end
  // of the first frame.
  sprite->updateGif(450);
  EXPECT_EQ(sprite->texture(), textures().find(name + "_0"));
  EXPECT_EQ(colourOf(sprite->texture()), kRed);
  // Neither step showed the third frame, yet its sprite frame and texture are already in the
  // caches.
  ASSERT_NE(frames().find(name + "_2"), nullptr);
  EXPECT_EQ(frames().find(name + "_2")->texture(), textures().find(name + "_2"));
}

TEST_F(GifSprite, CachedSpritesShareFramesAndTheLastOneClearsThem) {
  const std::string path = write("steps.gif", coloured({10, 20}));
  engine::RefPtr<CacheGifData> first = CacheGifData::create("steps.gif");
  engine::RefPtr<CacheGifData> second = CacheGifData::create("steps.gif");
  // This sprite is of the other class and opened by full path, yet it arrives at the same keys.
  // Three sprites of a GIF with two frames therefore need only two textures.
  engine::RefPtr<CacheGif> third = CacheGif::create(path.c_str());
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->texture(), second->texture());
  EXPECT_EQ(third->texture(), first->texture());
  EXPECT_EQ(textures().size(), 2u);
  EXPECT_EQ(frames().size(), 2u);
  first = nullptr;
  // Releasing one sprite must not take the shared frames away from the others. They go only with
  // the last user, whichever class it belongs to.
  EXPECT_EQ(frames().size(), 2u);
  second = nullptr;
  third = nullptr;
  EXPECT_EQ(textures().size(), 0u);
  EXPECT_EQ(frames().size(), 0u);
}

TEST_F(GifSprite, AOneFrameCachedSpriteIsStill) {
  const std::string path = write("still.gif", coloured({10}));
  engine::RefPtr<CacheGif> sprite = CacheGif::create(std::fopen(path.c_str(), "rb"), path.c_str());
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(scheduled(sprite.get()));
  EXPECT_EQ(colourOf(sprite->texture()), kRed);
}

TEST_F(GifSprite, MovieTextureShowsTheAskedFrameAndKeepsTheTime) {
  write("steps.gif", coloured({10, 20, 30}));
  GIFMovieData movie;
  ASSERT_TRUE(movie.init("steps.gif"));
  movie.setTime(250);
  EXPECT_EQ(colourOf(movie.GetTexture(1).get()), kGreen);
  // Indices outside the range are clamped: -4 gives the first frame and 3, one past the end, the
  // last. Wrapping round would give red for 3.
  EXPECT_EQ(colourOf(movie.GetTexture(-4).get()), kRed);
  EXPECT_EQ(colourOf(movie.GetTexture(3).get()), kBlue);
  // Drawing other frames for their textures must not move the playing position.
  EXPECT_EQ(movie.getTime(), 250u);
  // The static form needs no movie from the caller, and gives an empty pointer when the file
  // cannot be loaded.
  EXPECT_EQ(colourOf(GIFMovieData::StaticGetTexture("steps.gif", 2).get()), kBlue);
  EXPECT_FALSE(GIFMovieData::StaticGetTexture("missing.gif", 0));
}

}  // namespace
