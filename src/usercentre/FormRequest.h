#pragma once

#include <string>

#include "engine/net/FormBody.h"
#include "engine/net/HttpClient.h"

// The one road of the user centre to the maker's web service: an HTTPS POST of the fields, in
// their order and percent-encoded, to `path` on the configured web host ("web_host"). Returns at
// once; `onDone` runs on the main thread when the request has ended.
void sendFormRequest(const std::string& path, const engine::FormFields& fields, engine::HttpCallback onDone);

// "https://" + the web host + path.
std::string webServiceAddress(const std::string& path);
