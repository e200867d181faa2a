#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/input/EventListener.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui::test {

// A headless 800 x 480 engine running one scene with one layer whose own listener (claiming
// every touch, not swallowing, as the screens' listeners do) records what reaches it.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("ui-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial()));
    EngineOptions options;
    options.dataDir = dataDir_.string();
    engine = std::make_unique<Engine>(options);
    engine->director().setAnimationInterval(0.025);
    scene = Scene::create();
    layer = Layer::create();
    scene->addChild(layer.get());
    auto listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [this](Touch*) {
      layerTouches.push_back("began");
      return true;
    };
    listener->onTouchEnded = [this](Touch*) { layerTouches.push_back("ended"); };
    engine->input().addListener(listener, layer.get());
    engine->director().runWithScene(scene);
    driver = std::make_unique<Driver>(*engine);
    driver->frame();
  }

  ~UiFixture() override {
    driver.reset();
    layer = nullptr;
    scene = nullptr;
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  // A picture of one colour in the texture cache under `name`.
  void picture(const std::string& name, int width, int height, Color4B fill = {255, 255, 255, 255}) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, fill);
    engine->textures().addImage(std::move(image), name);
  }

  // Scene points (pixels, y up) to the driver's percentages.
  static Vec2 pct(Vec2 p) { return {p.x / 8.0f, p.y / 4.8f}; }
  void tap(Vec2 p) { driver->tap(pct(p)); }
  void press(Vec2 p) { driver->press(pct(p)); }
  void move(Vec2 p) { driver->move(pct(p)); }
  void release(Vec2 p) { driver->release(pct(p)); }
  void drag(Vec2 from, Vec2 to, double seconds = 0.3) { driver->drag(pct(from), pct(to), seconds); }

  // Records "NAME began" and so on for a widget's touch events.
  void record(Widget* widget, const std::string& name) {
    widget->addTouchEventListener([this, name](Widget*, Widget::TouchEventType type) {
      static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
      events.push_back(name + " " + kNames[static_cast<int>(type)]);
    });
  }

  // The recorded events without the moves.
  std::vector<std::string> withoutMoves() const {
    std::vector<std::string> out;
    for (const std::string& e : events)
      if (e.find(" moved") == std::string::npos) out.push_back(e);
    return out;
  }

  std::unique_ptr<Engine> engine;
  RefPtr<Scene> scene;
  RefPtr<Layer> layer;
  std::unique_ptr<Driver> driver;
  std::vector<std::string> layerTouches;
  std::vector<std::string> events;

 private:
  static int& serial() {
    static int n = 0;
    return n;
  }
  std::filesystem::path dataDir_;
};

using Strings = std::vector<std::string>;

}  // namespace engine::ui::test
