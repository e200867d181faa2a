#pragma once

// Bytes copied from the caller, read front to back like a file.
class FileData {
 public:
  FileData() = default;
  FileData(const unsigned char* bytes, long size);
  ~FileData();
  FileData(const FileData&) = delete;
  FileData& operator=(const FileData&) = delete;

  void SetData(const unsigned char* bytes, long size);
  // Copies up to len bytes from the read position to dst and advances; the count copied.
  long ReadData(unsigned char* dst, long len);
  void ReleaseData();

  long getSize() const { return size; }

 private:
  unsigned char* bytes = nullptr;
  long size = 0;
  long position = 0;
};
