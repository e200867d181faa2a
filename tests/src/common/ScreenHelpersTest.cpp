/*
 * Runs the animation helpers of BaseSence on a real engine and steps time by hand. Each test adds
 * or starts something on one layer, advances frames of 0.025 s and looks at the sprite's size or
 * scale. The window is 1600 by 480, so the design scale differs between x and y and a mix-up of
 * the axes would show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/BaseSence.h"
#include "common/SenceFactory.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/TextureCache.h"

namespace {

class HelperSence : public BaseSence {
 public:
  std::string kind() const override { return "HelperSence"; }
  using BaseSence::designScale;

 protected:
  bool initSence() override { return true; }
};

// Pictures "anim1.png" .. "anim4.png" of different widths, so each frame can be told apart.
class ScreenHelpers : public ::testing::Test {
 protected:
  ScreenHelpers() {
    // The process id keeps test programs running at the same time out of each other's directories.
    dir = std::filesystem::temp_directory_path() / ("helpers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "assets");
    for (int i = 1; i <= 4; ++i)
      std::ofstream(dir / "assets" / ("anim" + std::to_string(i) + ".png"), std::ios::binary)
          << engine::encodePng(engine::Image(10 * i, 8));
    engine::EngineOptions options;
    options.assetRoots = {(dir / "assets").string()};
    options.dataDir = (dir / "data").string();
    options.windowSize = {1600, 480};
    engine = std::make_unique<engine::Engine>(options);
    engine->director().setAnimationInterval(0.025);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    layer = createSenceLayer<HelperSence>();
    scene->addChild(layer.get());
    engine->director().runWithScene(scene);
  }
  // The layer reference goes before the engine, and the engine before the directory it was given
  // for its assets and data.
  ~ScreenHelpers() override {
    layer = nullptr;
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(0.025f);
  }
  // The pointers are borrowed from the layer and are valid only while the sprites remain its
  // children.
  std::vector<engine::Sprite*> sprites() const {
    std::vector<engine::Sprite*> out;
    for (auto& c : layer->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(c.get())) out.push_back(s);
    return out;
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::Engine> engine;
  engine::RefPtr<HelperSence> layer;
};

TEST_F(ScreenHelpers, RunAnimOnceShowsEachFrameOnceThenTheSpriteIsGone) {
  engine->textures().load("anim1.png");
  layer->runAnimOnce("anim", 4, 50, 50, 1, 0.1f);
  ASSERT_EQ(sprites().size(), 1u);
  engine::Sprite* s = sprites().front();
  EXPECT_EQ(s->localZOrder(), 3);
  std::vector<float> widths;
  // Four pictures of 0.1 s at 0.025 s per frame make 16 frames.
  for (int i = 0; i < 16; ++i) {
    frames(1);
    // Must come before s is read, because s dangles once the layer has dropped the sprite.
    if (sprites().empty()) break;
    if (widths.empty() || widths.back() != s->contentSize().width) widths.push_back(s->contentSize().width);
  }
  EXPECT_EQ(widths, (std::vector<float>{10, 20, 30, 40}));
  frames(2);
  EXPECT_TRUE(sprites().empty());
}

TEST_F(ScreenHelpers, ScaleOncePopsAndEndsAtTheDesignScale) {
  engine::RefPtr<engine::Sprite> s = engine::Sprite::create("anim1.png");
  layer->addChild(s.get());
  // An odd starting scale shows that scaleOnce sets its own and does not build on the old one.
  s->setScale(5);
  layer->scaleOnce(s.get(), 0.5f);
  // Only the width is stretched: 1600 / 800 * 0.5 gives 1.0 for x, while y ends at 0.5.
  EXPECT_FLOAT_EQ(s->scaleX(), 1600.0f / 800 * 0.5f);
  frames(3);
  EXPECT_GT(s->scaleX(), 1.0f);
  frames(10);
  EXPECT_FLOAT_EQ(s->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(s->scaleY(), 0.5f);
}

TEST_F(ScreenHelpers, APulseReturnsToItsStartScaleEveryCycle) {
  engine::RefPtr<engine::Sprite> s = engine::Sprite::create("anim1.png");
  layer->addChild(s.get());
  layer->designScale(s.get(), 1);
  layer->scaleBigToSmallRepeat(s.get());
  // The first step acts at time 0, so five cycles of 1.2 s end one frame after 48 * 5.
  frames(48 * 5 + 1);
  EXPECT_NEAR(s->scaleX(), 2.0f, 1e-4);
  EXPECT_NEAR(s->scaleY(), 1.0f, 1e-4);
}

}  // namespace
