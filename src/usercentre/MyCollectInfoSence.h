#pragma once

#include <string>

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}  // namespace engine
namespace engine::ui {
class ListView;
class Layout;
}  // namespace engine::ui

// Replaces every `from` in `text`, scanning on behind each replacement (replaceText).
void string_replace(std::string& text, const std::string& from, const std::string& to);

// The list of personal information the app keeps: per item whether it was collected from this
// user and what it holds.
class MyCollectInfoSence : public BaseSence {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<MyCollectInfoSence> create();
  std::string kind() const override { return "MyCollectInfoSence"; }

  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

  engine::ui::ListView* list() const { return listView; }

 protected:
  bool initSence() override;

 private:
  struct Stored {
    std::string feedback;
    std::string reportContent;
    std::string reportContact;
    std::string userId;
  };
  struct Row;

  void addRow(const Row& row, const Stored& stored);
  void addRowLabel(engine::ui::Layout* item, const std::string& text, float size, float x, float y,
                   engine::Color3B colour);

  engine::Sprite* backSprite = nullptr;
  engine::ui::ListView* listView = nullptr;
};
