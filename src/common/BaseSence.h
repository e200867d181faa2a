#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {
class FiniteTimeAction;
class Label;
class Sprite;
class TextTable;
}  // namespace engine
namespace engine::ui {
class Button;
class Layout;
class ListView;
}  // namespace engine::ui

// What every screen of the app shares: the set-up order, placement in the 800 x 480 design
// space, the touch and back-key listeners, texts by key, the click sound, spoken clips, and the
// small animation and random helpers. A screen derives from it, builds its own nodes in
// initSence() and overrides the handlers it needs.
class BaseSence : public engine::Layer {
 public:
  // Runs the common set-up around the screen's own initSence(): layer set-up, seeding, window
  // size and text table, the screen's nodes, then the listeners and the tick.
  bool init() override;

  // The screen's way back: normally a click and the parent screen.
  virtual void keyback() {}

  // Touch handlers of the one-touch-at-a-time listener; began claims every touch.
  virtual bool onTouchBegan(engine::Touch* touch);
  virtual void onTouchMoved(engine::Touch*) {}
  virtual void onTouchEnded(engine::Touch*) {}
  virtual void onTouchCancelled(engine::Touch*) {}
  // Only the device back key acts, on release.
  virtual void onKeyReleased(int keyCode);

  // The list strips' events (see addListStrip); 0 is a selection's start, 1 its end.
  virtual void selectedItemEvent(engine::Ref*, int) {}
  virtual void selectedItemEventScrollView(engine::Ref*, int) {}

  // The helpers screens share.
  void scaleOnce(engine::Node* node, float k);
  void scaleBigToSmallRepeat(engine::Node* node);
  void blink(engine::Node* node);
  void rotate(engine::Node* node, float seconds);
  // A sprite of prefix1.png (from the texture cache) at (x %, y %), factor k, z order 3, playing
  // prefix1..n.png once at `delay` seconds a frame and then removed.
  void runAnimOnce(const char* prefix, int n, float x, float y, float k, float delay);
  // The same animation, back on its first frame after each pass, forever.
  void runAnimRepeatForever(const char* prefix, int n, float x, float y, float k, float delay);
  // prefix1..n.png forever on a sprite the screen made, which shows its own picture again after
  // each pass; a count below 1 leaves the sprite still.
  void runAnimRepeatForever(engine::Sprite* sprite, const char* prefix, int n, float delay);
  static int range_random(int a, int b);
  static int getNoRepeatRandonNum(int previous, int a, int b);

 protected:
  // The screen's own set-up between the common steps; false fails the whole set-up.
  virtual bool initSence() = 0;
  // Seconds between ticks of update(); 0 for a screen without a tick.
  virtual float tickInterval() const { return 2.0f; }
  // False for a screen without touch and key listeners.
  virtual bool wantsListeners() const { return true; }
  // Whether set-up seeds the random generator.
  virtual bool seedsRandom() const { return true; }

  // Placement: (x %, y %) of the window, and a design factor k on both axes.
  void placeAt(engine::Node* node, float x, float y) const;
  void designScale(engine::Node* node, float kx, float ky) const;
  void designScale(engine::Node* node, float k) const { designScale(node, k, k); }
  // Both factors taken from the window width.
  void widthScale(engine::Node* node, float k) const;

  // A sprite from its file (or from the texture cache only) placed and scaled, added with z order.
  engine::Sprite* addSprite(const std::string& file, float x, float y, float k, int z = 0, bool fromCache = false);
  engine::Sprite* addBackground(const std::string& file, bool fromCache = false);
  // A label of the system font "Arial" with the text of `key`.
  engine::Label* addTextLabel(const std::string& key, float size, float x, float y, float k,
                              engine::Color3B color = engine::Color3B::white(), int z = 0);

  // A horizontal list strip of `size` design units, scaled to the window, bouncing, anchored at
  // its centre at (x %, y %), `margin` between items, its scroll bar 7 units in from the corner,
  // telling selectedItemEvent and selectedItemEventScrollView.
  engine::ui::ListView* addListStrip(engine::Size size, float margin, float x, float y);
  // The same strip scrolling up and down.
  engine::ui::ListView* addVerticalListStrip(engine::Size size, float margin, float x, float y);
  // A button of one picture at (x %, y %), tagged and unscaled, that tells `onClick` (sender,
  // touch event type) while the screen lives.
  engine::ui::Button* addTaggedButton(const std::string& picture, int tag, float x, float y,
                                      std::function<void(engine::Ref*, int)> onClick);

  // A dialog's panel: 800 x 480 design units scaled to the window, centred, added hidden; its
  // children are placed at percentages of it.
  engine::ui::Layout* addDialogPanel(int z = 0);

  // The text of a key of strings.plist ("" when absent), and the integer of one.
  std::string text(const std::string& key) const;
  int integerText(const std::string& key) const;
  // "%s%d%s" into the screen's name buffer.
  const char* formatName(const char* prefix, int number, const char* suffix);

  // Sounds. Gated sounds play only while the sound switch is on.
  void playClick(bool gated);
  void playEffect(const std::string& file, bool gated);
  // The screen's music: stop what plays, then play `file` looped.
  void playBackgroundMusic(const std::string& file, bool gated);
  // A spoken clip on the music channel, once.
  void playSpokenClip(const std::string& file);

  // Hit test: the node's box (in its parent's space) holds the touch point; hidden nodes miss
  // unless `evenHidden`.
  static bool hits(const engine::Node* node, engine::Vec2 point, bool evenHidden = false);

  // A frame animation of the pictures prefix1..n.png (loaded through the texture cache).
  engine::RefPtr<engine::FiniteTimeAction> frameAnimation(const char* prefix, int n, float delay, bool restore);
  // A frame animation of rectangles of one picture, in its pixels from the top-left corner.
  static engine::RefPtr<engine::FiniteTimeAction> frameAnimation(const std::string& file,
                                                                 const std::vector<engine::Rect>& rects, float delay,
                                                                 bool restore);

  float winWidth = 0;
  float winHeight = 0;
  const engine::TextTable* dictionary = nullptr;
  char nameBuffer[256] = {};

 private:
  void registerListeners();
  engine::Sprite* addAnimSprite(const char* prefix, float x, float y, float k);
};
