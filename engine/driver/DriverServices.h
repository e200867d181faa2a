#pragma once

#include <iosfwd>
#include <string>

namespace engine {

class Engine;

// The driver's reach into the engine's services, kept apart so each command stays small.
bool saveScreenshot(Engine& engine, const std::string& path, std::string& why);
bool printSettings(Engine& engine, std::ostream& out, std::string& why);
// "memory pictures=BYTES rss-kb=N peak-rss-kb=N": the texture cache's pixel bytes and the
// process's resident and peak resident memory.
void printMemory(Engine& engine, std::ostream& out);
// "startup first-frame-ms=N": from the process's start to the end of its first drawn frame, or
// "none" in place of N while nothing has been drawn.
void printStartup(std::ostream& out);
// Returns 0 when written, 2 when the value does not fit its type.
int writeSetting(Engine& engine, const std::string& key, const std::string& type, const std::string& value,
                 std::string& why);

}  // namespace engine
