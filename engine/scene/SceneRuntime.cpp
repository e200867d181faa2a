/*
 * Chains installed runtimes through previous_ like a stack, so they must be destroyed in the
 * reverse order of their construction.
 */
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
SceneRuntime* installed = nullptr;
}

SceneRuntime::SceneRuntime() : previous_(installed) {
  installed = this;
}

SceneRuntime::~SceneRuntime() {
  installed = previous_;
}

SceneRuntime* SceneRuntime::current() {
  return installed;
}

}  // namespace engine
