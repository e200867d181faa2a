/*
 * Brace patterns are expanded by recursion, and pattern files are parsed into lines whose patterns
 * go through the same expansion. expandPattern works on the first brace group: matchingBrace finds
 * its end, alternatives splits its inside, and each choice is put back into the text, which is
 * expanded again until no '{' is left. Results keep the written order, with the leftmost group
 * changing slowest. An unbalanced group or an unreadable file ends in a std::runtime_error.
 */
#include "Patterns.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Returns the index of the brace that closes the one at open, skipping nested pairs: for
// "{a,{b,c}}" and 0 it returns 8, not 7.
size_t matchingBrace(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth == 0) {
      return i;
    }
  }
  throw std::runtime_error("unbalanced braces in \"" + text + "\"");
}

std::vector<std::string> alternatives(const std::string& inner) {
  static const std::regex range(R"((\d+)\.\.(\d+))");
  std::smatch m;
  std::vector<std::string> out;
  // The whole text must be a range, so "1..3,x" is split as a list. A descending range such as
  // "3..1" yields no alternatives, and its pattern then expands to nothing.
  if (std::regex_match(inner, m, range)) {
    for (int i = std::stoi(m[1]); i <= std::stoi(m[2]); ++i) {
      out.push_back(std::to_string(i));
    }
    return out;
  }
  int depth = 0;
  std::string current;
  for (char c : inner) {
    depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    if (c == ',' && depth == 0) {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // The last piece has no comma after it. It is kept even when empty, so "{a,}" gives "a" and "".
  out.push_back(current);
  return out;
}

std::string trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  size_t end = text.find_last_not_of(" \t\r");
  return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

}  // namespace

std::vector<std::string> expandPattern(const std::string& pattern) {
  size_t open = pattern.find('{');
  if (open == std::string::npos) {
    return {pattern};
  }
  size_t close = matchingBrace(pattern, open);
  std::vector<std::string> out;
  for (const std::string& alt : alternatives(pattern.substr(open + 1, close - open - 1))) {
    for (const std::string& head : expandPattern(alt)) {
      // By now head holds no braces, so every recursion has one group fewer to resolve and ends.
      // "a{1..2}{x,y}" gives a1x, a1y, a2x, a2y.
      for (const std::string& name : expandPattern(pattern.substr(0, open) + head + pattern.substr(close + 1))) {
        out.push_back(name);
      }
    }
  }
  return out;
}

std::vector<PatternLine> readPatternFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  std::vector<PatternLine> lines;
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') {
      continue;
    }
    size_t blank = line.find_first_of(" \t");
    if (blank == std::string::npos) {
      lines.push_back({"", line});
    } else {
      lines.push_back({line.substr(0, blank), trim(line.substr(blank))});
    }
  }
  return lines;
}

std::vector<std::string> expandPatternFile(const std::string& path) {
  std::vector<std::string> names;
  for (const PatternLine& line : readPatternFile(path)) {
    for (std::string& name : expandPattern(line.pattern)) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace assetgen
