#include "engine/render/PngEncoder.h"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

namespace {

// The compression level of libdeflate: its fastest, which on a handwriting canvas (mostly
// transparent rows) still packs as tightly as zlib's level 6 within a few per cent.
constexpr int kLevel = 1;
constexpr uint8_t kFilterUp = 2;

void putWord(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void putChunk(std::string& out, const char type[4], const uint8_t* data, size_t size) {
  putWord(out, static_cast<uint32_t>(size));
  const size_t typeAt = out.size();
  out.append(type, 4);
  out.append(reinterpret_cast<const char*>(data), size);
  putWord(out, libdeflate_crc32(0, out.data() + typeAt, size + 4));
}

// Every row behind the "up" filter: each byte less the byte above it, one filter byte first.
std::string filteredRows(const Image& image) {
  const size_t stride = static_cast<size_t>(image.width()) * 4;
  std::string rows((stride + 1) * static_cast<size_t>(image.height()), '\0');
  const uint8_t* px = image.data();
  for (size_t y = 0; y < static_cast<size_t>(image.height()); ++y) {
    auto* out = reinterpret_cast<uint8_t*>(rows.data()) + y * (stride + 1);
    out[0] = kFilterUp;
    const uint8_t* row = px + y * stride;
    if (y == 0) {
      std::copy(row, row + stride, out + 1);
      continue;
    }
    const uint8_t* above = row - stride;
    for (size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
  }
  return rows;
}

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

std::string encodePng(const Image& image) {
  if (image.empty()) return {};
  std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(libdeflate_alloc_compressor(kLevel));
  if (!compressor) return {};
  const std::string rows = filteredRows(image);
  std::string packed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()), '\0');
  const size_t packedSize =
      libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), packed.data(), packed.size());
  if (packedSize == 0) return {};

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::array<uint8_t, 13> header{};
  const auto w = static_cast<uint32_t>(image.width()), h = static_cast<uint32_t>(image.height());
  for (int i = 0; i < 4; ++i) {
    header[static_cast<size_t>(i)] = static_cast<uint8_t>(w >> (24 - 8 * i));
    header[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(h >> (24 - 8 * i));
  }
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA; compression, filter and interlace methods stay 0
  putChunk(out, "IHDR", header.data(), header.size());
  putChunk(out, "IDAT", reinterpret_cast<const uint8_t*>(packed.data()), packedSize);
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace engine
