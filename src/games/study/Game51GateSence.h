#pragma once

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class ListView;
}

// The poem chooser: the titles of the poems as a vertical, slightly tilted list of numbered rows;
// choosing one opens the reader on that poem, the way back leads to the game list.
class Game51GateSence : public BaseSence {
 public:
  static constexpr int poemCount = 45;
  static int itemNo;

  static engine::RefPtr<engine::Scene> createScene(int itemNo);
  static engine::RefPtr<Game51GateSence> create();
  std::string kind() const override { return "Game51GateSence"; }

  void selectedItemEvent(engine::Ref* sender, int eventType) override;
  void onTouchEnded(engine::Touch* touch) override;
  void keyback() override;

  engine::ui::ListView* list() const { return listView; }

 protected:
  bool initSence() override;

 private:
  void addRow(int number);

  engine::Sprite* backSprite = nullptr;
  engine::ui::ListView* listView = nullptr;
};
