#pragma once

#include <string>

// A temporary asset folder holding sound clips made by the test, removed afterwards.
class ClipFolder {
 public:
  ClipFolder();
  ~ClipFolder();
  ClipFolder(const ClipFolder&) = delete;
  ClipFolder& operator=(const ClipFolder&) = delete;

  const std::string& path() const { return path_; }
  // A 16-bit PCM sine tone of exactly `seconds` (rounded to whole samples).
  void writeWav(const std::string& name, double seconds, int rate = 44100, int channels = 1) const;
  // `wavName` encoded with lame; false when lame is not installed or fails.
  bool writeMp3(const std::string& name, const std::string& wavName) const;
  void writeBytes(const std::string& name, const std::string& bytes) const;
  void remove(const std::string& name) const;

 private:
  std::string path_;
};
