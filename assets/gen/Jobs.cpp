/*
 * Collects labelled jobs and runs them on a pool of threads that take the next index from a shared
 * atomic counter, so each job runs once. A job that throws a standard exception becomes a message,
 * and the rest carry on.
 */
#include "Jobs.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace assetgen {

void Jobs::add(std::string label, std::function<void()> run) {
  jobs_.push_back({std::move(label), std::move(run)});
}

void Jobs::picture(const std::string& name, int w, int h, std::function<void(Canvas&)> paint) {
  std::string path = pack_.path(name);
  // The closure owns the path and painter because it runs later, on a worker with its own canvas.
  add(name, [path, w, h, paint = std::move(paint)] {
    Canvas canvas(w, h);
    paint(canvas);
    canvas.save(path);
  });
}

std::vector<std::string> runJobs(std::vector<Job>& jobs, unsigned threads) {
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex lock;
  std::vector<std::string> failures;
  size_t lastShown = 0;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run();
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> guard(lock);
        failures.push_back(jobs[i].label + ": " + e.what());
      }
      size_t finished = ++done;
      std::lock_guard<std::mutex> guard(lock);
      // Prints when a tenth is crossed: with 50 jobs, 4 gives 0 and 5 gives 1.
      if (finished * 10 / jobs.size() > lastShown * 10 / jobs.size() || finished == jobs.size()) {
        lastShown = finished;
        std::printf("asset pack: %zu%% (%zu of %zu jobs)\n", finished * 100 / jobs.size(), finished, jobs.size());
        std::fflush(stdout);
      }
    }
  };
  std::vector<std::thread> pool;
  // The thread count can be 0, so at least one worker is started.
  for (unsigned t = 0; t < std::max(1u, threads); ++t) {
    pool.emplace_back(worker);
  }
  for (std::thread& t : pool) {
    t.join();
  }
  return failures;
}

}  // namespace assetgen
