/*
 * Fills the texture cache and shows the progress as a percentage. initSence sets up the screen and
 * the expected count, then queues the loads; each one reports to loadingCallBack, which counts it
 * and updates the label. When the count reaches the expected number, the menu replaces this
 * screen.
 */
#include "shell/LoadingSence.h"

#include <thread>

#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "shell/MenuSence.h"

using namespace engine;

int LoadingSence::objNum = 10;

namespace {

// A name added or removed here changes the number of loads, so the 50 in initSence has to change
// with it. A total set too high would keep the menu from opening.
const char* const kPictures[] = {
    "btn_exit.png",
    "btn_fallback.png",
    "btn_main.png",
    "btn_next.png",
    "btn_prev.png",
    "btn_retry.png",
    "btn_sound_close.png",
    "btn_sound_open.png",
    "btn_start.png",
    "btn_start1.png",
    "ball.png",
    "ball_selected.png",
    "game_gate.png",
    "game_time.png",
    "game_top.png",
    "gatebg.png",
    "menubg.png",
    "progess.png",
    "progessbg.png",
    "resultbg.png",
    "resultbg_fail.png",
    "resultbg_finish.png",
    "resultbg_success.png",
    "sunshine.png",
    "yszc_bg.png",
    "yszc_btn_cancel.png",
    "yszc_btn_ok.png",
    "yszc_showbtn1.png",
    "yszc_showbtn2.png",
    "yszc_blackbg.png",
    "yszc_btn_back.png",
    "yszc_btn_second_exit.png",
    "yszc_btn_second_ok.png",
    "yszc_btn_second_base.png",
};

const char* const kEffects[] = {"ef_btn.mp3", "ef_clock.mp3", "ef_gamebtn.mp3", "ef_wrong.mp3"};

}  // namespace

RefPtr<Scene> LoadingSence::createScene() {
  return sceneWithLayer<LoadingSence>();
}

RefPtr<LoadingSence> LoadingSence::create() {
  return createSenceLayer<LoadingSence>();
}

bool LoadingSence::initSence() {
  // The background goes up before the queue is filled, so its picture is loaded ahead of the
  // others.
  current().textures().preload("menubg.png");
  addBackground("menubg.png", true);
  loadingLabel = addTextLabel("loading", 30, 50, 55, 1);
  RefPtr<Label> percent = Label::createWithSystemFont("0%", "Arial", 30);
  placeAt(percent.get(), 50, 45);
  designScale(percent.get(), 1);
  addChild(percent.get());
  percentLabel = percent.get();
  receivedCount = 0;
  // The 50 covers the fixed loads: 34 pictures, 3 bigboom, 4 fog, 4 star_ani and 5 title images.
  // With 10 icons the total is 60. Both counters are set before queueing, so an early report
  // counts against the right total.
  expectedCount = objNum + 50;
  queueLoads();
  for (const char* effect : kEffects) current().audio().preloadEffect(effect);
  return true;
}

void LoadingSence::queue(const std::string& name) {
  // A load may finish after this layer is gone; the weak reference lets the callback notice that
  // and drop the result.
  WeakRef<LoadingSence> self(this);
  current().textures().loadAsync(name, [self](Texture* texture) {
    if (self) self->loadingCallBack(texture);
  });
}

void LoadingSence::queueLoads() {
  for (const char* name : kPictures) queue(name);
  for (int i = 1; i <= 3; ++i) queue(formatName("bigboom_", i, ".png"));
  for (int i = 1; i <= 4; ++i) {
    queue(formatName("fog_", i, ".png"));
    queue(formatName("star_ani", i, ".png"));
  }
  for (int i = 1; i <= 5; ++i) queue(formatName("title_", i, ".png"));
  for (int i = 1; i <= objNum; ++i) queue(formatName("gate", i, ".png"));
}

void LoadingSence::loadingCallBack(Texture*) {
  // Reports beyond the total are dropped, so the label stops at 100% and the menu is opened once.
  if (receivedCount >= expectedCount) return;
  ++receivedCount;
  // The cast cuts off the fraction: 20 of 60 shows as 33%.
  const int percent = static_cast<int>(static_cast<float>(receivedCount) / static_cast<float>(expectedCount) * 100);
  char label[16];
  std::snprintf(label, sizeof label, "%d%%", percent);
  percentLabel->setString(label);
  if (receivedCount == expectedCount) {
    replaceSence(MenuSence::createScene(), SenceTransition::None);
    // The thread function is static, so the detached thread holds no pointer to this layer, which
    // the scene change gives up.
    std::thread(&LoadingSence::preDBThread).detach();
  }
}

void LoadingSence::preDBThread() {}

bool LoadingSence::isFileExistInWritablePath(const std::string& name) const {
  const Files& files = current().files();
  return files.exists(files.writablePath() + name);
}

bool LoadingSence::copyFileToWritablePath(const std::string& name) const {
  const Files& files = current().files();
  std::optional<std::string> data = files.readAll(name);
  // An unreadable source returns before the write, so a copy already in the writable path stays as
  // it was.
  if (!data) return false;
  return files.writeFile(files.writablePath() + name, *data);
}
