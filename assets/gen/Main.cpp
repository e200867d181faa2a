// Generates the demo asset pack: every picture, sound, font, stroke animation and text the app
// reads, into one folder. Run by the build (assets/CMakeLists.txt); deterministic.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "Modules.h"
#include "Patterns.h"

namespace {

// hardware_concurrency() may return 0 when the count is unknown; runJobs raises that to one
// thread.
struct Options {
  std::string texts, manifest, out, strokes, scratch;
  unsigned threads = std::thread::hardware_concurrency();
};

// Reads flags and values in pairs, writing each path through a pointer into o. An unknown flag or
// a path left empty makes it fail.
bool parse(int argc, char** argv, Options& o) {
  std::map<std::string, std::string*> paths = {{"--texts", &o.texts},
                                               {"--manifest", &o.manifest},
                                               {"--out", &o.out},
                                               {"--strokes", &o.strokes},
                                               {"--scratch", &o.scratch}};
  for (int i = 1; i + 1 < argc; i += 2) {
    auto it = paths.find(argv[i]);
    if (it != paths.end()) {
      *it->second = argv[i + 1];
    } else if (std::strcmp(argv[i], "--jobs") == 0) {
      // atoi gives 0 for text that is not a number, which the lower bound turns into one thread.
      o.threads = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
    } else {
      return false;
    }
  }
  for (const auto& entry : paths) {
    if (entry.second->empty()) {
      return false;
    }
  }
  return true;
}

// Expands the manifest into file names and looks for each under the output folder, reporting every
// absent one before returning the count.
int missingFromManifest(const Options& o) {
  int missing = 0;
  for (const std::string& name : assetgen::expandPatternFile(o.manifest)) {
    if (!std::filesystem::exists(o.out + "/" + name)) {
      std::fprintf(stderr, "asset pack: not generated: %s\n", name.c_str());
      ++missing;
    }
  }
  return missing;
}

}  // namespace

// Returns 2 for bad arguments, 1 for a failed job, a missing file or an exception, and 0 when the
// pack is complete.
int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: tintaroo_assetgen --texts DIR --manifest FILE --out DIR --strokes DIR --scratch DIR "
                 "[--jobs N]\n");
    return 2;
  }
  try {
    // The whole output folder is deleted first, so it must hold nothing else. A file left from an
    // earlier run could otherwise satisfy the manifest check.
    std::filesystem::remove_all(options.out);
    std::filesystem::create_directories(options.out);
    std::filesystem::create_directories(options.scratch);
    assetgen::Sources sources = assetgen::loadSources(options.texts);
    // The pack points at sources and jobs keeps a reference to the pack, so both must outlive the
    // run.
    assetgen::Pack pack{options.out, options.strokes, options.scratch, &sources};
    assetgen::Jobs jobs(pack);
    for (auto add : {assetgen::addTextJobs, assetgen::addFontJobs, assetgen::addShellArt, assetgen::addColourArt,
                     assetgen::addWordCardArt, assetgen::addPinyinArt, assetgen::addCharacterArt, assetgen::addPoemArt,
                     assetgen::addPlayArt, assetgen::addShootingArt, assetgen::addUserCentreArt,
                     assetgen::addStrokeJobs, assetgen::addSoundJobs}) {
      add(jobs);
    }
    std::printf("asset pack: %zu jobs on %u threads into %s\n", jobs.all().size(), options.threads,
                options.out.c_str());
    std::vector<std::string> failures = assetgen::runJobs(jobs.all(), options.threads);
    for (const std::string& failure : failures) {
      std::fprintf(stderr, "asset pack: failed: %s\n", failure.c_str());
    }
    // The manifest is checked even after failed jobs, so one run reports both kinds of problem.
    int missing = missingFromManifest(options);
    if (!failures.empty() || missing > 0) {
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "asset pack: %s\n", e.what());
    return 1;
  }
  std::printf("asset pack: done\n");
  return 0;
}
