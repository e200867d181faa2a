/*
 * Passes each request to the worker through jobs_ and its response back through the main queue.
 * The callback stays behind in a table that needs no lock, because the main thread alone reads and
 * changes it; the job carries the id that finds it again. mutex_ guards jobs_, stopping_ and
 * busy_, while abort_ is atomic because the worker reads it during a transfer without the lock.
 */
#include "engine/net/HttpClient.h"

#include <chrono>

#include "engine/base/EventLog.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/CurlSession.h"

namespace engine {

HttpClient::HttpClient(HttpSettings settings, EventLog& events, MainThreadQueue& mainQueue)
    : settings_(std::move(settings)),
      events_(events),
      mainQueue_(mainQueue),
      callbacks_(std::make_shared<CallbackTable>()),
      callbacksHandle_(callbacks_) {}

HttpClient::~HttpClient() {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    // Waiting releases the lock, so the worker can go on taking jobs during the grace period.
    waitForQueueToDrain(lock);
    jobs_.clear();
    abort_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // Responses already handed to the main queue find the table gone and do nothing.
  callbacks_.reset();
}

void HttpClient::post(HttpRequest request) {
  events_.add("http POST " + request.url + " " + request.body);
  Job job{nextId_++, std::move(request.url), std::move(request.body), std::move(request.headers)};
  if (request.onDone) callbacks_->emplace(job.id, std::move(request.onDone));
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  // Most runs never send anything, so the worker starts with the first request.
  if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
}

void HttpClient::waitForQueueToDrain(std::unique_lock<std::mutex>& lock) {
  if (!worker_.joinable() || settings_.exitGraceMs <= 0) return;
  wake_.notify_all();
  idle_.wait_for(lock, std::chrono::milliseconds(settings_.exitGraceMs), [this] { return jobs_.empty() && !busy_; });
}

bool HttpClient::nextJob(Job& job) {
  std::unique_lock lock(mutex_);
  // Coming back for more work is what marks the previous job as finished, so the destructor's wait
  // ends only after that response was posted.
  busy_ = false;
  idle_.notify_all();
  wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
  // stopping_ alone does not end the worker while jobs remain; abort_ does.
  if (abort_ || jobs_.empty()) return false;
  job = std::move(jobs_.front());
  jobs_.pop_front();
  busy_ = true;
  return true;
}

void HttpClient::run() {
  CurlSession session;
  Job job;
  while (nextJob(job)) {
    HttpResponse response = session.post(job.url, job.body, job.headers, settings_, abort_);
    if (abort_) break;
    mainQueue_.post([table = callbacksHandle_, id = job.id, response = std::move(response)] {
      std::shared_ptr<CallbackTable> callbacks = table.lock();
      if (!callbacks) return;
      auto found = callbacks->find(id);
      if (found == callbacks->end()) return;
      // Taken out of the table before it runs, so a callback that posts another request can change
      // the table freely.
      HttpCallback callback = std::move(found->second);
      callbacks->erase(found);
      callback(response);
    });
  }
}

}  // namespace engine
