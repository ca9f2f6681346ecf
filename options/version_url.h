#pragma once
// The address of the version request and the setting that names its server.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The URL is formatted as 8-bit text in a buffer of this many bytes.
inline constexpr std::size_t kVersionUrlCapacity = 260;

// The built-in server: a name under the reserved "example" domain, which
// never resolves, so nothing is sent anywhere real.
inline constexpr std::string_view kDefaultVersionServer = "versions.tavelquin.example";

// The environment variable that names another server ("host" or "host:port").
inline constexpr char kVersionServerVariable[] = "TAVELQUIN_VERSION_SERVER";

// What each build reports.
inline constexpr std::string_view kProductVersion32 = "v1.2.1-x32";
inline constexpr std::string_view kProductVersion64 = "v1.2.1-x64";

// True for a host name or address with an optional port: letters, digits
// and ".-:[]" only, so the setting cannot add a path, query or user part.
bool IsVersionServerName(std::string_view server);

// "http://<server>/ultimaversio.php?ProductName=...": nothing when the server
// is no valid name or the URL would not fit its buffer (it is never cut).
std::optional<std::string> VersionPingUrl(std::string_view server, std::string_view productVersion);
