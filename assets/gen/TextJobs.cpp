/*
 * Registers two deferred writers that hold the pack by reference, so it must outlive the jobs that
 * use it.
 */
#include "Modules.h"
#include "TextTable.h"

namespace assetgen {

void addTextJobs(Jobs& jobs) {
  const Pack& pack = jobs.pack();
  jobs.add("strings.plist", [&pack] { writePlist(buildTextTable(*pack.sources), pack.path("strings.plist")); });
  jobs.add("books.plist", [&pack] { writeBooksPlist(*pack.sources, pack.path("books.plist")); });
}

}  // namespace assetgen
