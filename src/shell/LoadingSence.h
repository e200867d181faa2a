#pragma once

#include <string>

#include "common/BaseSence.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

// The first screen: queues the pictures later screens take from the texture cache, shows how
// far loading has come, and hands over to the main menu once every load has reported.
class LoadingSence : public BaseSence {
 public:
  // The number of game-list entries, whose icons are preloaded here.
  static int objNum;

  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<LoadingSence> create();

  void loadingCallBack(engine::Texture* texture);
  static void preDBThread();
  bool isFileExistInWritablePath(const std::string& name) const;
  bool copyFileToWritablePath(const std::string& name) const;

  std::string kind() const override { return "LoadingSence"; }

 protected:
  bool initSence() override;
  float tickInterval() const override { return 0; }
  bool wantsListeners() const override { return false; }
  bool seedsRandom() const override { return false; }

 private:
  void queueLoads();
  void queue(const std::string& name);

  engine::Label* loadingLabel = nullptr;
  engine::Label* percentLabel = nullptr;
  int expectedCount = 0;
  int receivedCount = 0;
};
