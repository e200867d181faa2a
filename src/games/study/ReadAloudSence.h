#pragma once

#include "common/BaseSence.h"
#include "common/Navigation.h"
#include "games/study/ReadAloudCursor.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// A screen that reads its steps aloud one after the other on a 1.0 s tick, each clip on the
// music channel once the one before has ended: the pinyin card and the poem reader. A start/pause
// sprite stops and resumes the reading, tapping a step's node reads that step alone, two arrows
// page to the neighbouring item (wrapping), and the way back cancels the tick. The screen gives
// its steps, how a step is read, and where its pages and way back lead.
class ReadAloudSence : public BaseSence {
 public:
  ~ReadAloudSence() override;

  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

  const ReadAloudCursor& reading() const { return cursor; }

 protected:
  ReadAloudSence(int stepCount, ReadAloudCursor::AtEnd atEnd, bool& running);
  float tickInterval() const override { return 1.0f; }

  // The step whose node holds the point, the first in the screen's order; 0 for none.
  virtual int stepAt(engine::Vec2 point) const = 0;
  // Plays the step's clip and shows which step it is; `tapped` when the child chose it.
  virtual void readStep(int step, bool tapped) = 0;
  virtual void readingPaused() {}
  // The item shown, a ring of pageCount() items, and a scene with a new screen of the same class.
  virtual int& pageId() const = 0;
  virtual int pageCount() const = 0;
  virtual engine::RefPtr<engine::Scene> newPageScene() const = 0;
  virtual engine::RefPtr<engine::Scene> backScene() const = 0;
  virtual SenceTransition backTransition() const = 0;

  // Loads both pictures into the texture cache; the sprite shows `pause` while the reading runs.
  void loadPlayPictures(const char* play, const char* pause);
  engine::Sprite* addPlaySprite(float x, float y, float k);
  void showPlaying(bool playing);
  // The next or previous item through a page turn, the tick cancelled.
  void turnPage(bool forward);

  engine::Sprite* backSprite = nullptr;
  engine::Sprite* playSprite = nullptr;
  engine::Sprite* prevArrow = nullptr;
  engine::Sprite* nextArrow = nullptr;

 private:
  void tapStep(int step);
  void playOrPause();

  ReadAloudCursor cursor;
  engine::RefPtr<engine::Texture> playPicture;
  engine::RefPtr<engine::Texture> pausePicture;
  // Set once the screen hands over, so the outgoing screen acts no more during the transition.
  bool leaving = false;
};
