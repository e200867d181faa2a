#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

// The renderer of a run with no window: OpenGL on SDL's offscreen driver, else SDL's software
// renderer, else one that draws nothing. TINTAROO_RENDERER=software or =opengl in the environment
// asks for that backend alone (to compare the two, or to take screenshots on each).
std::unique_ptr<Renderer> createHeadlessRenderer(Size size);

}  // namespace engine
