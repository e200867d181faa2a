#pragma once

#include <string>

namespace tls_test {

struct KeyPair {
  std::string certFile;
  std::string keyFile;
};

// A throw-away certificate authority and the certificates it signs, as PEM files in `dir`.
class TestAuthority {
 public:
  TestAuthority(std::string dir, std::string name);
  ~TestAuthority();
  TestAuthority(const TestAuthority&) = delete;
  TestAuthority& operator=(const TestAuthority&) = delete;

  // The CA's own certificate: the bundle a client trusts.
  const std::string& bundle() const { return ca_.certFile; }
  // A server certificate whose subjectAltName is `altName` ("IP:127.0.0.1", "DNS:other.example").
  KeyPair issue(const std::string& fileStem, const std::string& altName);

 private:
  std::string dir_;
  KeyPair ca_;
  void* caKey_ = nullptr;
  void* caCert_ = nullptr;
  long serial_ = 1;
};

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tls_test
