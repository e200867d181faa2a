#pragma once

#include <map>

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}

// The picture puzzle: one of the forty-eight pictures cut into 2 x 2 or 3 x 3 pieces that the
// child drags onto the picture's outline; a piece dropped near enough to its own place snaps in,
// and once every piece is home the pieces burst and the whole picture glides to the middle and
// pulses. Arrows change the picture, keeping the number of pieces.
class GameSence405 : public BaseSence {
 public:
  static constexpr int pictureCount = 48;
  static int id;
  static int suiPianNum;
  static bool isChaneBgMusic;

  // Any piece count but 9 builds the four-piece puzzle: no other count has start slots.
  static engine::RefPtr<engine::Scene> createScene(int id, int pieceCount, bool isChaneBgMusic);
  static engine::RefPtr<GameSence405> create();
  std::string kind() const override { return "GameSence405"; }

  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  void keyback() override;

  void initObjData();
  void addMoveSprite(const char* file, const engine::Rect& rect, int tag, engine::Vec2& position);
  static void randomPoint(engine::Vec2* points, int count);
  bool isNear(float x1, float y1, float x2, float y2) const;
  bool isWin() const;
  void hiddenAll();
  void playAnim(int x, int y);
  void actionAnimFinishCallback();
  void actionMoveFinishCallback(engine::Node* node);
  static int getPrevId();
  static int getNextId();

  engine::Sprite* pieceSprite(int k) const;
  engine::Vec2 targetOf(int k) const;
  bool isPlaced(int k) const;
  engine::Sprite* selected() const { return selectedSprite; }

 protected:
  bool initSence() override;
  float tickInterval() const override { return 0.5f; }

 private:
  // Pieces per row of the grid.
  static int gridSide() { return suiPianNum == 9 ? 3 : 2; }
  void changePicture(int toId, bool forward);

  engine::Sprite* backSprite = nullptr;
  engine::Sprite* prevSprite = nullptr;
  engine::Sprite* nextSprite = nullptr;
  engine::Sprite* outlineSprite = nullptr;
  std::map<int, bool> placed;
  std::map<int, engine::Vec2> target;
  std::map<int, engine::Sprite*> piece;
  engine::Sprite* selectedSprite = nullptr;
  int winTicks = 0;
  engine::Sprite* boomSprite = nullptr;
  int finishX = 0;
  int finishY = 0;
};
