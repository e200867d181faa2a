// The play-time timer: started once per process on the way into the game list.
#include <thread>

#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GateSence.h"
#include "shell/MenuSence.h"

using namespace engine;

void MenuSence::gotoGateSenceAndStartFCM() {
  if (!GameUtil::isFcmThreadStart) {
    GameUtil::isFcmThreadStart = true;
    GameUtil::fcmMinute = current().settings().getInt("user_selectedd_percent", 50) + 10;
    std::thread(&MenuSence::startFangChenMiThread).detach();
  }
  replaceSence(GateSence::createScene(savedItemNo, true));
}

void MenuSence::startFangChenMiThread() {
  // The worker reaches the engine only through hand-overs to the main thread. It holds the clock
  // and the queue itself, so an engine that ends first leaves it nothing dangling.
  std::shared_ptr<Clock> clock = current().sharedClock();
  std::shared_ptr<MainThreadQueue> mainQueue = current().sharedMainQueue();
  if (GameUtil::fcmMinute > 0) clock->sleepFor(GameUtil::fcmMinute * 60.0);
  mainQueue->post([] {
    Audio& audio = current().audio();
    audio.stopAllEffects();
    if (audio.isMusicPlaying()) audio.stopMusic();
    audio.playMusic("parentgate_fcm_timeup.mp3", false);
  });
  clock->sleepFor(4);
  mainQueue->post([] { current().director().end(); });
}
