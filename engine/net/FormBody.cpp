#include "engine/net/FormBody.h"

#include <curl/curl.h>

#include <climits>

namespace engine {

std::string percentEncode(const std::string& value) {
  if (value.empty()) return {};
  if (value.size() > static_cast<size_t>(INT_MAX)) return {};
  // libcurl's escape leaves exactly the unreserved characters of the URL standard as they are.
  char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
  if (!escaped) return {};
  std::string result(escaped);
  curl_free(escaped);
  return result;
}

std::string encodeFormBody(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name;
    body += '=';
    body += percentEncode(value);
  }
  return body;
}

}  // namespace engine
