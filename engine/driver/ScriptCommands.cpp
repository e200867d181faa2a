/*
 * Turns one line of a script into a command with arguments and runs it against the driver and the
 * engine's services. Parsing and running are separate steps: the parser only splits the text, and
 * an unknown command or a wrong argument is found when the line is run. Running looks the command
 * up in a table of handlers and passes the handler a Context of references. Handlers check their
 * arguments before they act, so a refused line changes nothing in the driver. Their result tells a
 * line that can't be run as written (2) from one that ran and did not succeed (1).
 */
#include "engine/driver/ScriptCommands.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/base/TextEscapes.h"
#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/driver/DriverServices.h"

namespace engine {

namespace {

// '\r' counts as a blank so that a script with CRLF line ends reads the same: std::getline leaves
// that character on the line. Text of blanks only gives an empty string.
std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Commands whose text runs to the end of the line keep any '#' in it.
bool takesFreeText(const std::string& command) {
  return command == "type" || command == "echo" || command == "set";
}

// Both ends belong to the range: 0 and 100 are valid percentages.
struct Range {
  double lo, hi;
};
constexpr Range kPercent{0, 100};
// A day of virtual time: anything longer only stalls a script that named a wrong number.
constexpr Range kSeconds{0, 86400};
constexpr Range kCount{0, 100000};

// A finite decimal number inside the range; nan and inf never pass.
std::optional<double> number(const std::string& word, Range range) {
  double v = 0;
  // from_chars ignores the locale, skips no leading blanks and stops at the first character it
  // can't use. Comparing `end` with the word's end is what refuses "5s", which would otherwise
  // pass as 5. "1e2" is taken as 100.
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  // from_chars does parse "nan", and nan compares false with both bounds, so the range tests alone
  // would let it through.
  if (!std::isfinite(v) || v < range.lo || v > range.hi) return std::nullopt;
  return v;
}

CommandResult bad(const std::string& why) {
  return {2, why};
}
CommandResult failed(const std::string& why) {
  return {1, why};
}

// What a handler works with during one command. It holds references only, so it must not outlive
// the runScriptCommand call that builds it.
struct Context {
  Engine& engine;
  Driver& driver;
  const ScriptLine& line;
  std::ostream& out;

  // The words as numbers, the i-th inside ranges[i]; the first `required` must be there.
  std::optional<std::vector<double>> numbers(std::initializer_list<Range> ranges, size_t required) const {
    // Refusing more words than there are ranges also keeps `range` inside the list in the loop
    // below. Words between `required` and that limit are optional, so callers look at the result's
    // size to see which were given.
    if (line.words.size() < required || line.words.size() > ranges.size()) return std::nullopt;
    std::vector<double> v;
    const Range* range = ranges.begin();
    for (const std::string& w : line.words) {
      auto n = number(w, *range++);
      if (!n) return std::nullopt;
      v.push_back(*n);
    }
    return v;
  }
};

using Handler = std::function<CommandResult(Context&)>;

// Shared by tap, press, move and release, which differ only in the Driver method called. "tap 50
// 25" passes the point (50, 25), still in percent; "tap 50" and "tap 50 101" are both refused with
// code 2.
CommandResult onePoint(Context& c, void (Driver::*action)(Vec2)) {
  auto v = c.numbers({kPercent, kPercent}, 2);
  if (!v) return bad("expects X Y in percent (0 to 100)");
  (c.driver.*action)({static_cast<float>((*v)[0]), static_cast<float>((*v)[1])});
  return {};
}

const std::map<std::string, Handler>& handlers() {
  // Built on the first call and shared by later ones. Names must match exactly, including case.
  static const std::map<std::string, Handler> table = {
      {"advance",
       [](Context& c) -> CommandResult {
         auto v = c.numbers({kSeconds}, 1);
         if (!v) return bad("expects seconds (0 to 86400)");
         c.driver.advance((*v)[0]);
         return {};
       }},
      {"wait-scene",
       [](Context& c) -> CommandResult {
         if (c.line.words.empty() || c.line.words.size() > 2) return bad("expects NAME [SECONDS]");
         // The limit in seconds when the script names none.
         double limit = 10;
         if (c.line.words.size() == 2) {
           auto n = number(c.line.words[1], kSeconds);
           if (!n) return bad("expects NAME [SECONDS] (0 to 86400)");
           limit = *n;
         }
         // The name in the message is read after the wait, so it tells where the app ended up.
         if (!c.driver.waitScene(c.line.words[0], limit))
           return failed("the screen is " + c.driver.sceneName() + ", not " + c.line.words[0]);
         return {};
       }},
      {"tap", [](Context& c) { return onePoint(c, &Driver::tap); }},
      {"press", [](Context& c) { return onePoint(c, &Driver::press); }},
      {"move", [](Context& c) { return onePoint(c, &Driver::move); }},
      {"release", [](Context& c) { return onePoint(c, &Driver::release); }},
      {"drag",
       [](Context& c) -> CommandResult {
         auto v = c.numbers({kPercent, kPercent, kPercent, kPercent, kSeconds}, 4);
         if (!v) return bad("expects X1 Y1 X2 Y2 in percent (0 to 100) [SECONDS (0 to 86400)]");
         // Makes a point of the values i and i + 1. "drag 10 20 30 40" gives p(0) = (10, 20) and
         // p(2) = (30, 40), and with four values the duration is 0.3.
         auto p = [&](size_t i) { return Vec2{static_cast<float>((*v)[i]), static_cast<float>((*v)[i + 1])}; };
         c.driver.drag(p(0), p(2), v->size() == 5 ? (*v)[4] : 0.3);
         return {};
       }},
      {"key",
       [](Context& c) -> CommandResult {
         if (c.line.words.size() != 1 || c.line.words[0] != "back") return bad("the only key is back");
         c.driver.keyBack();
         return {};
       }},
      {"type",
       [](Context& c) -> CommandResult {
         // Uses `rest`, not `words`, since splitting at blanks would lose runs of blanks inside
         // the text.
         if (!c.driver.type(unescapeLineBreaks(c.line.rest))) return failed("no edit box has the focus");
         return {};
       }},
      {"erase",
       [](Context& c) -> CommandResult {
         auto v = c.numbers({kCount}, 1);
         // 2.5 lies in the range but differs from its floor, 2, so it is refused rather than cut.
         // The range's upper end keeps the cast to int below exact.
         if (!v || (*v)[0] != std::floor((*v)[0])) return bad("expects a whole count (0 to 100000)");
         if (!c.driver.erase(static_cast<int>((*v)[0]))) return failed("no edit box has the focus");
         return {};
       }},
      {"shot",
       [](Context& c) -> CommandResult {
         if (c.line.words.size() != 1) return bad("expects FILE");
         std::string why;
         if (!saveScreenshot(c.engine, c.line.words[0], why)) return failed(why);
         return {};
       }},
      {"scene",
       [](Context& c) -> CommandResult {
         c.out << "scene " << c.driver.sceneName() << '\n';
         return {};
       }},
      {"tree",
       [](Context& c) -> CommandResult {
         const bool detail = c.line.words.size() == 1 && c.line.words[0] == "detail";
         if (!detail && !c.line.words.empty()) return bad("expects nothing or detail");
         c.out << c.driver.tree(detail);
         return {};
       }},
      {"settings",
       [](Context& c) -> CommandResult {
         std::string why;
         if (!printSettings(c.engine, c.out, why)) return failed(why);
         return {};
       }},
      {"set",
       [](Context& c) -> CommandResult {
         std::istringstream in(c.line.rest);
         std::string key, type;
         in >> key >> type;
         std::string value;
         // Takes the remainder of the line with its inner blanks: "set name text a  b" gives the
         // value "a  b". With no value on the line the read fails and `value` stays empty, which
         // is passed on to writeSetting, not refused here.
         std::getline(in >> std::ws, value);
         if (key.empty() || (type != "int" && type != "bool" && type != "text"))
           return bad("expects KEY int|bool|text VALUE");
         std::string why;
         // The code goes back unchanged, so a value that does not fit its type ends as 2, like any
         // bad argument.
         const int code = writeSetting(c.engine, key, type, value, why);
         return {code, why};
       }},
      {"memory",
       [](Context& c) -> CommandResult {
         printMemory(c.engine, c.out);
         return {};
       }},
      {"startup",
       [](Context& c) -> CommandResult {
         printStartup(c.out);
         return {};
       }},
      {"events",
       [](Context& c) -> CommandResult {
         for (const std::string& e : c.driver.takeEvents()) c.out << e << '\n';
         return {};
       }},
      {"expect-scene",
       [](Context& c) -> CommandResult {
         if (c.line.words.size() != 1) return bad("expects NAME");
         // Compares at once, where wait-scene gives the app time to get there.
         if (c.driver.sceneName() != c.line.words[0])
           return failed("the screen is " + c.driver.sceneName() + ", not " + c.line.words[0]);
         return {};
       }},
      {"background",
       [](Context& c) -> CommandResult {
         c.driver.background();
         return {};
       }},
      {"foreground",
       [](Context& c) -> CommandResult {
         c.driver.foreground();
         return {};
       }},
      {"echo",
       [](Context& c) -> CommandResult {
         c.out << c.line.rest << '\n';
         return {};
       }},
  };
  return table;
}

}  // namespace

ScriptLine parseScriptLine(const std::string& raw) {
  ScriptLine line;
  std::string text = trim(raw);
  if (text.empty() || text.front() == '#') return line;
  const size_t blank = text.find_first_of(" \t");
  line.command = text.substr(0, blank);
  std::string rest = blank == std::string::npos ? std::string() : text.substr(blank + 1);
  if (!takesFreeText(line.command)) {
    // Only a '#' after a space starts a comment: "shot a.png # first" keeps "a.png", while "shot
    // a#b.png" keeps its whole name.
    const size_t comment = rest.find(" #");
    if (comment != std::string::npos) rest = rest.substr(0, comment);
    // In "scene #now" the blank before '#' was already dropped as the separator, so the search
    // above can't find this comment.
    if (!rest.empty() && rest.front() == '#') rest.clear();
  }
  // `type` keeps its text exactly, leading blanks aside.
  line.rest = line.command == "type" ? rest : trim(rest);
  std::istringstream words(line.rest);
  for (std::string w; words >> w;) line.words.push_back(w);
  return line;
}

CommandResult runScriptCommand(Engine& engine, Driver& driver, const ScriptLine& line, std::ostream& out) {
  auto it = handlers().find(line.command);
  if (it == handlers().end()) return bad("unknown command");
  // Braces fill the members in the order Context declares them.
  Context c{engine, driver, line, out};
  return it->second(c);
}

}  // namespace engine
