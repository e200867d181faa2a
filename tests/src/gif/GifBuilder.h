#pragma once

// Writes small GIFs in memory with giflib's encoder, so each test states its frames in a few lines.

#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gifbuild {

struct Rgb {
  uint8_t r, g, b;
};

struct Frame {
  int left = 0, top = 0, width = 1, height = 1;
  // width x height colour indices, row after row.
  std::vector<uint8_t> pixels;
  // No entries: the frame uses the global table.
  std::vector<Rgb> localTable;
  // The graphics control block; `control` false writes none.
  bool control = true;
  int delayCs = 10;
  int disposal = 0;
  int transparentIndex = -1;
  // When not empty, written instead of the block above, each as a 0xF9 extension of its own.
  std::vector<std::vector<uint8_t>> rawControls;
};

struct Gif {
  int width = 1, height = 1;
  std::vector<Rgb> globalTable;
  int background = 0;
  std::vector<Frame> frames;
};

// A frame of one colour index over the rectangle.
inline Frame solid(int left, int top, int width, int height, uint8_t index) {
  Frame f;
  f.left = left;
  f.top = top;
  f.width = width;
  f.height = height;
  f.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), index);
  return f;
}

inline ColorMapObject* makeTable(const std::vector<Rgb>& colours) {
  int count = 2;
  while (count < static_cast<int>(colours.size())) count *= 2;
  std::vector<GifColorType> entries(static_cast<size_t>(count), GifColorType{0, 0, 0});
  for (size_t i = 0; i < colours.size(); ++i) entries[i] = {colours[i].r, colours[i].g, colours[i].b};
  return GifMakeMapObject(count, entries.data());
}

inline int appendBytes(GifFileType* gif, const GifByteType* bytes, int len) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(len));
  return len;
}

inline void putControls(GifFileType* gif, const Frame& f) {
  if (!f.rawControls.empty()) {
    for (const std::vector<uint8_t>& raw : f.rawControls) {
      EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(raw.size()), raw.data());
    }
    return;
  }
  if (!f.control) return;
  GraphicsControlBlock gcb{f.disposal, false, f.delayCs, f.transparentIndex};
  GifByteType bytes[4];
  EGifGCBToExtension(&gcb, bytes);
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, bytes);
}

// The encoded file; empty when giflib refuses the description.
inline std::string encode(const Gif& layout) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, appendBytes, &error);
  if (!gif) return {};
  EGifSetGifVersion(gif, true);
  ColorMapObject* global = layout.globalTable.empty() ? nullptr : makeTable(layout.globalTable);
  bool ok = EGifPutScreenDesc(gif, layout.width, layout.height, 8, layout.background, global) == GIF_OK;
  GifFreeMapObject(global);
  for (const Frame& f : layout.frames) {
    if (!ok) break;
    putControls(gif, f);
    ColorMapObject* local = f.localTable.empty() ? nullptr : makeTable(f.localTable);
    // giflib's encoder forgets, without freeing, the previous frame's local table when this frame
    // brings none.
    if (!local && gif->Image.ColorMap) {
      GifFreeMapObject(gif->Image.ColorMap);
      gif->Image.ColorMap = nullptr;
    }
    ok = EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, false, local) == GIF_OK;
    GifFreeMapObject(local);
    std::vector<uint8_t> row(static_cast<size_t>(f.width));
    for (int y = 0; ok && y < f.height; ++y) {
      row.assign(f.pixels.begin() + static_cast<long>(y) * f.width,
                 f.pixels.begin() + static_cast<long>(y + 1) * f.width);
      ok = EGifPutLine(gif, row.data(), f.width) == GIF_OK;
    }
  }
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? out : std::string();
}

// Rewrites the global colour table to its first 1 << bits entries while the image data keeps its
// own code size, so the rasters may name colours beyond the table.
inline std::string shrinkGlobalTable(std::string bytes, int bits) {
  const uint8_t packed = static_cast<uint8_t>(bytes[10]);
  const size_t oldSize = 3u << ((packed & 7) + 1);
  const size_t newSize = 3u << bits;
  bytes[10] = static_cast<char>((packed & ~7) | (bits - 1));
  bytes.erase(13 + newSize, oldSize - newSize);
  return bytes;
}

}  // namespace gifbuild
