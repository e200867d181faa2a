#pragma once

#include <string>

// Which key and value the kill-test writer stores at step i; shared by the writer and the test
// that checks what survived.
namespace KillPlan {

enum class Kind { Int, Bool, Text };

struct Write {
  Kind kind;
  std::string key;
};

constexpr int keysPerKind = 4;

inline Write write(long i) {
  const Kind kind = static_cast<Kind>(i % 3);
  const char* prefix = kind == Kind::Int ? "int" : kind == Kind::Bool ? "bool" : "text";
  return {kind, prefix + std::to_string((i / 3) % keysPerKind)};
}

inline bool boolOf(long i) {
  return (i / (3 * keysPerKind)) % 2 == 1;
}

// Long enough that a write spans more than one page of the log now and then.
inline std::string textOf(long i) {
  return "value " + std::to_string(i) + " " + std::string(i % 5000, '#');
}

// The value at step i as the store lists it.
inline std::string listed(long i) {
  switch (write(i).kind) {
    case Kind::Int:
      return std::to_string(i);
    case Kind::Bool:
      return boolOf(i) ? "true" : "false";
    default:
      return textOf(i);
  }
}

}  // namespace KillPlan
