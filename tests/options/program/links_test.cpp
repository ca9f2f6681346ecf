// The two web links open their addresses through the http protocol handler,
// which here is the recorder.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "options/resource.h"
#include "tests/support/helper_programs.h"
#include "verbaconf_program.h"

namespace {

using namespace verbaconf_test;
namespace wd = windriver;

class Links : public ::testing::Test {
 protected:
  void SetUp() override {
    StageVerbaconf();
    PointVersionPingNowhere();
    // The recorder becomes the http handler. "%1" is quoted, so each address shows in the log
    // between double quotes.
    const std::wstring handler = L"\"" + testing_support::HelperProgram(L"recorder.exe") + L"\" \"%1\"";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(handler.c_str()),
                   static_cast<DWORD>((handler.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    // Set before the options program starts, so that program and the handler it launches inherit
    // it. The recorder then logs to log_.
    SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_LOG", log_.c_str());
  }

  // The lines the browser stand-in recorded, once `count` have arrived.
  std::string WaitForRecordedLines(int count) {
    std::string recorded;
    // The result of the wait is not checked. On a timeout, whatever was recorded is returned, and
    // the caller's find fails and prints it.
    wd::WaitUntil([&] {
      recorded = FileBytes(log_).value_or("");
      return std::count(recorded.begin(), recorded.end(), '\n') >= count;
    });
    return recorded;
  }

  const std::wstring log_ = L"C:\\browser.log";
};

TEST_F(Links, EachLinkOpensTheAddressItShows) {
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  ClickLink(run.Control(IDC_WEBSITE_LINK));
  std::string recorded = WaitForRecordedLines(1);
  EXPECT_NE(recorded.find("\"http://tavelquin.example/\""), std::string::npos) << recorded;

  ClickLink(run.Control(IDC_INSTRUCTIONS_LINK));
  recorded = WaitForRecordedLines(2);
  EXPECT_NE(recorded.find("\"http://tavelquin.example/instructions/\""), std::string::npos) << recorded;

  // Anchor tags in capitals name their address as well.
  ASSERT_TRUE(wd::SetText(run.Control(IDC_WEBSITE_LINK), L"<A>http://capitals.example/</A>"));
  ClickLink(run.Control(IDC_WEBSITE_LINK));
  recorded = WaitForRecordedLines(3);
  EXPECT_NE(recorded.find("\"http://capitals.example/\""), std::string::npos) << recorded;
  CancelAndExpectExit(run);
}

// Enter on the link that has the focus (the click gave it) opens it again.
TEST_F(Links, EnterOnAFocusedLinkOpensItsAddress) {
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  const HWND link = run.Control(IDC_INSTRUCTIONS_LINK);
  ClickLink(link);
  WaitForRecordedLines(1);
  // Posts a press and release of Enter. 1 is a repeat count of one; 0xC0000001 adds the
  // previous-state and transition bits that a key-up carries.
  PostMessageW(link, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageW(link, WM_KEYUP, VK_RETURN, 0xC0000001);
  const std::string recorded = WaitForRecordedLines(2);
  const std::string address = "\"http://tavelquin.example/instructions/\"";
  // The search starts after the first newline, so only an address on the second recorded line
  // counts.
  EXPECT_NE(recorded.find(address, recorded.find('\n')), std::string::npos) << recorded;
  CancelAndExpectExit(run);
}

}  // namespace
