#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "store/SqliteManager.h"
#include "tests/engine/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A running saver whose reports ("saved PATH") are read as they come.
class Saver {
 public:
  Saver(const std::string& pack, const std::string& dataDir, double epoch) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = HANDWRITING_KILL_SAVER;
    std::string packArg = pack, dataArg = dataDir, epochArg = std::to_string(static_cast<long long>(epoch));
    char* argv[] = {program.data(), packArg.data(), dataArg.data(), epochArg.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Saver() {
    if (out_ >= 0) ::close(out_);
  }
  Saver(const Saver&) = delete;
  Saver& operator=(const Saver&) = delete;

  bool started() const { return pid_ > 0 && out_ >= 0; }

  // Reads reports until `count` have arrived, the saver ends, or twenty seconds pass.
  void readUntil(size_t count) {
    while (saved_.size() < count && readSome(20000)) {
    }
  }

  // Kills the saver and collects every report it made before it died; false if it had ended on
  // its own (a save that failed).
  bool kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    while (readSome(20000)) {
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  const std::vector<std::string>& saved() const { return saved_; }
  int exitCode() const { return exitCode_; }

 private:
  bool readSome(int timeoutMs) {
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    partial_.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
      if (partial_.compare(0, 6, "saved ") == 0) saved_.push_back(partial_.substr(6, end - 6));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string partial_;
  std::vector<std::string> saved_;
  int exitCode_ = -1;
};

std::string assetPack() {
  return std::string(TINTAROO_BINARY_DIR) + "/assets/pack";
}

// What the next start finds: no temporary, a picture that decodes for every row, and a row for
// every save that sounded its success.
void expectNothingLost(const std::string& dataDir, const std::set<std::string>& promised) {
  engine::EngineOptions options;
  options.dataDir = dataDir;
  engine::Engine eng(options);
  for (const fs::directory_entry& entry : fs::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(entry.path().extension(), ".part") << "temporary left: " << name;
    if (entry.path().extension() != ".png") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const engine::Image image = engine::Image::decode(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(image.width(), 800) << "picture does not decode: " << name;
    EXPECT_EQ(image.height(), 480) << name;
  }
  SqliteManager store;
  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  const SqliteRows rows = store.searchData("select * from t_font_game301");
  store.closeDataBase();
  std::set<std::string> stored;
  for (const SqliteRow& row : rows) {
    EXPECT_TRUE(fs::is_regular_file(row.at("file_path"))) << "row " << row.at("id") << " lost its picture";
    stored.insert(row.at("file_path"));
  }
  for (const std::string& path : promised) EXPECT_EQ(stored.count(path), 1u) << "no row for " << path;
}

// Picture names from 2039 on, past the 32-bit seconds, and a later epoch for each run so that
// runs do not draw from the same names.
TEST(HandwritingKill, NoSaveWhoseSoundPlayedIsLostWhenTheProgramIsKilledAtAnyMoment) {
  if (!fs::exists(assetPack() + "/strings.plist")) GTEST_SKIP() << "no demo asset pack built";
  TempDir dir;
  const std::string dataDir = dir / "data";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::set<std::string> promised;
  constexpr int runs = 40;
  for (int run = 0; run < runs; ++run) {
    Saver saver(assetPack(), dataDir, 2200000000.0 + run * 1000.0);
    ASSERT_TRUE(saver.started());
    // Some savers die while still starting; the rest after a random number of saves, a random
    // moment into the next one.
    const int wanted = std::uniform_int_distribution<int>(-2, 6)(rng);
    if (wanted > 0) saver.readUntil(static_cast<size_t>(wanted));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    ASSERT_TRUE(saver.kill()) << "saver ended with code " << saver.exitCode();
    promised.insert(saver.saved().begin(), saver.saved().end());
    // Every other run leaves the killed run's leftovers for the next saver's start.
    if (run % 2 == 1 || run == runs - 1) {
      expectNothingLost(dataDir, promised);
      if (HasFailure()) return;
    }
  }
  EXPECT_FALSE(promised.empty());
  EXPECT_EQ(promised.begin()->rfind(fs::canonical(dataDir).string() + "/image_22", 0), 0u) << *promised.begin();
}

}  // namespace
