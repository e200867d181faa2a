#include "engine/net/CurlSession.h"

#include "engine/net/CurlLibrary.h"

namespace engine {

namespace {

// libcurl's callbacks are C: nothing may be thrown through them.
size_t appendBody(char* data, size_t size, size_t count, void* target) noexcept {
  try {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
  } catch (...) {
    return 0;  // libcurl ends the transfer with a write error
  }
}

int checkAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
  return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

struct HeaderList {
  const CurlLibrary& curl;
  curl_slist* list = nullptr;
  ~HeaderList() { curl.slist_free_all(list); }
  bool add(const std::string& line) {
    curl_slist* grown = curl.slist_append(list, line.c_str());
    if (grown) list = grown;
    return grown != nullptr;
  }
};

void setTls(const CurlLibrary& curl, CURL* easy, const HttpSettings& settings) {
  // Form bodies hold what people typed: they go over HTTPS or not at all, and a redirect is
  // answered as a failure rather than followed (a redirect could resend the body elsewhere).
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // On a reused connection that the server closes without answering, libcurl sends the request
  // again by itself; a form must go out once, so every request has its own connection.
  curl.easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  curl.easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caBundle.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, settings.caBundle.c_str());
}

}  // namespace

CurlSession::CurlSession() : curl_(CurlLibrary::get()) {
  easy_ = curl_ ? curl_->easy_init() : nullptr;
}

CurlSession::~CurlSession() {
  if (easy_) curl_->easy_cleanup(static_cast<CURL*>(easy_));
}

HttpResponse CurlSession::post(const std::string& url, const std::string& body, const std::vector<std::string>& headers,
                               const HttpSettings& settings, const std::atomic<bool>& abort) {
  HttpResponse response;
  CURL* easy = static_cast<CURL*>(easy_);
  if (!easy) {
    response.error = curl_ ? "libcurl could not start" : "libcurl could not be loaded";
    return response;
  }
  const CurlLibrary& curl = *curl_;
  curl.easy_reset(easy);
  HeaderList headerList{curl};
  // Without this libcurl holds a larger body back for up to a second, waiting for "100 Continue".
  bool headersMade = headerList.add("Expect:");
  for (const std::string& line : headers) headersMade = headersMade && headerList.add(line);
  if (!headersMade) {
    response.error = "out of memory for the request headers";
    return response;
  }
  char reason[CURL_ERROR_SIZE] = {};
  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.easy_setopt(easy, CURLOPT_POST, 1L);
  curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl.easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headerList.list);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
  curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkAbort);
  curl.easy_setopt(easy, CURLOPT_XFERINFODATA, &abort);
  // Signals are the process's own business; the time-outs work without them.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs > 0 ? settings.connectTimeoutMs : 0L);
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs > 0 ? settings.totalTimeoutMs : 0L);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, reason);
  setTls(curl, easy, settings);

  CURLcode code = curl.easy_perform(easy);
  if (code == CURLE_OK) {
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
  } else {
    response.body.clear();
    response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    response.error = reason[0] ? reason : curl.easy_strerror(code);
  }
  // The buffer lives on this stack frame only.
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
  return response;
}

}  // namespace engine
