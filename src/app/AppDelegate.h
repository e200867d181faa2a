#pragma once

#include "engine/core/Application.h"

// The app as the engine sees it: set-up when launching has finished, and the frame loop held
// while the app is in the background.
class AppDelegate : public engine::Application {
 public:
  AppDelegate() = default;
  ~AppDelegate() override = default;
  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

// The init hook the platform glue calls once the engine is up: logs its name under "main" and
// creates the application delegate (a second call replaces the first delegate).
void app_native_init(void* nativeEnvironment);
