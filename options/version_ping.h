#pragma once
// The version request that the options dialog makes each time it opens: a GET
// of the version page, telling the server the product and its version. The
// body is returned but nothing reads it.
#include <cstddef>
#include <string>

// Bounds that keep a server from holding the dialog back or filling memory.
inline constexpr long kVersionConnectSeconds = 3;
inline constexpr long kVersionTransferSeconds = 5;
inline constexpr long kVersionMaxRedirections = 3;
inline constexpr std::size_t kVersionBodyLimit = 64 * 1024;

// The page's body (at most kVersionBodyLimit bytes); empty when the request
// cannot be made or fails, after one line "curl_easy_perform() failed: ..."
// on standard error for a failed transfer.
std::string FetchLatestVersion();

// libcurl's write function: keeps the block in the std::string that `body`
// points to, up to kVersionBodyLimit, and takes every byte.
std::size_t AppendToStringCallback(char* data, std::size_t size, std::size_t count, void* body);
