/*
 * Checks how pictures get into the texture cache, when their pixels are decoded, how failures are
 * reported and when entries leave. A load yields a texture that knows its size, while
 * pendingPixels delivers the pixels, decoding them on the spot or taking what a worker has
 * prepared. Asynchronous requests come back through callbacks on the main thread, so those tests
 * have to run a frame or the main queue before they look at results. Raw pointers from the cache
 * are borrowed; a test that needs a texture to outlast its entry holds a RefPtr.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "PictureFixtures.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Sets up an engine over two good pictures, one of them in a subdirectory, and a file with a
// picture's name but no picture in it.
struct CacheFixture {
  CacheFixture() {
    fixtures::writePng(t.asset("a.png"), fixtures::solid(4, 3, {9, 9, 9, 255}));
    fixtures::writePng(t.asset("pics/b.png"), fixtures::solid(5, 2, {7, 7, 7, 255}));
    fixtures::writeBytes(t.asset("broken.png"), "not a picture at all");
  }
  TextureCache& cache() { return t.engine.textures(); }
  std::vector<std::string> events() { return t.engine.events().all(); }
  fixtures::TestEngine t;
};

TEST(TextureCache, LoadsByPlainNameAndFindsItUnderTheSameName) {
  CacheFixture f;
  EXPECT_EQ(f.cache().find("pics/b.png"), nullptr);
  Texture* b = f.cache().load("pics/b.png");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->pixelsWide(), 5);
  EXPECT_EQ(b->pixelsHigh(), 2);
  EXPECT_EQ(b->key(), "pics/b.png");
  EXPECT_EQ(f.cache().find("pics/b.png"), b);
  // A second load must hand back the cached texture, not a new one.
  EXPECT_EQ(f.cache().load("pics/b.png"), b);
}

TEST(TextureCache, MissingOrCorruptPicturesGiveNullAndOneEventEach) {
  CacheFixture f;
  EXPECT_EQ(f.cache().load("nope.png"), nullptr);
  // Asking again for a missing picture still gives null but adds no second event.
  EXPECT_EQ(f.cache().load("nope.png"), nullptr);
  EXPECT_EQ(f.cache().load("broken.png"), nullptr);
  EXPECT_EQ(f.events(), (std::vector<std::string>{"missing picture nope.png", "missing picture broken.png"}));
}

// A loaded PNG has its size at once and its pixels when first asked for (the renderer's upload);
// one whose header reads well but whose body is cut short is reported missing then, and draws
// nothing. A file that is no PNG is still refused at once.
TEST(TextureCache, LoadedPicturesDecodeWhenFirstDrawn) {
  CacheFixture f;
  const std::string whole = encodePng(fixtures::quadrants(8, 6));
  // A PNG ends with a 12-byte IEND chunk, so cutting 20 bytes also takes 8 from the chunk before
  // it, while the header with the size stays whole.
  fixtures::writeBytes(f.t.asset("cut.png"), whole.substr(0, whole.size() - 20));
  Texture* a = f.cache().load("a.png");
  Texture* cut = f.cache().load("cut.png");
  ASSERT_TRUE(a && cut);
  EXPECT_EQ(cut->contentSize(), (Size{8, 6}));
  // The bytes are counted from the sizes at 4 per pixel, (12 + 48) * 4 = 240, before anything is
  // decoded.
  EXPECT_EQ(f.cache().byteSize(), (4 * 3 + 8 * 6) * 4u);
  EXPECT_TRUE(f.events().empty());

  EXPECT_EQ(a->pendingPixels().pixel(3, 2), (Color4B{9, 9, 9, 255}));
  EXPECT_TRUE(cut->pendingPixels().empty());
  // The second call shows that a failed decode is remembered and not reported again.
  EXPECT_TRUE(cut->pendingPixels().empty());
  EXPECT_EQ(f.events(), (std::vector<std::string>{"missing picture cut.png"}));
}

// Pictures about to be shown decode on a worker; the draw takes the result, and a picture that
// proves broken is still reported once, by the thread that draws.
TEST(Texture, DeferredPixelsDecodedAheadComeFromAWorkerOnce) {
  ImageLoader loader(1);
  // The worker writes these without a lock, so the test reads them only after pendingPixels has
  // handed over the decoded picture.
  int decodes = 0, broken = 0;
  std::thread::id decodedOn;
  RefPtr<Texture> t = Texture::createDeferred(
      4, 3,
      [&] {
        ++decodes;
        decodedOn = std::this_thread::get_id();
        return fixtures::solid(4, 3, {9, 9, 9, 255});
      },
      [&] { ++broken; });
  t->decodeAhead(loader);
  // Sending the same texture ahead twice must not decode it twice.
  t->decodeAhead(loader);
  EXPECT_EQ(t->pendingPixels().pixel(1, 1), (Color4B{9, 9, 9, 255}));
  EXPECT_EQ(decodes, 1);
  EXPECT_NE(decodedOn, std::this_thread::get_id());

  std::thread::id reportedOn;
  RefPtr<Texture> wrong = Texture::createDeferred(
      4, 3,
      [] {
        // The picture decodes, but 2 x 2 is not the promised 4 x 3, and that counts as broken too.
        return fixtures::solid(2, 2, {9, 9, 9, 255});
      },
      [&] {
        ++broken;
        reportedOn = std::this_thread::get_id();
      });
  wrong->decodeAhead(loader);
  EXPECT_TRUE(wrong->pendingPixels().empty());
  EXPECT_TRUE(wrong->pendingPixels().empty());
  EXPECT_EQ(broken, 1);
  EXPECT_EQ(reportedOn, std::this_thread::get_id());
  EXPECT_EQ(wrong->inkArea().size.width, 0) << "a blank texture has no ink";
}

// A loader that shuts down drops the decodes it has not started; the picture is then decoded at
// its draw as if it had never been sent ahead.
TEST(Texture, PixelsSentAheadToALoaderThatWentAreDecodedAtTheDraw) {
  auto loader = std::make_unique<ImageLoader>(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // This job keeps the loader's single worker busy, so the decode sent next has to wait in the
  // queue.
  loader->submit([released] { released.wait(); });
  RefPtr<Texture> t = Texture::createDeferred(4, 3, [] { return fixtures::solid(4, 3, {9, 9, 9, 255}); });
  t->decodeAhead(*loader);
  // Closing waits for the blocked job, which waits for the release below; done on this thread it
  // would never return.
  std::thread closing([&loader] { loader.reset(); });
  // The loader drops its waiting jobs as it starts to close, then waits for the running one.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Released too early, the worker might still take the waiting decode, and the test would pass
  // without a dropped job.
  release.set_value();
  closing.join();
  EXPECT_EQ(t->pendingPixels().pixel(3, 2), (Color4B{9, 9, 9, 255}));
}

TEST(TextureCache, RealRunsDecodeAheadAndStillReportABrokenPictureOnce) {
  // Declared before the engine, the directories are destroyed after it, so its files are still
  // there while it shuts down.
  fixtures::TempDir assets, data;
  fixtures::writePng(assets.file("a.png"), fixtures::solid(4, 4, {1, 1, 1, 255}));
  const std::string whole = encodePng(fixtures::quadrants(8, 6));
  fixtures::writeBytes(assets.file("cut.png"), whole.substr(0, whole.size() - 20));
  EngineOptions o;
  o.headless = false;
  o.assetRoots = {assets.path()};
  o.dataDir = data.path();
  Engine e(o);
  Texture* a = e.textures().load("a.png");
  Texture* cut = e.textures().load("cut.png");
  ASSERT_TRUE(a && cut);
  e.textures().decodeAhead(a);
  e.textures().decodeAhead(cut);
  EXPECT_EQ(a->pendingPixels().pixel(3, 3), (Color4B{1, 1, 1, 255}));
  EXPECT_TRUE(cut->pendingPixels().empty());
  EXPECT_EQ(e.events().all(), (std::vector<std::string>{"missing picture cut.png"}));
}

// A shrunk picture is a thumbnail of a big, mostly empty drawing: it keeps its shrunk size but
// holds only the pixels around its ink.
TEST(TextureCache, AShrunkPictureHoldsOnlyItsInkedPart) {
  CacheFixture f;
  Image drawing(40, 20);
  // The ink lies on even coordinates, so halving the picture maps whole 2 x 2 blocks of one colour
  // to single pixels and leaves no blended edge.
  for (int y = 8; y < 12; ++y)
    for (int x = 20; x < 24; ++x) drawing.setPixel(x, y, {200, 10, 10, 255});
  fixtures::writePng(f.t.asset("drawing.png"), drawing);
  Texture* t = f.cache().loadShrunk("drawing.png", 2);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->contentSize(), (Size{20, 10}));
  EXPECT_EQ(t->storedArea(), (Rect{9, 3, 4, 4})) << "the ink at 10..11 x 4..5, and a pixel around it";
  EXPECT_EQ(t->inkArea(), t->storedArea());
  EXPECT_EQ(f.cache().byteSize(), 4 * 4 * 4u);
  const Image& held = t->pendingPixels();
  ASSERT_EQ(held.width(), 4);
  EXPECT_EQ(held.pixel(0, 0).a, 0);
  // Held pixels count from the corner of the stored area: 1,1 here is 10,4 in the shrunk picture,
  // the first pixel with ink.
  EXPECT_EQ(held.pixel(1, 1), (Color4B{200, 10, 10, 255}));
}

// Loaded pictures go once nothing shows them; what was preloaded or added by hand stays.
TEST(TextureCache, ReleasesOnlyTheLoadedPicturesNothingElseHolds) {
  CacheFixture f;
  fixtures::writePng(f.t.asset("c.png"), fixtures::solid(2, 2, {1, 1, 1, 255}));
  // This reference from outside the cache is what keeps a.png through the first release;
  // pics/b.png has none and goes.
  RefPtr<Texture> shown(f.cache().load("a.png"));
  ASSERT_TRUE(f.cache().load("pics/b.png"));
  ASSERT_TRUE(f.cache().preload("c.png"));
  ASSERT_TRUE(f.cache().addImage(fixtures::solid(3, 3, {1, 2, 3, 4}), "added"));
  EXPECT_EQ(f.cache().byteSize(), (4 * 3 + 5 * 2 + 2 * 2 + 3 * 3) * 4u);

  EXPECT_EQ(f.cache().releaseUnused(), 1u);
  EXPECT_EQ(f.cache().find("pics/b.png"), nullptr);
  EXPECT_EQ(f.cache().find("a.png"), shown.get());
  EXPECT_TRUE(f.cache().find("c.png"));
  EXPECT_TRUE(f.cache().find("added"));

  shown = nullptr;
  EXPECT_EQ(f.cache().releaseUnused(), 1u);
  // What remains is the preloaded 2 x 2 and the added 3 x 3 picture: (4 + 9) * 4 = 52 bytes.
  EXPECT_EQ(f.cache().byteSize(), (2 * 2 + 3 * 3) * 4u);
  EXPECT_TRUE(f.cache().load("a.png")) << "a released picture loads again";
}

TEST(TextureCache, RemovesByKeyOrTextureAndAddsImagesUnderAKey) {
  CacheFixture f;
  Texture* a = f.cache().load("a.png");
  ASSERT_TRUE(a);
  f.cache().remove("a.png");
  EXPECT_EQ(f.cache().find("a.png"), nullptr);

  Texture* gif = f.cache().addImage(fixtures::solid(3, 3, {1, 2, 3, 4}), "x.gif_instant_1");
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->pendingPixels().pixel(1, 1), (Color4B{1, 2, 3, 4}));
  // Adding under a taken key replaces the entry. Nothing here holds the old texture, so gif must
  // not be used from this point on.
  Texture* replaced = f.cache().addImage(fixtures::solid(2, 2, {5, 5, 5, 5}), "x.gif_instant_1");
  EXPECT_EQ(f.cache().find("x.gif_instant_1"), replaced);
  EXPECT_EQ(replaced->pixelsWide(), 2);
  f.cache().remove(replaced);
  EXPECT_EQ(f.cache().find("x.gif_instant_1"), nullptr);
  EXPECT_EQ(f.cache().addImage(Image(), "empty"), nullptr);
}

TEST(TextureCache, AsyncReportsOncePerRequestOnTheMainThreadInTheNextFrame) {
  CacheFixture f;
  std::vector<std::pair<std::string, Texture*>> reports;
  const std::thread::id main = std::this_thread::get_id();
  auto report = [&](std::string name) {
    // The name is captured by value because the parameter is gone by the time the report runs; the
    // rest lives in the test body and can be captured by reference.
    return [&, name](Texture* t) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      reports.emplace_back(name, t);
    };
  };
  f.cache().loadAsync("a.png", report("a1"));
  f.cache().loadAsync("a.png", report("a2"));
  f.cache().loadAsync("nope.png", report("nope"));
  f.cache().loadAsync("broken.png", report("broken"));
  EXPECT_TRUE(reports.empty());
  // Four requests make three loads, as the two for a.png share one; each request still gets its
  // own report.
  EXPECT_EQ(f.cache().pendingLoads(), 3u);
  f.t.engine.frame(0.025f);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0].first, "a1");
  EXPECT_EQ(reports[1].first, "a2");
  EXPECT_TRUE(reports[0].second);
  EXPECT_EQ(reports[0].second, reports[1].second);
  EXPECT_EQ(reports[0].second, f.cache().find("a.png"));
  EXPECT_EQ(reports[2], (std::pair<std::string, Texture*>{"nope", nullptr}));
  EXPECT_EQ(reports[3], (std::pair<std::string, Texture*>{"broken", nullptr}));
  // Another frame must not repeat any report.
  f.t.engine.frame(0.025f);
  EXPECT_EQ(reports.size(), 4u);
  EXPECT_EQ(f.cache().pendingLoads(), 0u);
}

TEST(TextureCache, AsyncOfACachedPictureReportsBeforeItReturns) {
  CacheFixture f;
  Texture* a = f.cache().load("a.png");
  Texture* reported = nullptr;
  f.cache().loadAsync("a.png", [&](Texture* t) { reported = t; });
  // No frame is run here: for a cached picture the callback is called inside loadAsync itself.
  EXPECT_EQ(reported, a);
}

TEST(TextureCache, RealTimeAsyncLoadsReportOnceDecoded) {
  fixtures::TempDir assets, data;
  fixtures::writePng(assets.file("a.png"), fixtures::solid(4, 4, {1, 1, 1, 255}));
  EngineOptions o;
  o.headless = false;
  o.assetRoots = {assets.path()};
  o.dataDir = data.path();
  Engine e(o);
  int reports = 0;
  Texture* got = nullptr;
  // Odd numbers share a.png, even ones ask for a missing name of their own, which makes 30
  // requests of each kind running together.
  for (int i = 0; i < 60; ++i)
    e.textures().loadAsync(i % 2 ? "a.png" : "missing" + std::to_string(i) + ".png", [&](Texture* t) {
      ++reports;
      if (t) got = t;
    });
  // Reports arrive when the main queue is run, so the test runs it itself. The limit of 400 rounds
  // of 2 ms ends the wait if a report is lost.
  for (int i = 0; i < 400 && reports < 60; ++i) {
    e.mainQueue().runPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(reports, 60);
  EXPECT_EQ(got, e.textures().find("a.png"));
}

TEST(TextureCache, PendingLoadsAreDroppedSafelyWhenTheEngineGoes) {
  CacheFixture f;
  // The fixture is destroyed at the end of the test without a frame having run, so the requests
  // are still unreported when the engine goes.
  for (int i = 0; i < 20; ++i) f.cache().loadAsync("a.png", [](Texture*) { FAIL() << "no report after shut-down"; });
}

TEST(TextureCache, ASavedFileRewrittenUnderTheSameNameIsLoadedAgain) {
  CacheFixture f;
  const std::string path = f.t.engine.files().writablePath() + "image_1_2.png";
  fixtures::writePng(path, fixtures::solid(4, 4, {255, 0, 0, 255}));
  Texture* first = f.cache().load(path);
  ASSERT_TRUE(first);
  fixtures::writePng(path, fixtures::solid(6, 6, {0, 255, 0, 255}));
  // A repeated load must notice that the file has changed instead of returning the cached 4 x 4
  // texture. The first pointer is not used again, as its texture may be gone.
  Texture* second = f.cache().load(path);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->pixelsWide(), 6);
  EXPECT_EQ(f.cache().find(path), second);
}

}  // namespace
