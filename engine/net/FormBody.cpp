/*
 * Builds a form body in a single pass by appending to one string, with no state kept between
 * calls.
 */
#include "engine/net/FormBody.h"

namespace engine {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (const char byte : value) {
    const auto c = static_cast<unsigned char>(byte);
    if (unreserved(c)) {
      encoded += byte;
    } else {
      encoded += '%';
      // The high four bits pick the first digit and the low four the second: "&" is 0x26, so it
      // becomes "%26". The unsigned cast above keeps bytes over 0x7F from giving a negative index.
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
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
