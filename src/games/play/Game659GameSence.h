#pragma once

#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}

// The picture flash cards: a page of ten pictures in two rows, each with its word above it,
// hidden until the picture is tapped; a tapped picture shows its word, pulses and speaks it. Two
// arrows turn between the pages, wrapping at both ends.
class Game659GameSence : public BaseSence {
 public:
  static int id;
  static int gateCount;

  static engine::RefPtr<engine::Scene> createScene(int id);
  static engine::RefPtr<Game659GameSence> create();
  std::string kind() const override { return "Game659GameSence"; }

  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

  void addGameObjs(int id);
  void addObjSprite(const char* file, float x, float y, float scaleX, float scaleY, int tag);
  void hideenAllNameObj();
  void showObjNameObj(int tag);
  static int getPrevId();
  static int getNextId();

  const std::vector<engine::Sprite*>& getObjList() const { return objList; }
  int getStartCount() const { return startCount; }

 protected:
  bool initSence() override;

 private:
  void turnPage(int toId, engine::Sprite* arrow, bool forward);
  void objTouched(engine::Sprite* obj);

  engine::Sprite* backSprite = nullptr;
  engine::Sprite* prevSprite = nullptr;
  engine::Sprite* nextSprite = nullptr;
  std::vector<engine::Sprite*> objList;
  int startCount = 0;
};
