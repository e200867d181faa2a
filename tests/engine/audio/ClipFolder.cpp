/*
 * Builds sound clips in a private temporary directory that lives as long as its ClipFolder. WAV
 * files are assembled byte by byte in memory and written through writeBytes(), which also takes
 * deliberately broken content. An MP3 is made from a WAV already in the folder by running lame as
 * a child process.
 */
#include "ClipFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// WAV fields are little-endian, so the low byte goes first whatever the host's order: 0x1234
// becomes 34 12.
void put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xffff));
  put16(out, static_cast<uint16_t>(v >> 16));
}

// 0.1 s of mono at 44100 Hz gives 4410 frames and 8820 data bytes after a 44-byte header.
std::string wavBytes(double seconds, int rate, int channels) {
  const auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
  const uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, static_cast<uint16_t>(channels));
  put32(out, static_cast<uint32_t>(rate));
  put32(out, static_cast<uint32_t>(rate * channels * 2));
  put16(out, static_cast<uint16_t>(channels * 2));
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    const double s = std::sin(2 * std::numbers::pi * 440 * i / rate);
    // Goes through int16_t because converting a negative double straight to an unsigned type is
    // undefined.
    for (int c = 0; c < channels; ++c) put16(out, static_cast<uint16_t>(static_cast<int16_t>(s * 8000)));
  }
  return out;
}

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t start = 0;
  // The comparison includes the end so that an empty last entry is tried too; it resolves to the
  // current directory.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

ClipFolder::ClipFolder() {
  std::string pattern = (fs::temp_directory_path() / "tintaroo-audio-XXXXXX").string();
  // mkdtemp() overwrites the X characters in place and needs a writable, terminated buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
}

ClipFolder::~ClipFolder() {
  // The error_code overload keeps a failed cleanup from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void ClipFolder::writeWav(const std::string& name, double seconds, int rate, int channels) const {
  writeBytes(name, wavBytes(seconds, rate, channels));
}

bool ClipFolder::writeMp3(const std::string& name, const std::string& wavName) const {
  if (!onPath("lame")) return false;
  const std::string in = path_ + "/" + wavName;
  const std::string out = path_ + "/" + name;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::execlp("lame", "lame", "--quiet", in.c_str(), out.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that could not start lame exits with 127 and so counts as a failure, as does one ended
  // by a signal.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ClipFolder::writeBytes(const std::string& name, const std::string& bytes) const {
  // The temporary stream is closed at the end of the statement, so the clip is complete on return.
  std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
}

void ClipFolder::remove(const std::string& name) const {
  fs::remove(path_ + "/" + name);
}
