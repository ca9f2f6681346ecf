/*
 * Sends the version request through libcurl. The server comes from the environment setting or the
 * built-in name, and VersionPingUrl builds and checks the URL. The transfer is bounded in time,
 * redirections and protocol, the callback collects the body up to its limit, and the handle is
 * cleaned up on both success and failure.
 */
#include "options/version_ping.h"

#include <curl/curl.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "options/version_url.h"

namespace {

std::string_view OwnProductVersion() {
#ifdef _WIN64
  return kProductVersion64;
#else
  return kProductVersion32;
#endif
}

std::string_view VersionServer() {
  const char* setting = std::getenv(kVersionServerVariable);
  // An unset or empty variable falls back to the built-in server; a set value is still checked by
  // VersionPingUrl.
  return setting != nullptr && *setting != '\0' ? std::string_view(setting) : kDefaultVersionServer;
}

// Bounds on time, redirections and protocol for a request that the dialog
// waits for before it appears.
void LimitTransfer(CURL* curl) {
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kVersionConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kVersionTransferSeconds);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kVersionMaxRedirections);
  // Only plain http is allowed, both for the first request and for every redirection.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http");
}

}  // namespace

std::size_t AppendToStringCallback(char* data, std::size_t size, std::size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  const std::size_t bytes = size * count;
  // std::min keeps the subtraction from wrapping once the limit is reached, and room is then 0.
  // Example: with 65,000 bytes held, a 2,000-byte block keeps 536.
  const std::size_t room = kVersionBodyLimit - std::min(text.size(), kVersionBodyLimit);
  text.append(data, std::min(bytes, room));
  // Returning less than size times count would make libcurl fail the transfer with a write error.
  return bytes;  // the rest is read and dropped
}

std::string FetchLatestVersion() {
  const std::optional<std::string> url = VersionPingUrl(VersionServer(), OwnProductVersion());
  std::string body;
  if (!url) return body;  // an address that does not fit is never cut into another
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return body;
  curl_easy_setopt(curl, CURLOPT_URL, url->c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToStringCallback);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  LimitTransfer(curl);
  const CURLcode result = curl_easy_perform(curl);
  if (result != CURLE_OK) {
    std::fprintf(stderr, "curl_easy_perform() failed: %s\n", curl_easy_strerror(result));
    curl_easy_cleanup(curl);
    return {};
  }
  curl_easy_cleanup(curl);
  return body;
}
