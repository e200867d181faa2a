#pragma once

#include <map>
#include <string>
#include <variant>

#include "Sources.h"

namespace assetgen {

using TextValue = std::variant<std::string, int>;

// Every key of strings.plist with its value, built from the text sources.
std::map<std::string, TextValue> buildTextTable(const Sources& sources);

// Writes a dictionary as an XML property list through libplist.
void writePlist(const std::map<std::string, TextValue>& table, const std::string& path);

// books.plist: a dictionary under "dict".
void writeBooksPlist(const Sources& sources, const std::string& path);

}  // namespace assetgen
