// The keyboard buttons against wine's real Windows Installer: each button
// installs its test package through the package's setup program, then removes
// it again with the passive uninstall command its Uninstall entry leads to.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "options/resource.h"
#include "tests/support/helper_programs.h"
#include "verbaconf_program.h"

namespace {

using namespace verbaconf_test;
namespace wd = windriver;
namespace fs = std::filesystem;

// The Uninstall entry named by `productCode` tells whether the package is installed. The two texts
// are what the button shows before and after installation.
struct Package {
  const char* name;
  int button;
  const wchar_t* folder;
  std::string msi;
  const wchar_t* productCode;
  std::wstring installText, uninstallText;
};

// Places the package and its setup program where the button looks for them.
void StagePackage(const Package& package) {
  const fs::path folder = StageRoot() / package.folder;
  fs::create_directories(folder);
  // The test's setup program becomes the folder's setup.exe, and the package is copied beside it
  // as package.msi.
  fs::copy_file(testing_support::WindowsPath(std::string(TEST_BINARY_DIR) + "/package_setup.exe"),
                folder / L"setup.exe", fs::copy_options::overwrite_existing);
  fs::copy_file(testing_support::WindowsPath(package.msi),
                folder / L"package.msi", fs::copy_options::overwrite_existing);
}

// Clicks the button, answers the reboot message, and waits for the refresh.
void ClickAndAnswer(const OptionsRun& run, int button) {
  wd::Click(run.Control(button));
  // The real install or removal through Windows Installer is given up to two minutes before its
  // reboot message.
  HWND box = wd::WaitForMessageBox(run.program.id(), std::chrono::seconds(120), run.dialog);
  ASSERT_NE(box, nullptr) << "no reboot message";
  EXPECT_EQ(wd::MessageBoxText(box), L"Your keyboard settings have changed. Reboot now.");
  EXPECT_TRUE(wd::AnswerMessageBox(box, IDOK));
  // The button comes back enabled once the refresh ends, so the text checks that follow see the
  // new state.
  EXPECT_TRUE(wd::WaitUntil([&] { return wd::IsEnabled(run.Control(button)); }));
}

TEST(KeyboardPackages, EachButtonInstallsAndRemovesItsPackage) {
  StageVerbaconf();
  PointVersionPingNowhere();
  const Package packages[] = {
      {"Latin", IDC_LATIN_KEYBOARD, L"LatinKeyboardQWERTY", std::string(TEST_BINARY_DIR) + "/../latin_keyboard.msi",
       L"{6A1D2F3C-0B4E-4C5D-9E8F-1A2B3C4D5E6F}", L"Install Latin Keyboard with", L"Uninstall Latin Keyboard"},
      {"Greek", IDC_GREEK_KEYBOARD, L"GreekKeyboard", std::string(TEST_BINARY_DIR) + "/greek_keyboard.msi",
       L"{7A0C3E55-2B1D-4F6A-9C3E-1D2B3C4D5E02}", L"Install Ancient Greek Keyboard [Shown as isi Zulu]",
       L"Uninstall Ancient Greek Keyboard [Shown as isi Zulu]"},
  };
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  // Each package is installed and then removed within the same dialog run. The second click works
  // because the refresh has turned the button into a removal button.
  for (const Package& package : packages) {
    SCOPED_TRACE(package.name);
    StagePackage(package);
    const bool latin = package.button == IDC_LATIN_KEYBOARD;
    EXPECT_EQ(wd::Text(run.Control(package.button)), package.installText);

    ClickAndAnswer(run, package.button);
    EXPECT_TRUE(UninstallEntryExists(package.productCode));
    EXPECT_EQ(wd::Text(run.Control(package.button)), package.uninstallText);
    // An installed Latin package empties the layout box and disables it. Removing the package
    // restores both.
    if (latin) {
      EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), L"");
      EXPECT_FALSE(wd::IsEnabled(run.Control(IDC_LAYOUT)));
    }

    ClickAndAnswer(run, package.button);
    EXPECT_FALSE(UninstallEntryExists(package.productCode));
    EXPECT_EQ(wd::Text(run.Control(package.button)), package.installText);
    if (latin) {
      EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), L"QWERTY layout");
      EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_LAYOUT)));
    }
  }
  CancelAndExpectExit(run);
}

}  // namespace
