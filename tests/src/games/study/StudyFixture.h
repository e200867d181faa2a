#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "store/SqliteManager.h"

namespace study_test {

// A headless engine whose assets are a small folder written by the test (a strings.plist and
// whatever files a test adds) plus plain pictures placed in the texture cache, and whose writable
// directory is an empty temporary folder. Both are removed afterwards.
class StudyFixture : public ::testing::Test {
 protected:
  virtual engine::Size windowSize() const { return {800, 480}; }
  // Where the virtual clock starts, in seconds since the Unix epoch.
  virtual double epoch() const { return engine::EngineOptions{}.epoch; }

  void SetUp() override {
    char pattern[] = "/tmp/tintaroo-study-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    std::filesystem::create_directories(root + "/assets");
    writeTexts();
    for (const char* clip : {"ef_btn.mp3", "ef_right.mp3", "ef_success.mp3"}) sound(clip, 0.2);
    engine::EngineOptions options;
    options.windowSize = windowSize();
    options.epoch = epoch();
    options.assetRoots = {root + "/assets"};
    options.dataDir = root + "/data";
    eng = std::make_unique<engine::Engine>(options);
    // Software drawing: exact pixels, and no GL driver state for the leak checker to report.
    eng->setRenderer(engine::SdlRenderer::createHeadless(options.windowSize, engine::SdlRenderer::Headless::Software));
    eng->director().setAnimationInterval(0.025);
    eng->texts().load("strings.plist");
    driver = std::make_unique<engine::Driver>(*eng);
    addPictures();
    createTables();
  }

  // The tables exist once the child has seen a study page of each game.
  void createTables() {
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    store.createTable_font_game301();
    store.createTable_font_game404();
    store.createTable_font_game622();
    store.closeDataBase();
  }

  void TearDown() override {
    driver.reset();
    eng.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // The texts the screens read; a test may add more before SetUp through `extraTexts`.
  void writeTexts() {
    std::map<std::string, std::string> texts = {
        {"write_record", "我的书写"},  {"write_record2", "拼音书写"}, {"game301_py_3", "sān"},
        {"game301_bushou", "部首："},  {"game301_bihua", "笔画："},   {"game301_zuci", "组词："},
        {"game301_bs_3", "一"},        {"game301_bh_3", "3"},         {"game301_ci_3", "三天"},
        {"game622_objcn_2", "红苹果"}, {"game622_objcn_5", "猫"},
    };
    for (const auto& [k, v] : extraTexts) texts[k] = v;
    std::ofstream out(root + "/assets/strings.plist");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [k, v] : texts) out << "<key>" << k << "</key><string>" << v << "</string>\n";
    out << "<key>game301_anim_num_3</key><integer>3</integer>\n</dict></plist>\n";
  }

  // Every picture the screens place, as plain rectangles of roughly their real sizes.
  void addPictures() {
    const std::pair<const char*, engine::Size> sized[] = {
        {"game301write_userbg.png", {380, 380}},
        {"game404write_userbg.png", {400, 400}},
        {"game622_write_userbg.png", {420, 420}},
        {"game301write_btn_clear.png", {250, 120}},
        {"game301write_btn_save.png", {250, 120}},
        {"game404write_btn_clear.png", {220, 100}},
        {"game404write_btn_save.png", {220, 100}},
        {"game622_write_btn_clear.png", {180, 80}},
        {"game622_write_btn_save.png", {180, 80}},
        {"game622_write_btn_back.png", {180, 80}},
        {"btn_fallback.png", {80, 80}},
        {"btn_fallback2.png", {80, 80}},
        {"btn_fallback3.png", {80, 80}},
        {"btn_fallback4.png", {80, 80}},
        {"game301_gate_listbg.png", {300, 700}},
        {"game404record_listbg.png", {300, 700}},
        {"game622_record_listbg.png", {300, 700}},
        {"game301record_list_btn_del.png", {60, 60}},
        {"game404record_list_btn_del.png", {60, 60}},
        {"game622_record_list_btn_del.png", {60, 60}},
        {"game301_game_btn_write.png", {200, 90}},
        {"game301_game_btn_record.png", {200, 90}},
        {"gamebaby_btn_prev.png", {80, 80}},
        {"gamebaby_btn_next.png", {80, 80}},
        {"game301_3_pic.png", {250, 250}},
        {"game301_3_anim1.png", {200, 200}},
        {"o1.png", {100, 100}},
        {"o2.png", {100, 100}},
        {"o3.png", {100, 100}},
        {"o4.png", {100, 100}},
    };
    for (const auto& [name, size] : sized) picture(name, static_cast<int>(size.width), static_cast<int>(size.height));
    // A 4 x 4 brush is one pixel at the brush's factor of 0.25 on an 800 x 480 window.
    picture("point_black.png", 4, 4, {0, 0, 0, 255});
  }

  // A short tone under an asset name; the mixer tells the format from the bytes, not the name.
  void sound(const std::string& name, double seconds) const {
    const int rate = 8000;
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::string wav = "RIFF";
    auto put = [&wav](uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
      put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.3))), 2);
    std::ofstream(root + "/assets/" + name, std::ios::binary) << wav;
  }

  void picture(const std::string& name, int width, int height, engine::Color4B fill = {200, 200, 200, 255}) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, fill);
    eng->textures().addImage(std::move(image), name);
  }

  // Runs the scene and returns its screen layer.
  template <class T>
  T* show(const engine::RefPtr<engine::Scene>& scene) {
    eng->director().replaceScene(scene);
    driver->frame();
    return running<T>();
  }

  // Leaves the screen by the back key or by tapping the back sprite at (92 %, 90 %).
  void goBack(bool useKey) {
    if (useKey)
      driver->keyBack();
    else
      driver->tap({92, 90});
  }

  // The running screen as T, or null when another screen runs.
  template <class T>
  T* running() const {
    engine::Scene* scene = eng->director().currentScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<T*>(scene->children().front().get());
  }

  // The first sprite under `node` (itself included) that shows the picture, or null; unlike the
  // driver's search it also looks into a screen that a transition is taking away.
  static engine::Sprite* spriteShowing(engine::Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->pictureName() == picture) return sprite;
    for (const auto& child : node->children())
      if (engine::Sprite* found = spriteShowing(child.get(), picture)) return found;
    return nullptr;
  }

  std::string writable() const { return eng->files().writablePath(); }

  // The pictures saved in the writable directory, sorted.
  std::vector<std::string> savedPictures() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(writable()))
      if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  SqliteRows query(const std::string& statement) {
    SqliteManager store;
    if (!store.openOrCreateSqliteDatebase()) return {};
    SqliteRows rows = store.searchData(statement);
    store.closeDataBase();
    return rows;
  }

  bool sawEvent(const std::string& line) const { return eng->events().contains(line); }

  std::map<std::string, std::string> extraTexts;
  std::string root;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::Driver> driver;
};

}  // namespace study_test
