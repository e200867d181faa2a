/*
 * Opens libcurl at run time and fills a table with the addresses of its functions. The table is
 * handed out only when each name was found and libcurl's global set-up succeeded.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {

namespace {

template <typename F>
bool bind(void* library, const char* name, F& function) {
  // F comes from the member passed in, so the address gets that function's type.
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

const CurlLibrary* load() {
  // Kept for the rest of the process: libcurl's global state is never torn down.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static CurlLibrary curl;
  const bool bound =
      bind(library, "curl_global_init", curl.global_init) && bind(library, "curl_easy_init", curl.easy_init) &&
      bind(library, "curl_easy_cleanup", curl.easy_cleanup) && bind(library, "curl_easy_reset", curl.easy_reset) &&
      bind(library, "curl_easy_setopt", curl.easy_setopt) && bind(library, "curl_easy_perform", curl.easy_perform) &&
      bind(library, "curl_easy_getinfo", curl.easy_getinfo) &&
      bind(library, "curl_easy_strerror", curl.easy_strerror) &&
      bind(library, "curl_slist_append", curl.slist_append) &&
      bind(library, "curl_slist_free_all", curl.slist_free_all);
  // The order matters: global_init may be called only once it is bound.
  if (!bound || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  // A local static is initialised once even if threads race here. A null result is kept too, so a
  // failed load is not tried again.
  static const CurlLibrary* loaded = load();
  return loaded;
}

}  // namespace engine
