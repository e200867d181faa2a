#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Art.h"
#include "Sources.h"

namespace assetgen {

// What every job needs: where the pack goes, the text sources, and the stroke data.
struct Pack {
  std::string root;       // output folder
  std::string strokeDir;  // hanzi-writer-data folder (one JSON file per character)
  std::string scratch;    // folder for intermediate files
  const Sources* sources = nullptr;

  std::string path(const std::string& name) const { return root + "/" + name; }
};

struct Job {
  std::string label;
  std::function<void()> run;
};

// The list of independent jobs that make the pack; each writes one or a few files.
class Jobs {
 public:
  explicit Jobs(const Pack& pack) : pack_(pack) {}

  const Pack& pack() const { return pack_; }
  void add(std::string label, std::function<void()> run);
  // A picture of w x h pixels painted by paint and saved under name (PNG, or JPEG for ".jpg").
  void picture(const std::string& name, int w, int h, std::function<void(Canvas&)> paint);

  std::vector<Job>& all() { return jobs_; }

 private:
  const Pack& pack_;
  std::vector<Job> jobs_;
};

// Runs the jobs on a pool of threads, printing progress; returns the messages of failed jobs.
std::vector<std::string> runJobs(std::vector<Job>& jobs, unsigned threads);

}  // namespace assetgen
