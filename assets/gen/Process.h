#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Runs a program found on PATH with the given arguments (no shell), its standard output
// discarded; throws unless it exits with status 0.
void runProgram(const std::vector<std::string>& argv);

}  // namespace assetgen
