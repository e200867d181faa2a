/*
 * Names null as "none"; a plain scene without children keeps its own name, "Scene".
 */
#include "engine/core/ScreenName.h"

#include "engine/scene/Scene.h"

namespace engine {

std::string screenName(const Scene* scene) {
  if (!scene) return "none";
  const std::string own = scene->kind();
  if (own == "Scene" && !scene->children().empty()) return scene->children().front()->kind();
  return own;
}

}  // namespace engine
