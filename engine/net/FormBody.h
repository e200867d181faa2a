#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Name/value pairs of a form, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// "name=value&name=value": each value's UTF-8 bytes percent-encoded (letters, digits and "-._~"
// stand as they are, every other byte as "%" and two upper-case hex digits), so a typed "&", "=",
// "+", line break or Chinese text reaches the service as typed. Names are sent as they stand.
std::string encodeFormBody(const FormFields& fields);

// One value alone, percent-encoded the same way.
std::string percentEncode(const std::string& value);

}  // namespace engine
