// The play-time timer: started once per process on the way into the game list.
#include <memory>
#include <thread>

#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GateSence.h"
#include "shell/MenuSence.h"

using namespace engine;

namespace {
// When the timer started, on the engine's clock: written on the main thread before the worker
// starts, so the count runs from the entry into the game list, however late the worker wakes up.
double fcmStartedAt = 0;

constexpr double kEndAfterTimeUp = 4;

// Ends the app once the time-up sound has played for four seconds of the running app. A time-up
// that fell in the background plays on the return, so the end is counted from when it was heard,
// not from when the worker woke; until then this asks again on the next frame.
void endAfterTheTimeUpSound(const std::shared_ptr<double>& heardAt) {
  Engine& engine = current();
  if (*heardAt < 0 || engine.clock().monotonicSeconds() + 1e-6 < *heardAt + kEndAfterTimeUp) {
    engine.mainQueue().post([heardAt] { endAfterTheTimeUpSound(heardAt); });
    return;
  }
  engine.director().end();
}
}  // namespace

void MenuSence::gotoGateSenceAndStartFCM() {
  if (!GameUtil::isFcmThreadStart) {
    GameUtil::isFcmThreadStart = true;
    GameUtil::fcmMinute = current().settings().getInt("user_selectedd_percent", 50) + 10;
    fcmStartedAt = current().clock().monotonicSeconds();
    std::thread(&MenuSence::startFangChenMiThread).detach();
  }
  replaceSence(GateSence::createScene(savedItemNo, true));
}

void MenuSence::startFangChenMiThread() {
  // The worker reaches the engine only through hand-overs to the main thread. It holds the clock
  // and the queue itself, so an engine that ends first leaves it nothing dangling.
  std::shared_ptr<Clock> clock = current().sharedClock();
  std::shared_ptr<MainThreadQueue> mainQueue = current().sharedMainQueue();
  double due = fcmStartedAt;
  if (GameUtil::fcmMinute > 0) due += GameUtil::fcmMinute * 60.0;
  clock->sleepUntil(due);
  auto heardAt = std::make_shared<double>(-1);
  mainQueue->post([heardAt] {
    Audio& audio = current().audio();
    audio.stopAllEffects();
    if (audio.isMusicPlaying()) audio.stopMusic();
    audio.playMusic("parentgate_fcm_timeup.mp3", false);
    *heardAt = current().clock().monotonicSeconds();
  });
  clock->sleepUntil(due + kEndAfterTimeUp);
  mainQueue->post([heardAt] { endAfterTheTimeUpSound(heardAt); });
}
