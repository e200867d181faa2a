#pragma once

#include <string>

namespace engine {

class Scene;

// The class name of the screen a scene shows: a plain scene is named after its first child
// (the screen layer), any other scene after itself.
std::string screenName(const Scene* scene);

}  // namespace engine
