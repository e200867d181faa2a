#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace engine {

class Driver;
class Engine;

// Runs a driver script, one command a line ('#' starts a comment), writing what commands print
// to `out` and flushing after each one, so another program can drive the app through a pipe.
// Exit codes: 0 all went well, 1 an expectation failed, 2 a bad line or argument; the failing
// line's number and text go to `err`. An interruption of the driver (Driver::interrupt) ends the
// run quietly after the command in progress, which stops at its next frame; the caller knows why.
class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, Driver& driver, std::ostream& out, std::ostream& err);

  // Reads lines as they arrive until the end of input, a failure, or the app's end.
  int run(std::istream& script);
  // One line; returns the exit code it calls for (0 to go on).
  int runLine(const std::string& line, int number);

 private:
  int fail(int code, int number, const std::string& line, const std::string& why);

  Engine& engine_;
  Driver& driver_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace engine
