#include "engine/render/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <future>
#include <new>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr uint8_t kFilterUp = 2;
// Below this many rows a strip costs more to start than it saves.
constexpr int kMinRowsPerStrip = 64;
constexpr int kMaxStrips = 8;

// One horizontal band of the picture, compressed on its own. Every band but the last ends on a
// byte boundary without closing the stream, so the bands joined in order are one deflate stream.
struct Strip {
  int firstRow = 0;
  int endRow = 0;
  bool last = false;
  std::string deflated;
  uLong adler = 1;
  size_t rawBytes = 0;
  bool ok = false;
};

bool deflateAll(z_stream& z, Bytef* in, size_t length, int flush, std::vector<Bytef>& chunk, std::string& out) {
  z.next_in = in;
  z.avail_in = static_cast<uInt>(length);
  for (;;) {
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    const int rc = deflate(&z, flush);
    if (rc == Z_STREAM_ERROR) return false;
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - z.avail_out);
    if (flush == Z_FINISH ? rc == Z_STREAM_END : z.avail_out != 0) return true;
  }
}

// Each row with the "up" filter (the difference to the row above), raw deflate at the fastest
// level: the canvas is mostly flat, so this is both quick and small.
void compressStrip(const Image& image, Strip& s) {
  const size_t stride = static_cast<size_t>(image.width()) * 4;
  std::vector<Bytef> row(stride + 1);
  std::vector<Bytef> chunk(64 * 1024);
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  bool ok = true;
  for (int y = s.firstRow; y < s.endRow && ok; ++y) {
    const uint8_t* cur = image.data() + stride * static_cast<size_t>(y);
    row[0] = kFilterUp;
    if (y == 0) {
      std::memcpy(row.data() + 1, cur, stride);
    } else {
      const uint8_t* above = cur - stride;
      for (size_t i = 0; i < stride; ++i) row[i + 1] = static_cast<Bytef>(cur[i] - above[i]);
    }
    s.adler = adler32(s.adler, row.data(), static_cast<uInt>(row.size()));
    s.rawBytes += row.size();
    const bool end = y + 1 == s.endRow;
    const int flush = !end ? Z_NO_FLUSH : (s.last ? Z_FINISH : Z_SYNC_FLUSH);
    ok = deflateAll(z, row.data(), row.size(), flush, chunk, s.deflated);
  }
  deflateEnd(&z);
  s.ok = ok;
}

// No exception leaves a worker: a strip that cannot be made is reported as not ok.
void compressStripSafely(const Image& image, Strip& s) {
  try {
    compressStrip(image, s);
  } catch (const std::exception&) {
    s.ok = false;
  }
}

void compressStrips(const Image& image, std::vector<Strip>& strips) {
  std::vector<std::future<void>> workers;
  for (size_t i = 1; i < strips.size(); ++i) {
    try {
      workers.push_back(std::async(std::launch::async, compressStripSafely, std::cref(image), std::ref(strips[i])));
    } catch (const std::system_error&) {
      compressStripSafely(image, strips[i]);
    }
  }
  compressStripSafely(image, strips[0]);
  for (auto& w : workers) w.get();
}

std::vector<Strip> planStrips(int height) {
  const int wanted = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned{kMaxStrips}));
  const int count = std::clamp(height / kMinRowsPerStrip, 1, wanted);
  std::vector<Strip> strips(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    strips[static_cast<size_t>(i)].firstRow = height * i / count;
    strips[static_cast<size_t>(i)].endRow = height * (i + 1) / count;
  }
  strips.back().last = true;
  return strips;
}

void appendBigEndian(std::string& out, uint32_t v) {
  const std::array<char, 4> b{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                              static_cast<char>(v)};
  out.append(b.data(), b.size());
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
  appendBigEndian(out, static_cast<uint32_t>(crc32(0, typed, static_cast<uInt>(out.size() - start))));
}

std::string header(const Image& image) {
  std::string h;
  appendBigEndian(h, static_cast<uint32_t>(image.width()));
  appendBigEndian(h, static_cast<uint32_t>(image.height()));
  // 8 bits per channel, RGBA, deflate, adaptive filtering, no interlace.
  h += std::string("\x08\x06\x00\x00\x00", 5);
  return h;
}

std::string zlibStream(const std::vector<Strip>& strips) {
  size_t total = 6;
  for (const Strip& s : strips) total += s.deflated.size();
  std::string z;
  z.reserve(total);
  // A 32 KB window, the fastest level's flags; the header's check makes it a multiple of 31.
  z += "\x78\x01";
  uLong adler = 1;
  for (const Strip& s : strips) {
    z += s.deflated;
    adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.rawBytes));
  }
  appendBigEndian(z, static_cast<uint32_t>(adler));
  return z;
}

}  // namespace

std::string encodePng(const Image& image) {
  if (image.empty()) return {};
  try {
    std::vector<Strip> strips = planStrips(image.height());
    compressStrips(image, strips);
    if (!std::all_of(strips.begin(), strips.end(), [](const Strip& s) { return s.ok; })) return {};
    std::string out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header(image));
    appendChunk(out, "IDAT", zlibStream(strips));
    appendChunk(out, "IEND", {});
    return out;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace engine
