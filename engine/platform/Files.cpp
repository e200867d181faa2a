#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace

Files::Files(std::vector<std::string> assetRoots, std::string writableDir, EventLog& events)
    : roots_(std::move(assetRoots)), events_(events) {
  std::error_code ec;
  fs::create_directories(writableDir, ec);
  fs::path canonical = fs::weakly_canonical(fs::absolute(writableDir, ec), ec);
  writable_ = withSlash(canonical.empty() ? writableDir : canonical.string());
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
  const std::string temp = target + ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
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
