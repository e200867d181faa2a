#pragma once

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class ListView;
}

// The character chooser: a scrolling strip of the 98 character cards; choosing one opens the
// study page of that character, the way back leads to the game list.
class Game301GateSence : public BaseSence {
 public:
  static constexpr int characterCount = 98;
  static int itemNo;

  static engine::RefPtr<engine::Scene> createScene(int itemNo);
  static engine::RefPtr<Game301GateSence> create();
  std::string kind() const override { return "Game301GateSence"; }

  void selectedItemEvent(engine::Ref* sender, int eventType) override;
  void keyback() override;
  void onTouchEnded(engine::Touch* touch) override;

  engine::ui::ListView* strip() const { return listView; }

 protected:
  bool initSence() override;

 private:
  void buildStrip();
  void addCard(int number);

  engine::Sprite* backSprite = nullptr;
  engine::ui::ListView* listView = nullptr;
};
