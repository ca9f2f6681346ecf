// The version request the dialog makes as it opens, against a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/loopback_http_server.h"
#include "verbaconf_program.h"

namespace {

using namespace verbaconf_test;
namespace wd = windriver;
using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;

// The address is widened byte by byte, which suits ASCII text only. Programs started afterwards
// inherit the variable from this process.
void PointVersionPingAt(const LoopbackHttpServer& server) {
  const std::string address = server.address();
  SetEnvironmentVariableW(L"TAVELQUIN_VERSION_SERVER", std::wstring(address.begin(), address.end()).c_str());
}

TEST(VersionPing, DialogOpensAfterExactlyOneRequest) {
  StageVerbaconf();
  LoopbackHttpServer server([](const std::string&) { return testing_support::OkReply("1.2.1"); });
  PointVersionPingAt(server);
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  // The targets are compared as a whole list, so a second request or a different query fails.
  EXPECT_EQ(server.targets(),
            std::vector<std::string>{
                "/ultimaversio.php?ProductName=tavelquin&ProductVersion=v1.2.1-x64&ProductSubVersion=1.2.1"});
  CancelAndExpectExit(run);
  // Checked again after Cancel, so no further request may follow while the dialog is open.
  EXPECT_EQ(server.targets().size(), 1u);
}

TEST(VersionPing, DialogOpensWhenTheServerNeverAnswers) {
  StageVerbaconf();
  LoopbackHttpServer server([](const std::string&) {
    HttpReply reply;
    reply.silent = true;
    return reply;
  });
  PointVersionPingAt(server);
  // Without a bound on the request the dialog would never open.
  OptionsRun run;
  run.program = wd::Program::Start(StagedVerbaconf());
  // The wait is longer than the default timeout because the program must first give up on the
  // silent server.
  run.dialog = WaitForOptionsDialog(run.program.id(), std::chrono::seconds(40));
  ASSERT_NE(run.dialog, nullptr);
  EXPECT_EQ(server.targets().size(), 1u);
  CancelAndExpectExit(run);
}

}  // namespace
