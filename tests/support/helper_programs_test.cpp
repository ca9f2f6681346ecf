// The stand-in programs that program tests hand work to.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace {

using testing_support::HelperProgram;

// Reads the file's raw bytes; a file that cannot be opened yields an empty string.
std::string FileText(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The recorder appends one line per run to the file that TAVELQUIN_RECORDER_LOG names: its own
// quoted path, then its arguments. Its exit code comes from TAVELQUIN_RECORDER_EXIT.
TEST(Recorder, AppendsEachCommandLineAndExitsWithTheChosenCode) {
  const std::wstring log = L"C:\\recorder-test.log";
  ASSERT_TRUE(SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_LOG", log.c_str()));
  ASSERT_TRUE(SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_EXIT", L"1641"));
  const std::wstring recorder = HelperProgram(L"recorder.exe");
  EXPECT_EQ(windriver::RunAndWait(recorder, L"/i \"C:\\a b\\Λόγος.msi\""), 1641u);
  // Passing nullptr deletes the variable, so the second run exits with 0.
  ASSERT_TRUE(SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_EXIT", nullptr));
  EXPECT_EQ(windriver::RunAndWait(recorder, L"second"), 0u);

  std::string quoted;
  for (wchar_t c : recorder) quoted += static_cast<char>(c);  // ASCII build path
  // The non-ASCII file name from the command line is expected in the log as UTF-8.
  EXPECT_EQ(FileText(log), "\"" + quoted + "\" /i \"C:\\a b\\\xCE\x9B\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82.msi\"\n"
                           "\"" + quoted + "\" second\n");
}

// Without the log variable, the recorder writes to its own path plus ".log", so a copy named
// browser.exe writes C:\browser.exe.log.
TEST(Recorder, WritesBesideItselfWithoutALogVariable) {
  ASSERT_TRUE(SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_LOG", nullptr));
  ASSERT_TRUE(CopyFileW(HelperProgram(L"recorder.exe").c_str(), L"C:\\browser.exe", FALSE));
  EXPECT_EQ(windriver::RunAndWait(L"C:\\browser.exe", L"http://www.tavelquin.example/"), 0u);
  EXPECT_EQ(FileText(L"C:\\browser.exe.log"), "\"C:\\browser.exe\" http://www.tavelquin.example/\n");
}

// exitwith.exe takes an exit code and then a wait; the elapsed time must be at least the 300 ms
// asked for.
TEST(ExitWith, ExitsWithItsCodeAfterItsWait) {
  const auto start = GetTickCount64();
  EXPECT_EQ(windriver::RunAndWait(HelperProgram(L"exitwith.exe"), L"1603 300"), 1603u);
  EXPECT_GE(GetTickCount64() - start, 300u);
}

}  // namespace
