#pragma once

#include <plist/plist.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Reading the generated pack for the tests: its text table and picture sizes.
namespace packfiles {

std::string packPath(const std::string& name);
std::string sourcePath(const std::string& name);

// strings.plist as key -> node; the nodes belong to the returned holder.
class TextTable {
 public:
  explicit TextTable(const std::string& path);
  ~TextTable();
  TextTable(const TextTable&) = delete;
  TextTable& operator=(const TextTable&) = delete;

  bool loaded() const { return root_ != nullptr; }
  bool has(const std::string& key) const;
  std::string text(const std::string& key) const;   // "" when missing or not a text
  long long integer(const std::string& key) const;  // -1 when missing or not an integer

 private:
  plist_t root_ = nullptr;
};

// Width and height from a PNG header; (0, 0) when the file is no PNG.
std::pair<int, int> pngSize(const std::string& path);

// Splits UTF-8 text into characters.
std::vector<std::string> utf8Chars(const std::string& text);

}  // namespace packfiles
