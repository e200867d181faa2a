// A start of the desktop program, headless on the OpenGL renderer, as a fresh process each time:
// the time from the process's start to its first drawn frame (the loading screen), with the
// renderer started at its first frame and with --early-renderer; and the whole run of a script
// that never draws, which must not pay for a renderer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
  std::string out;
  double wallSeconds = 0;
  bool ok = false;
};

// The program run once on `script`, its standard output kept.
Run runProgram(const std::string& script, bool early) {
  const fs::path dir = fs::temp_directory_path() / ("tintaroo-bench-start-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path scriptFile = dir / "start.script";
  // "{dir}" in the script is the run's own folder.
  std::string text = script;
  for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir.string());
  std::ofstream(scriptFile) << text;
  std::vector<std::string> args = {TINTAROO_PROGRAM, "--headless",   "--assets", TINTAROO_PACK_DIR,
                                   "--data-dir",     (dir / "data"), "--script", scriptFile};
  if (early) args.insert(args.begin() + 2, "--early-renderer");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  Run run;
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const auto start = Clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  run.ok = spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  fs::remove_all(dir);
  return run;
}

// The figure of the "startup first-frame-ms=N" line, in seconds; negative when there is none.
double firstFrame(const std::string& out) {
  const std::string key = "startup first-frame-ms=";
  const size_t at = out.find(key);
  if (at == std::string::npos) return -1;
  char* end = nullptr;
  const char* figure = out.c_str() + at + key.size();
  const double ms = std::strtod(figure, &end);
  return end == figure ? -1 : ms / 1000;
}

void firstFrameOfAStart(benchmark::State& state) {
  setenv("TINTAROO_RENDERER", "opengl", 1);
  const bool early = state.range(0) != 0;
  for (auto _ : state) {
    const Run run = runProgram("expect-scene LoadingSence\nshot {dir}/first.png\nstartup\n", early);
    const double seconds = firstFrame(run.out);
    if (!run.ok || seconds < 0) {
      state.SkipWithError("the program did not draw its first frame");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.SetLabel(early ? "renderer started with the app" : "renderer started at the first frame");
}
BENCHMARK(firstFrameOfAStart)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void runThatNeverDraws(benchmark::State& state) {
  setenv("TINTAROO_RENDERER", "opengl", 1);
  for (auto _ : state) {
    const Run run = runProgram("wait-scene MenuSence\nadvance 1\nstartup\n", false);
    if (!run.ok || run.out.find("startup first-frame-ms=none") == std::string::npos) {
      state.SkipWithError("the run failed, or it drew");
      break;
    }
    state.SetIterationTime(run.wallSeconds);
  }
}
BENCHMARK(runThatNeverDraws)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
