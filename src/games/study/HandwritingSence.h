#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/BaseSence.h"
#include "common/Navigation.h"

class SqliteManager;

namespace engine {
class Image;
class RenderTexture;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
}

// Where one game puts the pieces of its handwriting screen, and what it plays and writes.
struct HandwritingLayout {
  struct Placed {
    const char* picture;
    float x, y, k;
  };
  const char* background;
  Placed back;
  Placed demoPanel;
  Placed clearButton;
  Placed saveButton;
  Placed board;
  const char* saveSound;
  // The record title: the text of the key, the separator, then the date and time.
  const char* titleKey;
  const char* titleSeparator;
  SenceTransition backTransition;
};

// The handwriting screen of the three study games: the child traces the model on a board, every
// finger movement stamps a brush into a canvas as large as the window, and saving writes the
// canvas as a PNG, stores its record row, shows it jumping and shrinking into a sparkle and moves
// on.
// The games differ in their layout, their model, the row they store and where they go next.
class HandwritingSence : public BaseSence {
 public:
  ~HandwritingSence() override;

  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;
  // The stroke handler: only the first touch of the event draws.
  void onTouchesMoved(const std::vector<engine::Touch*>& touches);
  // Clear (tag 1), save (tag 2) and the hidden back button of the word cards (tag 3).
  void touchEvent(engine::Ref* sender, int eventType);

  void clearImage();
  void saveImage();
  void writeImageRunAction(engine::Sprite* sprite);
  // The sparkle, then the record list (or the next character); the row is stored already.
  void writeImageRunActionCallback(engine::Node* node);
  // The sparkle: prefix1..count.png once at a position of the screen, factor k, then gone.
  void runAnimOnce(const char* prefix, int count, engine::Vec2 position, float k, float delay);
  std::string genRecordNameStr();

  // Where the brush lands for one move: from `cur` back toward `prev`, one unit apart, `prev`
  // itself excluded; nothing for a move shorter than one unit.
  static std::vector<engine::Vec2> strokeStamps(engine::Vec2 cur, engine::Vec2 prev);

  engine::RenderTexture* canvas() const { return canvas_; }
  engine::Sprite* board() const { return board_; }
  engine::ui::Button* clearButton() const { return clearButton_; }
  engine::ui::Button* saveButton() const { return saveButton_; }
  bool isDrawingEnabled() const { return drawingEnabled; }
  const std::string& savedPath() const { return lastSavedPath; }

 protected:
  explicit HandwritingSence(const HandwritingLayout& layout);

  bool initSence() override;
  // The demonstration of what to write, placed over the demonstration panel.
  virtual void addModel() = 0;
  // Nodes a game adds after the two buttons.
  virtual void addExtraButtons() {}
  // Stores the save's row in the game's table; false when the database does not take it.
  using RecordInsert = std::function<bool(SqliteManager& store, const std::string& title, const std::string& path)>;
  // The insert of this game's row, holding the numbers it needs: it runs on the save's worker,
  // where the screen may be gone already.
  virtual RecordInsert recordInsert() const = 0;
  // After the rows are stored: the record list (or the next character).
  virtual void afterRecord() = 0;
  // The screen the way back leads to; null while that screen is not part of the app.
  virtual engine::RefPtr<engine::Scene> backScene() = 0;

  engine::ui::Button* addButton(const HandwritingLayout::Placed& placed, int tag);
  void leaveFor(const engine::RefPtr<engine::Scene>& scene, SenceTransition transition);

  const HandwritingLayout& layout;
  bool drawingEnabled = true;

 private:
  void addCanvas();
  void setButtonsEnabled(bool enabled);
  void imageSaved(const std::string& path, bool written, const engine::Image& pixels,
                  std::shared_ptr<SqliteManager> store);
  // Opens the record database, stores the row and closes it again, on the save's worker; false
  // when the database does not open or take the row.
  std::function<bool(const std::string& path)> storeRecord(std::shared_ptr<SqliteManager> store);
  void showSavedPicture(const std::string& path, const engine::Image& pixels);

  engine::Sprite* backSprite = nullptr;
  engine::ui::Button* clearButton_ = nullptr;
  engine::ui::Button* saveButton_ = nullptr;
  std::string lastSavedPath;
  engine::Sprite* board_ = nullptr;
  engine::RenderTexture* canvas_ = nullptr;
  std::shared_ptr<SqliteManager> sqliteManager;
  bool leaving = false;
  // A save is being written: strokes and saves wait, so nothing drawn meanwhile is wiped with
  // the saved strokes.
  bool saving = false;
};
