#pragma once

#include <string_view>

namespace engine {

enum class LogPriority { Debug, Info, Warn, Error };

// Diagnostic lines on standard error, "D/tag: text". Never pass personal texts here.
void log(LogPriority priority, std::string_view tag, std::string_view text);

}  // namespace engine
