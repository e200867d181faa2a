#pragma once

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class ListView;
}

// The game list: a scrolling row of the ten game icons; choosing one opens that game where it
// was left, and every game comes back here at the icon it was opened from.
class GateSence : public BaseSence {
 public:
  static int itemNo;
  static bool changeBgMusic;

  static engine::RefPtr<engine::Scene> createScene(int itemNo, bool changeBgMusic);
  static engine::RefPtr<GateSence> create();
  std::string kind() const override { return "GateSence"; }

  void selectedItemEvent(engine::Ref* sender, int eventType) override;
  void keyback() override;
  void onTouchEnded(engine::Touch* touch) override;

  // The list position a game's way back reopens the list at: the stored "savedItemNo".
  static engine::RefPtr<engine::Scene> createSceneAtSavedItem();

 protected:
  bool initSence() override;
  float tickInterval() const override { return 0.2f; }

 private:
  void launch(int index);

  engine::Sprite* backSprite = nullptr;
  engine::ui::ListView* listView = nullptr;
};
