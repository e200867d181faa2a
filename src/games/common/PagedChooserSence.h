#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/BaseSence.h"
#include "common/Navigation.h"

namespace engine {
class Sprite;
}

// What a long horizontal swipe does on a paged chooser.
enum class ChooserSwipe {
  Wrap,        // turns the page, from the last page to the first and back
  StopAtEnds,  // turns the page; past the first or last page it is refused
  Refuse,      // every swipe is refused
};

// Which page arrows a chooser shows.
enum class ChooserArrows {
  Always,      // both arrows on every page; they wrap like the swipes
  InsideOnly,  // the previous arrow unless on the first page, the next unless on the last
  Hidden,      // both made hidden, so they never take a tap
};

// Page dots: dot i (from 1) at (firstX + stepX * (i - 1) %, y %), design factor 0.5.
struct ChooserDots {
  float firstX = 0;
  float stepX = 0;
  float y = 0;
  std::string current;
  std::string other;
};

// Everything in which the paged choosers of the app differ, apart from their icons.
struct PagedChooserStyle {
  int recordCount = 0;
  int perPage = 1;
  // Slot s (from 1) of a page at slots[s - 1], in % of the window; other slots at (0, 0).
  std::vector<engine::Vec2> slots;
  float iconScale = 1;
  bool iconsFromCache = false;
  ChooserSwipe swipe = ChooserSwipe::Wrap;
  ChooserArrows arrows = ChooserArrows::Always;
  std::string prevArrow;
  std::string nextArrow;
  engine::Vec2 prevAt;
  engine::Vec2 nextAt;
  std::optional<ChooserDots> dots;
  std::string background;
  std::string backSprite;
  bool backFromCache = false;
  SenceTransition backTransition = SenceTransition::FlipX;
  // The chooser's music; empty: whatever plays is stopped and nothing starts.
  std::string music;
  // The settings key the page shown is written to, or none.
  const char* pageKey = nullptr;
  // Whether clicks and refusals play only while the sound switch is on.
  bool gatedClicks = true;
  float tick = 2.0f;
};

// The skeleton of the app's paged choosers: a page of icons laid out from a Page record, page
// arrows and dots, swipes and arrows that turn the page by building a new chooser of the same
// class, and the way back to the game list. A chooser gives its style, its statics and what a
// chosen icon does.
class PagedChooserSence : public BaseSence {
 public:
  void keyback() override;
  void onTouchEnded(engine::Touch* touch) override;
  bool onTouchBegan(engine::Touch* touch) override;

  // The neighbouring pages, wrapping over the first and last.
  int getPrevPageNo() const;
  int getNextPageNo() const;

  const std::vector<engine::Sprite*>& icons() const { return iconList; }

 protected:
  bool initSence() override;
  float tickInterval() const override { return style().tick; }

  virtual const PagedChooserStyle& style() const = 0;
  // The class's static page number and music flag (null when it has none).
  virtual int& pageNo() const = 0;
  virtual bool* musicFlag() const = 0;
  // A scene holding a new chooser of the same class, its statics already changed.
  virtual engine::RefPtr<engine::Scene> newPageScene() const = 0;
  // A tap ended on this icon.
  virtual void iconChosen(engine::Sprite* icon) = 0;

  // The icon of record n in slot s; by default its picture at the style's factor.
  virtual void addIcon(int slot, int n);
  virtual std::string iconPicture(int) const { return {}; }
  // True while touches must not reach the page (a dialog shows).
  virtual bool touchesBlocked() const { return false; }
  // More of the screen, built after the page.
  virtual bool initChooserExtras() { return true; }

  void initCurrentPageObj();
  engine::Sprite* addSpriteIcon(const char* file, int slot, int tag, float k);
  void addPageIcon(int current, int count);
  // Where slot s of a page lies, in % of the window.
  engine::Vec2 slotPosition(int slot) const;
  void playChooserClick() { playClick(style().gatedClicks); }

  std::vector<engine::Sprite*> iconList;
  int pageCount = 0;
  engine::Sprite* backSprite = nullptr;
  engine::Sprite* prevArrow = nullptr;
  engine::Sprite* nextArrow = nullptr;
  float touchStartX = 0;
  float touchEndX = 0;

 private:
  void startMusic();
  void keepPageInRange();
  void addArrows(int firstPage, int lastPage);
  // A swipe's page turn; false when the touch was no swipe.
  bool turnBySwipe();
  void turnTo(int page, bool fromLeft);
  void refuse();
};
