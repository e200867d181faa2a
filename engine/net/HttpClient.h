#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class EventLog;
class MainThreadQueue;

struct HttpResponse {
  // The HTTP status; 0 when no response arrived.
  long status = 0;
  std::string body;
  // Why the transfer failed ("" when a response arrived, whatever its status).
  std::string error;
  bool timedOut = false;

  // The service took the request: an answer with a status of 200..299. A transport error, a
  // time-out, a redirect (never followed) or any other status is a failure.
  bool succeeded() const { return error.empty() && status >= 200 && status <= 299; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpRequest {
  std::string url;
  std::string body;
  // Extra header lines, "Name: value".
  std::vector<std::string> headers;
  // Runs on the main thread once the request has ended, whichever way it ended. May be empty.
  HttpCallback onDone;
};

struct HttpSettings {
  // A PEM file of the certificate authorities to trust; "" trusts the system's bundle.
  std::string caBundle;
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  // How long the end of the client waits for what is queued or in flight before aborting it.
  long exitGraceMs = 5000;
};

// Sends requests one after another on a single worker thread through libcurl, over HTTPS only
// (no other protocol, no redirect followed), with the peer's certificate and host name always
// verified, and hands each response back to the main thread.
//
// A screen may be gone by the time its response arrives. Give the request a callback that holds
// only a WeakRef to the screen, which bindTo() builds:
//     request.onDone = HttpClient::bindTo(this, &CommentSence::onHttpRequestCompleted);
// The handler then runs only while the screen lives. Never capture a raw `this` or a RefPtr that
// would keep the screen alive from the worker's side.
//
// Destroying the client (the end of the app) first gives what is queued or in flight up to
// exitGraceMs to be sent, so a request made just before the end still leaves; then it aborts
// the request in flight (within about a second, whatever the time-outs) and drops those still
// waiting. Callbacks never run after the destruction has begun.
class HttpClient {
 public:
  HttpClient(HttpSettings settings, EventLog& events, MainThreadQueue& mainQueue);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a POST of request.body to request.url and returns at once. Main thread only.
  void post(HttpRequest request);

  const HttpSettings& settings() const { return settings_; }

  template <class T>
  static HttpCallback bindTo(T* receiver, void (T::*handler)(const HttpResponse&)) {
    return [weak = WeakRef<T>(receiver), handler](const HttpResponse& response) {
      if (T* alive = weak.get()) (alive->*handler)(response);
    };
  }

 private:
  struct Job {
    uint64_t id = 0;
    std::string url;
    std::string body;
    std::vector<std::string> headers;
  };
  // Callbacks stay on the main thread: the worker only ever names them by id.
  using CallbackTable = std::unordered_map<uint64_t, HttpCallback>;

  void run();
  bool nextJob(Job& job);
  void waitForQueueToDrain(std::unique_lock<std::mutex>& lock);

  HttpSettings settings_;
  EventLog& events_;
  MainThreadQueue& mainQueue_;
  std::shared_ptr<CallbackTable> callbacks_;
  std::weak_ptr<CallbackTable> callbacksHandle_;
  uint64_t nextId_ = 1;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  bool busy_ = false;
  std::atomic<bool> abort_{false};
  std::thread worker_;
};

}  // namespace engine
