/*
 * Reads a script line by line and runs each through the parser and the command table, stopping at
 * the first nonzero code. Errors go to a separate stream with the line's number and raw text.
 */
#include "engine/driver/ScriptRunner.h"

#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ScriptCommands.h"

namespace engine {

ScriptRunner::ScriptRunner(Engine& engine, Driver& driver, std::ostream& out, std::ostream& err)
    : engine_(engine), driver_(driver), out_(out), err_(err) {}

int ScriptRunner::run(std::istream& script) {
  std::string line;
  // The interruption is tested before the read, so an interrupted run does not block waiting for
  // more input. Blank and comment lines are counted too, which keeps reported numbers equal to the
  // script's own.
  for (int number = 1; !driver_.interrupted() && std::getline(script, line); ++number) {
    if (int code = runLine(line, number)) return code;
  }
  // Plain end of input does not set bad().
  if (script.bad() && !driver_.interrupted()) {
    err_ << "script: reading failed" << std::endl;
    return 2;
  }
  return 0;
}

int ScriptRunner::fail(int code, int number, const std::string& line, const std::string& why) {
  err_ << "script line " << number << ": " << line << ": " << why << std::endl;
  return code;
}

int ScriptRunner::runLine(const std::string& raw, int number) {
  ScriptLine line = parseScriptLine(raw);
  if (line.command.empty()) return 0;
  CommandResult result = runScriptCommand(engine_, driver_, line, out_);
  out_.flush();
  // A wait cut short by an interruption is no failed expectation.
  if (driver_.interrupted()) return 0;
  if (result.code != 0) return fail(result.code, number, raw, result.message);
  return 0;
}

}  // namespace engine
