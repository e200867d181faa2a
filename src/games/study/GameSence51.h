#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/study/ReadAloudSence.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// The poem reader: the title, the author and the four lines of one poem, glyph by glyph with the
// pinyin above each, on six rows that light up as they are read; the rows are read over and over
// until paused, a tapped row is read once. Two panes scroll the poem's description and its full
// text. Arrows page through the poems; the way back leads to the chooser at the poem shown.
class GameSence51 : public ReadAloudSence {
 public:
  static constexpr int rowCount = 6;
  static int id;

  static engine::RefPtr<engine::Scene> createScene(int id);
  static engine::RefPtr<GameSence51> create();
  GameSence51();
  ~GameSence51() override;
  std::string kind() const override { return "GameSence51"; }

  std::map<int, std::string> getRowCnMap(int row) const;
  std::map<int, std::string> getRowPyMap(int row) const;
  static float getWidthPercent(int row, int count, int index);
  static void split(const std::string& source, const std::string& separators, std::vector<std::string>* out);
  static void string_replace(std::string& subject, const std::string& from, const std::string& to);
  void playOneRow(const char* clip, engine::Sprite* rowBackground);
  void resetColor();
  void setColorLight(engine::Sprite* rowBackground);
  static int getNextId();
  static int getPrevId();

  engine::Sprite* rowBackground(int row) const { return row >= 1 && row <= rowCount ? rows[row - 1] : nullptr; }
  bool playing() const { return isPlaying; }

 protected:
  bool initSence() override;
  int stepAt(engine::Vec2 point) const override;
  void readStep(int step, bool tapped) override;
  int& pageId() const override { return id; }
  int pageCount() const override;
  engine::RefPtr<engine::Scene> newPageScene() const override;
  engine::RefPtr<engine::Scene> backScene() const override;
  SenceTransition backTransition() const override { return SenceTransition::FadeDown; }

 private:
  void addPanel();
  void addRows();
  void addRowLabels(int row, const std::map<int, std::string>& pieces, float size, engine::Color3B color, float y);
  void addPanes();
  void addPane(const std::string& key, float y);
  std::string rowKey(int row, const char* suffix);

  engine::Sprite* rows[rowCount] = {};
  // The reading runs while this is set; the cursor over the rows keeps the rest.
  bool isPlaying = false;
  engine::RefPtr<engine::Texture> rowPicture;
  engine::RefPtr<engine::Texture> rowLightPicture;
};
