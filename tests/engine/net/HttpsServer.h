#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tls_test {

struct ReceivedRequest {
  std::string requestLine;           // "POST /path HTTP/1.1"
  std::vector<std::string> headers;  // as sent, without the line ends
  std::string body;

  // The value of the first header called `name` (case-insensitive), or "" when absent.
  std::string header(const std::string& name) const;
};

// A small HTTPS server on 127.0.0.1 (a free port) that serves one connection at a time, records
// every request it reads and answers each with a fixed status ("200 OK" unless told), extra
// header lines ("Name: value\r\n" each) and body, then closes.
class HttpsServer {
 public:
  HttpsServer(const std::string& certFile, const std::string& keyFile, std::string reply = "ok",
              std::string status = "200 OK", std::string extraHeaders = "");
  ~HttpsServer();
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  std::string url(const std::string& path) const;
  std::vector<ReceivedRequest> received() const;
  // Connections that ended before a whole request arrived: the client refused the server during
  // the TLS handshake or just after it.
  int abandonedConnections() const { return abandoned_; }

 private:
  void serve();
  void serveOne(int fd);

  void* context_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::string reply_;
  std::string status_;
  std::string extraHeaders_;
  std::atomic<bool> stop_{false};
  std::atomic<int> abandoned_{0};
  mutable std::mutex mutex_;
  std::vector<ReceivedRequest> received_;
  std::thread thread_;
};

// Listens on 127.0.0.1 and never accepts: the kernel completes the TCP handshake, then nothing
// ever answers.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  std::string url(const std::string& path) const;

 private:
  int listener_ = -1;
  int port_ = 0;
};

}  // namespace tls_test
