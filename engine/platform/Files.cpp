#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/EventLog.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string withSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

constexpr const char* kTemporarySuffix = ".part";

bool isTemporaryName(const std::string& name) {
  const std::string suffix = kTemporarySuffix;
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Only a file (or a link, which the rename replaces without following it) may be replaced; a
// device, a pipe or a folder at the target is left as it is.
bool replaceable(const std::string& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

// A temporary beside the target that this call alone has made: O_EXCL refuses every name that
// exists already, a planted link included, so nothing is ever written through one. Its name is
// the target's with the process and a counter, so writers never share one.
int createTemporary(const std::string& target, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + kTemporarySuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The rename is on disk only once the folder that holds the name is.
void syncFolder(const std::string& target) {
  const fs::path parent = fs::path(target).parent_path();
  const fs::path folder = parent.empty() ? fs::path(".") : parent;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Files::Files(std::vector<std::string> assetRoots, std::string writableDir, EventLog& events)
    : roots_(std::move(assetRoots)), events_(events) {
  std::error_code ec;
  fs::create_directories(writableDir, ec);
  fs::path canonical = fs::weakly_canonical(fs::absolute(writableDir, ec), ec);
  writable_ = withSlash(canonical.empty() ? writableDir : canonical.string());
  removeStaleTemporaries();
}

// A write that was cut short (the app killed or the power gone) leaves its temporary behind;
// no write of this run has started yet, so every one found belongs to an earlier run.
void Files::removeStaleTemporaries() const {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(writable_, ec)) {
    const fs::file_status status = entry.symlink_status(ec);
    if (ec || !isTemporaryName(entry.path().filename().string())) continue;
    if (fs::is_regular_file(status) || fs::is_symlink(status)) fs::remove(entry.path(), ec);
  }
}

std::string Files::defaultWritableDir(const std::string& appName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return withSlash(xdg) + appName;
  const char* home = std::getenv("HOME");
  return withSlash(home && *home ? home : "/tmp") + ".local/share/" + appName;
}

std::string Files::fullPath(const std::string& name) const {
  if (name.empty()) return {};
  if (name.front() == '/') return isRegularFile(name) ? name : std::string();
  for (const std::string& root : roots_) {
    fs::path p = fs::path(root) / name;
    if (isRegularFile(p)) return p.string();
  }
  if (isRegularFile(writable_ + name)) return writable_ + name;
  return {};
}

bool Files::exists(const std::string& name) const {
  return !fullPath(name).empty();
}

std::optional<std::string> Files::readAll(const std::string& name) const {
  const std::string path = fullPath(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool Files::writeFile(const std::string& path, const std::string& data) const {
  const std::string target = !path.empty() && path.front() == '/' ? path : writable_ + path;
  if (!replaceable(target)) return false;
  std::string temp;
  const int fd = createTemporary(target, temp);
  if (fd < 0) return false;
  const bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(target);
  return true;
}

bool Files::isInsideWritable(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code ec;
  fs::path full = path.front() == '/' ? fs::path(path) : fs::path(writable_) / path;
  // Resolve the folder the file sits in (links included); the file's own name must not be a link.
  fs::path folder = fs::weakly_canonical(full.parent_path(), ec);
  if (ec) return false;
  const std::string resolved = withSlash(folder.string());
  const std::string leaf = full.filename().string();
  if (leaf.empty() || leaf == "." || leaf == "..") return false;
  return resolved.compare(0, writable_.size(), writable_) == 0;
}

std::string Files::resolveInsideWritable(const std::string& path) const {
  if (path.empty()) return {};
  std::error_code ec;
  const fs::path real = fs::canonical(path.front() == '/' ? fs::path(path) : fs::path(writable_) / path, ec);
  if (ec || !isRegularFile(real)) return {};
  std::string resolved = real.string();
  return resolved.compare(0, writable_.size(), writable_) == 0 ? resolved : std::string();
}

bool Files::removeFile(const std::string& path) const {
  if (!isInsideWritable(path)) {
    events_.add("refused remove outside the data directory");
    return false;
  }
  const fs::path full = path.front() == '/' ? fs::path(path) : fs::path(writable_) / path;
  std::error_code ec;
  if (fs::is_symlink(full, ec) || !fs::is_regular_file(full, ec)) return false;
  return fs::remove(full, ec);
}

}  // namespace engine
