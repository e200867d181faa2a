/*
 * Joins host and path without adding a separator, so a path must start with a slash, then hands
 * the encoded request to the shared HTTP client.
 */
#include "usercentre/FormRequest.h"

#include "engine/core/Engine.h"

std::string webServiceAddress(const std::string& path) {
  return "https://" + engine::current().config().webHost() + path;
}

void sendFormRequest(const std::string& path, const engine::FormFields& fields, engine::HttpCallback onDone) {
  engine::HttpRequest request;
  request.url = webServiceAddress(path);
  request.body = engine::encodeFormBody(fields);
  request.onDone = std::move(onDone);
  engine::current().http().post(std::move(request));
}
