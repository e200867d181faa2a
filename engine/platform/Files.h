#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class EventLog;

// Where the app's files live: packaged assets are looked up by name in the asset roots (first
// match wins); the writable directory holds everything the app saves.
class Files {
 public:
  // Creates the writable directory when missing and removes the temporaries that writes of an
  // earlier run left there when they were cut short.
  Files(std::vector<std::string> assetRoots, std::string writableDir, EventLog& events);

  // The XDG data directory plus the app's name ($XDG_DATA_HOME or ~/.local/share).
  static std::string defaultWritableDir(const std::string& appName);

  // Full path of an asset name, or of an absolute path that exists; "" when there is none.
  std::string fullPath(const std::string& name) const;
  bool exists(const std::string& name) const;
  // The whole file, or nothing when it cannot be read.
  std::optional<std::string> readAll(const std::string& name) const;
  // Writes under a temporary name, flushes and renames, so the file is whole or absent. The
  // temporary is a new file made by this write alone, never opened through a link; a target that
  // is not a file (a device, a pipe, a folder) is refused. A relative path is taken inside the
  // writable directory.
  bool writeFile(const std::string& path, const std::string& data) const;
  // The writable directory with a trailing '/', created when missing.
  const std::string& writablePath() const { return writable_; }
  // Removes a file inside the writable directory. Any path that resolves outside it (through
  // "..", or a symbolic link) is refused and nothing is removed.
  bool removeFile(const std::string& path) const;
  // True when `path`, resolved, lies inside the writable directory.
  bool isInsideWritable(const std::string& path) const;

  const std::vector<std::string>& assetRoots() const { return roots_; }

 private:
  void removeStaleTemporaries() const;

  std::vector<std::string> roots_;
  std::string writable_;
  EventLog& events_;
};

}  // namespace engine
