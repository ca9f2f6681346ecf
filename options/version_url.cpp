/*
 * Checks the server setting character by character and builds the version URL from it. A URL that
 * would exceed its buffer is refused rather than cut.
 */
#include "options/version_url.h"

#include <algorithm>

namespace {

bool IsServerChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == ':' || c == '[' || c == ']';
}

}  // namespace

bool IsVersionServerName(std::string_view server) {
  return !server.empty() && std::all_of(server.begin(), server.end(), IsServerChar);
}

std::optional<std::string> VersionPingUrl(std::string_view server, std::string_view productVersion) {
  if (!IsVersionServerName(server)) return std::nullopt;
  std::string url = "http://";
  url += server;
  url += "/ultimaversio.php?ProductName=tavelquin&ProductVersion=";
  url += productVersion;
  url += "&ProductSubVersion=1.2.1";
  // ">=" keeps room for the buffer's terminating zero, so 259 characters is the longest URL
  // accepted.
  if (url.size() >= kVersionUrlCapacity) return std::nullopt;
  return url;
}
