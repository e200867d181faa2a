// Writes settings in an endless loop and reports each write that has returned, one index a line
// on standard output (a pipe), so the parent knows exactly which writes were promised when it
// kills this process.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/base/EventLog.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/child/KillPlan.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  engine::EventLog events;
  engine::SettingsStore store(argv[1], events);
  if (!store.isPersistent() || !events.all().empty()) return 3;
  for (long i = std::atol(argv[2]);; ++i) {
    const KillPlan::Write w = KillPlan::write(i);
    bool ok = false;
    switch (w.kind) {
      case KillPlan::Kind::Int:
        ok = store.setInt(w.key, static_cast<int>(i));
        break;
      case KillPlan::Kind::Bool:
        ok = store.setBool(w.key, KillPlan::boolOf(i));
        break;
      case KillPlan::Kind::Text:
        ok = store.setText(w.key, KillPlan::textOf(i));
        break;
    }
    if (!ok) return 4;
    const std::string line = std::to_string(i) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 5;
  }
}
