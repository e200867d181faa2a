/*
 * Owns the app's delegate and sets out its launch. app_native_init creates the delegate, whose
 * methods ask for the GL buffer sizes, load the texts, set the frame rate and run the first scene,
 * and later stop and start the director's animation as the app leaves and returns.
 */
#include "app/AppDelegate.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/TextTable.h"
#include "shell/LoadingSence.h"

namespace {
// At most one delegate exists; assigning a new one destroys the one before.
std::unique_ptr<AppDelegate> delegateHolder;
}  // namespace

void app_native_init(void*) {
  engine::log(engine::LogPriority::Debug, "main", "app_native_init");
  delegateHolder = std::make_unique<AppDelegate>();
}

void AppDelegate::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
  attrs.depth = 24;
  attrs.stencil = 8;
  attrs.multisamplingCount = 0;
  engine::Application::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  // Loaded before the first scene is created, so that the scene can already look up its texts.
  engine::current().texts().load("strings.plist");
  engine::Director& director = engine::current().director();
  director.setDisplayStats(false);
  // Seconds per frame: 0.025 is 40 frames a second.
  director.setAnimationInterval(0.025);
  director.runWithScene(LoadingSence::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::current().director().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::current().director().startAnimation();
}
