/*
 * Holds a private copy of a buffer and hands it out in pieces, keeping the position between 0 and
 * size. New data starts again at the front.
 */
#include "gif/FileData.h"

#include <algorithm>
#include <cstring>
#include <new>

FileData::FileData(const unsigned char* bytes, long size) {
  SetData(bytes, size);
}

FileData::~FileData() {
  ReleaseData();
}

void FileData::SetData(const unsigned char* data, long count) {
  ReleaseData();
  if (!data || count <= 0) return;
  bytes = new (std::nothrow) unsigned char[static_cast<size_t>(count)];
  // Size is still 0 here, so reads after a failed allocation return 0.
  if (!bytes) return;
  std::memcpy(bytes, data, static_cast<size_t>(count));
  size = count;
}

long FileData::ReadData(unsigned char* dst, long len) {
  // With 10 bytes and position 8, a request for 5 copies 2 and the next one returns 0.
  const long n = std::min(len, size - position);
  if (n <= 0 || !dst) return 0;
  std::memcpy(dst, bytes + position, static_cast<size_t>(n));
  position += n;
  return n;
}

void FileData::ReleaseData() {
  delete[] bytes;
  bytes = nullptr;
  size = 0;
  position = 0;
}
