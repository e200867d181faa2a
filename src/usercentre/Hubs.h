#pragma once

#include <string>
#include <vector>

#include "common/BaseSence.h"

namespace engine {
class Sprite;
}  // namespace engine

// One entry of a hub: a titled button that opens a screen.
struct HubEntry {
  int tag;
  const char* titleKey;
  float titleSize;
  float x;
  float y;
  // Null for an entry that opens no screen (the hub handles it itself).
  engine::RefPtr<engine::Scene> (*open)();
};

// The shape of both user-centre hubs: a background, a back sprite and a row of entry buttons;
// a tapped entry opens its screen through a fade, the way back flips to the parent.
class HubSence : public BaseSence {
 public:
  void onButtonClicked(engine::Ref* sender, int eventType);
  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;

 protected:
  bool initSence() override;
  virtual const char* backgroundPicture() const = 0;
  virtual const std::vector<HubEntry>& entries() const = 0;
  virtual engine::RefPtr<engine::Scene> parentScene() const = 0;
  // What the hub shows between its back sprite and its buttons.
  virtual void addHeading() {}
  // An entry without a screen.
  virtual void openOther(int) {}

 private:
  void addEntry(const HubEntry& entry);

  engine::Sprite* backSprite = nullptr;
};

// The "my" hub of the main menu.
class MySence : public HubSence {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<MySence> create();
  std::string kind() const override { return "MySence"; }

 protected:
  const char* backgroundPicture() const override { return "my_bg.png"; }
  const std::vector<HubEntry>& entries() const override;
  engine::RefPtr<engine::Scene> parentScene() const override;
  // The list of outside software kits, a page on the cloud host.
  void openOther(int tag) override;
};

// The correction hub: correct my feedback or my report.
class XinXiGengZhengSence : public HubSence {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<XinXiGengZhengSence> create();
  std::string kind() const override { return "XinXiGengZhengSence"; }

 protected:
  const char* backgroundPicture() const override { return "comment_bg.png"; }
  const std::vector<HubEntry>& entries() const override;
  engine::RefPtr<engine::Scene> parentScene() const override;
  void addHeading() override;
};
