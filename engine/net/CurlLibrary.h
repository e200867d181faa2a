#pragma once

#include <curl/curl.h>

namespace engine {

// libcurl, loaded when the first request goes out rather than with the program: it and the two
// dozen libraries it stands on cost every start about ten milliseconds of the dynamic loader's
// work, and most runs never send anything. The functions the HTTP client calls, by their names
// in libcurl less the "curl_" prefix.
struct CurlLibrary {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_reset) easy_reset = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;

  // Loaded and initialised once in the process (from any thread); null when libcurl or one of
  // these functions cannot be found.
  static const CurlLibrary* get();
};

}  // namespace engine
