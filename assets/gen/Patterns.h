#pragma once

#include <string>
#include <vector>

// Name lists written with braces: "{1..3}" is a number range, "{a,b}" a list; braces nest.
// The asset manifest and the list of required text keys use them; the asset test reads both.
namespace assetgen {

std::vector<std::string> expandPattern(const std::string& pattern);

struct PatternLine {
  std::string tag;      // a leading word before the pattern ("int"), or empty
  std::string pattern;  // the pattern itself
};

// Reads one pattern a line; blank lines and lines starting with '#' are skipped.
std::vector<PatternLine> readPatternFile(const std::string& path);

// Every name of a pattern file, expanded, in file order.
std::vector<std::string> expandPatternFile(const std::string& path);

}  // namespace assetgen
