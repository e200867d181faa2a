#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class Driver;
class Engine;

struct ScriptLine {
  std::string command;
  std::vector<std::string> words;  // the arguments split at blanks
  std::string rest;                // everything after the command, as written
};

struct CommandResult {
  int code = 0;  // 0 ok, 1 failed expectation, 2 bad command or argument
  std::string message;
};

// Splits a line into its command and arguments; comments and blank lines give an empty command.
ScriptLine parseScriptLine(const std::string& raw);
CommandResult runScriptCommand(Engine& engine, Driver& driver, const ScriptLine& line, std::ostream& out);

}  // namespace engine
