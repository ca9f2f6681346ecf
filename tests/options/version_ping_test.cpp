// The version request through the real libcurl against a server of the test's
// own on 127.0.0.1.
#include "options/version_ping.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "options/version_url.h"
#include "tests/support/loopback_http_server.h"

namespace {

using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;
using testing_support::OkReply;
using testing_support::RedirectReply;

// Every first request must carry exactly this target: the fixed path, then the product name, the
// x64 version and the sub-version, in this order.
constexpr char kPath[] =
    "/ultimaversio.php?ProductName=tavelquin&ProductVersion=v1.2.1-x64&ProductSubVersion=1.2.1";

// The C runtime's standard error stream is a text stream: "\n" arrives as CR LF.
constexpr char kLineEnd[] = "\r\n";

// One request with the server setting given, its result and what it wrote to
// standard error.
struct Outcome {
  std::string body;
  std::string errorText;
  // Wall time of the FetchLatestVersion call alone, used to bound how long a failing transfer may
  // take.
  std::chrono::steady_clock::duration took;
};

// Points FetchLatestVersion at the given server through the environment, and captures whatever it
// writes to descriptor 2 by redirecting that descriptor into a temporary file. The original
// descriptor is kept in savedError and restored before the file is read back.
Outcome Fetch(const std::string& server) {
  // The setting stays in the process environment, so each call replaces the server of the call
  // before it.
  _putenv_s(kVersionServerVariable, server.c_str());
  char errorFile[L_tmpnam];
  std::tmpnam(errorFile);
  // Flushing first keeps text buffered before the redirection out of the captured file.
  std::fflush(stderr);
  const int savedError = _dup(2);
  const int file = _open(errorFile, _O_CREAT | _O_TRUNC | _O_WRONLY, 0600);
  _dup2(file, 2);
  const auto start = std::chrono::steady_clock::now();
  Outcome outcome;
  outcome.body = FetchLatestVersion();
  outcome.took = std::chrono::steady_clock::now() - start;
  // Flushes again before restoring, so text the fetch left in stderr's buffer lands in the file
  // and not on the real stream.
  std::fflush(stderr);
  _dup2(savedError, 2);
  _close(file);
  _close(savedError);
  // Binary mode keeps the CR LF pairs, so the text can be compared with kLineEnd.
  std::ifstream in(errorFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  std::remove(errorFile);
  outcome.errorText = text.str();
  return outcome;
}

TEST(FetchLatestVersion, SendsProductAndVersionAndReturnsTheBody) {
  // The responder ignores the target, and server.targets() records every target that arrives.
  LoopbackHttpServer server([](const std::string&) { return OkReply("v1.2.1\n"); });
  const Outcome outcome = Fetch(server.address());
  EXPECT_EQ(outcome.body, "v1.2.1\n");
  EXPECT_EQ(outcome.errorText, "");
  EXPECT_EQ(server.targets(), std::vector<std::string>{kPath});
}

TEST(FetchLatestVersion, BodiesAsTheServerSendsThem) {
  struct Case {
    const char* name;
    HttpReply reply;
    std::string body;
  };
  HttpReply missing = OkReply("no such page");
  // Overwrites the head's first 15 characters, the length of "HTTP/1.1 200 OK", with a 404 status
  // line. The page therefore arrives under an error status.
  missing.head.replace(0, 15, "HTTP/1.1 404 Not Found");
  const Case cases[] = {
      {"empty page", OkReply(""), ""},
      {"error status keeps its page", missing, "no such page"},
      {"1 MB kept to the limit", OkReply(std::string(1 << 20, 'v')), std::string(kVersionBodyLimit, 'v')},
  };
  for (const Case& c : cases) {
    LoopbackHttpServer server([&](const std::string&) { return c.reply; });
    const Outcome outcome = Fetch(server.address());
    // Sizes are compared separately and the bodies through EXPECT_TRUE, so a mismatch in the 1 MB
    // case reports two numbers, not two huge strings.
    EXPECT_EQ(outcome.body.size(), c.body.size()) << c.name;
    EXPECT_TRUE(outcome.body == c.body) << c.name;
    EXPECT_EQ(outcome.errorText, "") << c.name;
  }
}

TEST(FetchLatestVersion, FollowsARedirectionToHttp) {
  // The address is filled in only after the server is built, because its port is known only then.
  // The lambda reads it by reference when a request arrives.
  std::string address;
  LoopbackHttpServer server([&](const std::string& target) {
    return target == "/latest" ? OkReply("final") : RedirectReply("http://" + address + "/latest");
  });
  address = server.address();
  const Outcome outcome = Fetch(address);
  EXPECT_EQ(outcome.body, "final");
  EXPECT_EQ(server.targets(), (std::vector<std::string>{kPath, "/latest"}));
}

TEST(FetchLatestVersion, FailuresWriteTheErrorLineAndGiveNothing) {
  std::string address;
  // Every request is redirected to the same server again, so the chain never ends.
  const auto loop = [&](const std::string&) { return RedirectReply("http://" + address + "/again"); };
  struct Case {
    const char* name;
    LoopbackHttpServer::Responder responder;
    std::string error;
    std::size_t requests;
  };
  const Case cases[] = {
      {"redirection loop", loop, "Number of redirects hit maximum amount", 1 + kVersionMaxRedirections},
      {"redirection to another protocol", [](const std::string&) { return RedirectReply("ftp://127.0.0.1/v"); },
       "Unsupported protocol", 1},
      {"server that never answers", [](const std::string&) { HttpReply r; r.silent = true; return r; },
       "Timeout was reached", 1},
  };
  for (const Case& c : cases) {
    LoopbackHttpServer server(c.responder);
    address = server.address();
    const Outcome outcome = Fetch(address);
    EXPECT_EQ(outcome.body, "") << c.name;
    EXPECT_EQ(outcome.errorText, "curl_easy_perform() failed: " + c.error + kLineEnd) << c.name;
    EXPECT_EQ(server.targets().size(), c.requests) << c.name;
    // Each failure must end within the transfer timeout plus 5 seconds of slack.
    EXPECT_LT(outcome.took, std::chrono::seconds(kVersionTransferSeconds + 5)) << c.name;
  }
}

TEST(FetchLatestVersion, RefusedConnection) {
  // Nothing accepts connections on RefusingPort, so the connect step itself fails.
  const Outcome outcome = Fetch("127.0.0.1:" + std::to_string(testing_support::RefusingPort()));
  EXPECT_EQ(outcome.body, "");
  EXPECT_EQ(outcome.errorText, std::string("curl_easy_perform() failed: Couldn't connect to server") + kLineEnd);
}

TEST(FetchLatestVersion, ServerSettingThatWouldNotFitSendsNothing) {
  LoopbackHttpServer server([](const std::string&) { return OkReply("v"); });
  // One setting is too long for the URL buffer and the other carries a path and query.
  // VersionPingUrl refuses both, so no request is made and no error line is written.
  for (const std::string& setting : {std::string(200, 'h') + ".example", server.address() + "/elsewhere?"}) {
    const Outcome outcome = Fetch(setting);
    EXPECT_EQ(outcome.body, "") << setting;
    EXPECT_EQ(outcome.errorText, "") << setting;  // no request, so no failed transfer
  }
  EXPECT_TRUE(server.targets().empty());
}

}  // namespace
