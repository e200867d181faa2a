/*
 * Runs small TLS servers on loopback for testing HTTP clients. The HttpsServer constructor loads
 * the certificate, opens the port and only then starts a thread, which polls for connections and
 * handles them one after another: handshake, head, body, record, answer. The test's thread shares
 * the recorded requests with it under a mutex, and the stop flag and abandoned count as atomics.
 * SilentServer only listens, so a client can connect but its handshake gets no reply.
 */
#include "HttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tls_test {

namespace {

// Binds a listening socket to a free loopback port.
int listenOnLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The zeroed address asks for port 0, so the kernel picks a free one and getsockname writes it
  // back into `address`. The tests run left to right, so a failed socket skips the rest.
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) close(fd);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return fd;
}

std::string loopbackUrl(int port, const std::string& path) {
  return "https://127.0.0.1:" + std::to_string(port) + path;
}

// Reads until `data` holds `wanted` bytes or the peer stops; false on a failed read.
bool readUntil(SSL* ssl, std::string& data, size_t wanted) {
  char buffer[16384];
  // `data` may already hold part or all of the body, read along with the head, so this can finish
  // without a single read.
  while (data.size() < wanted) {
    int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return false;
    data.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

bool readHead(SSL* ssl, std::string& data, size_t& headEnd) {
  char buffer[16384];
  // Searching all of `data` again after each read finds a blank line that was split between two
  // reads. On success `headEnd` is the offset of its first byte, and `data` may run on into the
  // body.
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return false;
    data.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

ReceivedRequest parseHead(const std::string& head) {
  ReceivedRequest request;
  size_t start = 0;
  while (start < head.size()) {
    size_t end = head.find("\r\n", start);
    // The caller cuts the head before the blank line, so the last header has no line end and runs
    // to the end of the text.
    if (end == std::string::npos) end = head.size();
    std::string line = head.substr(start, end - start);
    if (request.requestLine.empty()) {
      request.requestLine = line;
    } else {
      request.headers.push_back(line);
    }
    start = end + 2;
  }
  return request;
}

}  // namespace

std::string ReceivedRequest::header(const std::string& name) const {
  for (const std::string& line : headers) {
    size_t colon = line.find(':');
    // Comparing lengths first rules out longer names that merely start with `name`, and also lines
    // without a colon.
    if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), colon) == 0) {
      size_t value = line.find_first_not_of(' ', colon + 1);
      return value == std::string::npos ? "" : line.substr(value);
    }
  }
  return "";
}

HttpsServer::HttpsServer(const std::string& certFile, const std::string& keyFile, std::string reply, std::string status,
                         std::string extraHeaders)
    : reply_(std::move(reply)), status_(std::move(status)), extraHeaders_(std::move(extraHeaders)) {
  // A client that hangs up early must not end the test program with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  if (!context || SSL_CTX_use_certificate_file(context, certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
    SSL_CTX_free(context);
    throw std::runtime_error("cannot load the server certificate");
  }
  context_ = context;
  listener_ = listenOnLoopback(port_);
  // Started last, because serve() uses the context and the listener set above.
  thread_ = std::thread([this] { serve(); });
}

HttpsServer::~HttpsServer() {
  // The join must come before the close and the free, since the thread uses both until it returns.
  stop_ = true;
  thread_.join();
  close(listener_);
  SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string HttpsServer::url(const std::string& path) const {
  return loopbackUrl(port_, path);
}

std::vector<ReceivedRequest> HttpsServer::received() const {
  // Copying under the lock gives the caller a list that stays fixed while the thread records more.
  std::lock_guard lock(mutex_);
  return received_;
}

void HttpsServer::serve() {
  while (!stop_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 50 ms limit brings the loop back to `stop_` even when no client comes; without it the
    // destructor's join could wait forever.
    if (poll(&waiting, 1, 50) <= 0) continue;
    int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // A client that stalls cannot hold the server (and the test) for long.
    timeval limit{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    serveOne(fd);
    close(fd);
  }
}

void HttpsServer::serveOne(int fd) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
  SSL_set_fd(ssl, fd);
  std::string data;
  size_t headEnd = 0;
  if (SSL_accept(ssl) != 1 || !readHead(ssl, data, headEnd)) {
    ++abandoned_;
    SSL_free(ssl);
    return;
  }
  ReceivedRequest request = parseHead(data.substr(0, headEnd));
  std::string length = request.header("Content-Length");
  size_t bodyLength = length.empty() ? 0 : std::stoul(length);
  // The 4 covers the blank line's own bytes: a head of 100 bytes with a body of 20 needs 124 in
  // all.
  if (readUntil(ssl, data, headEnd + 4 + bodyLength)) {
    request.body = data.substr(headEnd + 4, bodyLength);
    {
      // Recorded before the answer goes out, so a client that has its reply will find its request
      // in received().
      std::lock_guard lock(mutex_);
      received_.push_back(request);
    }
    std::string answer = "HTTP/1.1 " + status_ +
                         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(reply_.size()) + "\r\n" +
                         extraHeaders_ + "Connection: close\r\n\r\n" + reply_;
    SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
}

SilentServer::SilentServer() {
  listener_ = listenOnLoopback(port_);
}

SilentServer::~SilentServer() {
  close(listener_);
}

std::string SilentServer::url(const std::string& path) const {
  return loopbackUrl(port_, path);
}

}  // namespace tls_test
