#pragma once

namespace engine {
class Engine;
}

// Runs the app in a desktop window until it ends or the window is closed: the mouse is the
// finger, Escape and Backspace (outside an edit box) are the back key, typing goes to the focused
// edit box. Returns the process exit code.
int runWindow(engine::Engine& engine, const char* title);

// Makes the window and its renderer before the app launches; false (with a message) when no
// window can be had.
bool openWindow(engine::Engine& engine, const char* title);
