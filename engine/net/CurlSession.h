#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

struct CurlLibrary;

// One libcurl easy handle, kept for the worker's lifetime. Each request has a connection of its
// own. Used by the HTTP client's worker thread only.
class CurlSession {
 public:
  CurlSession();
  ~CurlSession();
  CurlSession(const CurlSession&) = delete;
  CurlSession& operator=(const CurlSession&) = delete;

  // A blocking POST. Returns early, as a failure, once `abort` turns true.
  HttpResponse post(const std::string& url, const std::string& body, const std::vector<std::string>& headers,
                    const HttpSettings& settings, const std::atomic<bool>& abort);

 private:
  const CurlLibrary* curl_;
  void* easy_;
};

}  // namespace engine
