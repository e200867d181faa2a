#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

class Engine;

// Draws what the director shows now into the engine's renderer (clearing to black first) and
// finishes the frame: a window shows it, queued canvas saves run.
void drawFrame(Engine& engine);
// Draws the frame and reads it back: window pixels, rows from the top.
Image captureFrame(Engine& engine);
// Draws the frame and writes it as a PNG file (whole or not at all); false when it cannot.
bool captureScreenshot(Engine& engine, const std::string& path);

}  // namespace engine
