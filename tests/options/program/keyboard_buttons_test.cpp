// The keyboard buttons: which installer a click runs (recorders stand in for
// the packages' installers), the reboot message, the refresh, an installer or
// removal command that cannot be started, where a removal's program comes
// from, the Latin gate before Windows 10, and the keyboard messages when
// another program sends them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "options/options_dialog.h"
#include "options/resource.h"
#include "tests/support/helper_programs.h"
#include "verbaconf_program.h"

namespace {

using namespace verbaconf_test;
namespace wd = windriver;
namespace fs = std::filesystem;

const wchar_t* const kPackageFolders[] = {L"LatinKeyboardQWERTY", L"LatinKeyboardQWERTZ", L"LatinKeyboardAZERTY",
                                          L"GreekKeyboard"};

// Each package folder beside x64 gets a recorder as its setup.exe, which
// logs to setup.exe.log beside itself.
void StageRecordingInstallers() {
  // Each of the four folders is created if absent, and its recorder is copied over any left by an
  // earlier test. Any old log is deleted, so every test starts with zero runs per folder.
  for (const wchar_t* folder : kPackageFolders) {
    fs::create_directories(StageRoot() / folder);
    fs::copy_file(testing_support::HelperProgram(L"recorder.exe"), StageRoot() / folder / L"setup.exe",
                  fs::copy_options::overwrite_existing);
    fs::remove(StageRoot() / folder / L"setup.exe.log");
  }
}

// Counts the newline characters in the recorder's log, one per run. A log that does not exist
// reads as empty and so as 0 runs.
int RunsOf(const wchar_t* folder) {
  const std::string log = FileBytes(StageRoot() / folder / L"setup.exe.log").value_or("");
  return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
}

// Sums the runs over all four package folders, so a test can check that no installer ran anywhere,
// or that exactly one did.
int RunsOfAll() {
  int runs = 0;
  for (const wchar_t* folder : kPackageFolders) runs += RunsOf(folder);
  return runs;
}

// Waits for the reboot message while `button` stays disabled, then answers it.
void AnswerRebootMessage(const OptionsRun& run, int button, wd::Milliseconds timeout = wd::kDefaultTimeout) {
  // The box is looked for among the windows of the options program's process, owned by the dialog.
  // It only appears after the installer or removal has run.
  HWND box = wd::WaitForMessageBox(run.program.id(), timeout, run.dialog);
  ASSERT_NE(box, nullptr) << "no reboot message";
  EXPECT_EQ(wd::Text(box), L"Tavelquin");
  EXPECT_EQ(wd::MessageBoxText(box), L"Your keyboard settings have changed. Reboot now.");
  // The clicked button stays disabled while the message is up, so a second click cannot start
  // another run before this one has been answered.
  EXPECT_FALSE(wd::IsEnabled(run.Control(button)));
  EXPECT_TRUE(wd::AnswerMessageBox(box, IDOK));
  // The button is enabled again once the dialog's refresh has finished. Only after that do later
  // reads of the button and layout texts see the refreshed state.
  EXPECT_TRUE(wd::WaitUntil([&] { return wd::IsEnabled(run.Control(button)); }));
}

// An Uninstall entry as a package's installer leaves it.
void RegisterInstalledPackage(const std::wstring& subKey, const std::wstring& displayName,
                              const std::wstring& uninstallString) {
  HKEY key = nullptr;
  // The entry goes under HKEY_LOCAL_MACHINE with the given subkey name. Nothing in this file
  // deletes it again, so it lasts for the rest of the test.
  const std::wstring path = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + subKey;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // Both values are written as REG_SZ. Their size counts the terminating null: "MsiExec.exe /I{1}"
  // has 17 characters, which makes (17 + 1) * 2 = 36 bytes.
  for (const auto& [name, value] : {std::pair{L"DisplayName", displayName}, {L"UninstallString", uninstallString}}) {
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
}

// Every test starts from a newly staged program with fresh recorder installers whose logs are
// empty.
class KeyboardButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    StageVerbaconf();
    PointVersionPingNowhere();
    StageRecordingInstallers();
  }
};

// With no Uninstall entry, both buttons offer installation and the layout box is enabled with
// "QWERTY layout" as its text.
TEST_F(KeyboardButtons, NothingInstalledOffersBothInstallers) {
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  EXPECT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)), L"Install Latin Keyboard with");
  EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_LATIN_KEYBOARD)));
  EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), L"QWERTY layout");
  EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_LAYOUT)));
  EXPECT_EQ(wd::Text(run.Control(IDC_GREEK_KEYBOARD)), L"Install Ancient Greek Keyboard [Shown as isi Zulu]");
  EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_GREEK_KEYBOARD)));
  CancelAndExpectExit(run);
}

TEST_F(KeyboardButtons, LayoutTextChoosesTheLatinInstaller) {
  struct Case {
    std::wstring layout;
    const wchar_t* folder;
  };
  // The rule these cases pin down is that "AZERTY layout" matches exactly and so does "QWERTZ
  // layout", case and all. Lower case, a word alone, an empty text or any other layout falls back
  // to QWERTY. A text holding both "QWERTZ" and "AZERTY", or "QWERTY" and "AZERTY", picks AZERTY.
  const Case cases[] = {
      {L"AZERTY layout", L"LatinKeyboardAZERTY"}, {L"QWERTZ layout", L"LatinKeyboardQWERTZ"},
      {L"QWERTY layout", L"LatinKeyboardQWERTY"}, {L"qwertz layout", L"LatinKeyboardQWERTY"},
      {L"azerty", L"LatinKeyboardQWERTY"},        {L"", L"LatinKeyboardQWERTY"},
      {L"Dvorak", L"LatinKeyboardQWERTY"},        {L"QWERTZ AZERTY", L"LatinKeyboardAZERTY"},
      {L"QWERTY AZERTY", L"LatinKeyboardAZERTY"},
  };
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  // One dialog run serves all the cases. Each refresh puts the layout text back to "QWERTY
  // layout", so every case sets its own text before clicking.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout.begin(), c.layout.end()));
    // The QWERTY folder is hit by several cases, so each case counts the runs it adds to what that
    // folder already has.
    const int before = RunsOf(c.folder);
    ASSERT_TRUE(wd::SetText(run.Control(IDC_LAYOUT), c.layout));
    wd::Click(run.Control(IDC_LATIN_KEYBOARD));
    AnswerRebootMessage(run, IDC_LATIN_KEYBOARD);
    EXPECT_EQ(RunsOf(c.folder), before + 1);
    // Nothing was installed: the refresh offers the installer again.
    EXPECT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)), L"Install Latin Keyboard with");
    EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), L"QWERTY layout");
    EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_LAYOUT)));
  }
  // None of the Latin clicks ran the Greek installer, whatever the layout text was. The Greek
  // button then runs only its own.
  EXPECT_EQ(RunsOf(L"GreekKeyboard"), 0);
  wd::Click(run.Control(IDC_GREEK_KEYBOARD));
  AnswerRebootMessage(run, IDC_GREEK_KEYBOARD);
  EXPECT_EQ(RunsOf(L"GreekKeyboard"), 1);
  CancelAndExpectExit(run);
}

TEST_F(KeyboardButtons, UninstallCommandRunsPassive) {
  // The removal runs the entry's command with "/I" made "/X" and " /passive ".
  const std::wstring uninstaller = (StageRoot() / L"remove-latin.exe").wstring();
  fs::copy_file(testing_support::HelperProgram(L"recorder.exe"), uninstaller, fs::copy_options::overwrite_existing);
  // The display name marks the Latin package as installed, which empties the layout box and
  // disables it. The quoted path holds spaces safely.
  RegisterInstalledPackage(L"TavelquinLatin", L"Tavelquin Latin Keyboard QWERTZ", L"\"" + uninstaller + L"\" /I{42}");
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  EXPECT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)), L"Uninstall Latin Keyboard");
  EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), L"");
  EXPECT_FALSE(wd::IsEnabled(run.Control(IDC_LAYOUT)));
  EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_LATIN_KEYBOARD)));
  wd::Click(run.Control(IDC_LATIN_KEYBOARD));
  AnswerRebootMessage(run, IDC_LATIN_KEYBOARD);
  // The recorder writes its log beside itself, named after its own path with ".log" added.
  const std::string log = FileBytes(uninstaller + L".log").value_or("");
  // Only the end of the line is matched, since the recorded line begins with the full quoted path.
  // Note the trailing space before the newline.
  EXPECT_NE(log.find("remove-latin.exe\" /X{42} /passive \n"), std::string::npos) << log;
  // The entry is still there, so the button still offers removal.
  EXPECT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)), L"Uninstall Latin Keyboard");
  CancelAndExpectExit(run);
}

TEST_F(KeyboardButtons, Win81KeepsTheLatinButtonDisabledWhileTheGreekOneWorks) {
  // The uninstalled state runs first because nothing here deletes the registered entry. In the
  // reverse order, both runs would see the package as installed.
  for (const bool latinInstalled : {false, true}) {
    SCOPED_TRACE(latinInstalled ? "Latin package installed" : "nothing installed");
    if (latinInstalled) RegisterInstalledPackage(L"TavelquinLatin", L"Tavelquin Latin Keyboard", L"MsiExec.exe /I{1}");
    OptionsRun run = StartOptions();
    ASSERT_NE(run.dialog, nullptr);
    // In both states the Latin button and the layout box stay disabled. Their texts still follow
    // the Uninstall entry, as the next checks show.
    EXPECT_FALSE(wd::IsEnabled(run.Control(IDC_LATIN_KEYBOARD)));
    EXPECT_FALSE(wd::IsEnabled(run.Control(IDC_LAYOUT)));
    EXPECT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)),
              latinInstalled ? L"Uninstall Latin Keyboard" : L"Install Latin Keyboard with");
    EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), latinInstalled ? L"" : L"QWERTY layout");
    EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_GREEK_KEYBOARD)));
    const int before = RunsOf(L"GreekKeyboard");
    wd::Click(run.Control(IDC_GREEK_KEYBOARD));
    AnswerRebootMessage(run, IDC_GREEK_KEYBOARD);
    EXPECT_EQ(RunsOf(L"GreekKeyboard"), before + 1);
    // The refresh after the Greek run does not enable the Latin button either.
    EXPECT_FALSE(wd::IsEnabled(run.Control(IDC_LATIN_KEYBOARD)));
    CancelAndExpectExit(run);
  }
}

TEST_F(KeyboardButtons, AnInstallerThatCannotStartIsNamedInsteadOfAReboot) {
  struct Case {
    const char* name;
    int button;
    std::wstring layout;
    const wchar_t* folder;
    bool folderRemoved;  // else only its setup.exe
    std::wstring buttonText;
  };
  const Case cases[] = {
      {"Latin AZERTY, its folder missing", IDC_LATIN_KEYBOARD, L"AZERTY layout", L"LatinKeyboardAZERTY", true,
       L"Install Latin Keyboard with"},
      {"Greek, its setup.exe removed", IDC_GREEK_KEYBOARD, L"", L"GreekKeyboard", false,
       L"Install Ancient Greek Keyboard [Shown as isi Zulu]"},
  };
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path installer = StageRoot() / c.folder / L"setup.exe";
    // remove_all takes either the whole folder or just the setup.exe file, giving the two ways the
    // installer can be missing.
    fs::remove_all(c.folderRemoved ? installer.parent_path() : installer);
    // Only the Latin case needs a layout: "AZERTY layout" steers the click to the folder that was
    // just removed.
    if (c.button == IDC_LATIN_KEYBOARD) {
      ASSERT_TRUE(wd::SetText(run.Control(IDC_LAYOUT), c.layout));
    }
    wd::Click(run.Control(c.button));
    HWND box = wd::WaitForMessageBox(run.program.id(), wd::kDefaultTimeout, run.dialog);
    ASSERT_NE(box, nullptr) << "no message";
    EXPECT_EQ(wd::Text(box), L"Tavelquin");
    // The message names the full setup.exe path even when the whole folder is gone. It replaces
    // the reboot message.
    EXPECT_EQ(wd::MessageBoxText(box), L"The installer \"" + installer.wstring() + L"\" could not be started.");
    EXPECT_FALSE(wd::IsEnabled(run.Control(c.button)));
    EXPECT_TRUE(wd::AnswerMessageBox(box, IDOK));
    EXPECT_TRUE(wd::WaitUntil([&] { return wd::IsEnabled(run.Control(c.button)); }));
    // The refresh after the failure leaves the button offering installation again.
    EXPECT_EQ(wd::Text(run.Control(c.button)), c.buttonText);
  }
  // Both refreshes put the layout back to its default text.
  EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), L"QWERTY layout");
  EXPECT_TRUE(wd::IsEnabled(run.Control(IDC_LAYOUT)));
  // Neither failure fell back to another folder's installer. For example, the missing AZERTY
  // installer did not run the QWERTY one.
  EXPECT_EQ(RunsOfAll(), 0);
  CancelAndExpectExit(run);
}

// A recorder named `name` in each folder; true once any of them has run.
class PlantedPrograms {
 public:
  // Each folder is created if needed and gets a recorder copy under `name`. The paths are kept so
  // AnyRan can check them.
  PlantedPrograms(std::initializer_list<fs::path> folders, const wchar_t* name) {
    for (const fs::path& folder : folders) {
      fs::create_directories(folder);
      programs_.push_back(folder / name);
      fs::copy_file(testing_support::HelperProgram(L"recorder.exe"), programs_.back(),
                    fs::copy_options::overwrite_existing);
    }
  }
  // A recorder leaves "<its path>.log" beside itself when it runs, so an existing log file marks a
  // planted copy that was started.
  bool AnyRan() const {
    return std::any_of(programs_.begin(), programs_.end(),
                       [](const fs::path& program) { return fs::exists(program.wstring() + L".log"); });
  }

 private:
  std::vector<fs::path> programs_;
};

// Where the options program starts after setup's hand-over: a folder the
// user's own programs can write.
fs::path DownloadFolder() { return StageRoot() / L"Downloads"; }

TEST_F(KeyboardButtons, RemovalRunsTheSystemsInstallerNotAPlantedOne) {
  // A real package, installed by the system directory's msiexec with /qn so no installer interface
  // appears. It must exit with 0 within two minutes.
  const std::wstring package =
      testing_support::WindowsPath(std::string(TEST_BINARY_DIR) + "/../latin_keyboard.msi");
  wchar_t system[MAX_PATH] = {};
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  ASSERT_EQ(wd::RunAndWait(std::wstring(system) + L"\\msiexec.exe", L"/i \"" + package + L"\" /qn",
                           std::chrono::seconds(120)),
            0u);
  // The product code the package registers. Its Uninstall entry must exist before the removal and
  // be gone after it.
  const wchar_t entry[] = L"{6A1D2F3C-0B4E-4C5D-9E8F-1A2B3C4D5E6F}";
  ASSERT_TRUE(UninstallEntryExists(entry));
  // Copies named MsiExec.exe sit in the program's own folder and in the folder it starts from.
  // Those are places a search by bare name could reach before the system directory.
  const PlantedPrograms planted({StageRoot() / L"x64", DownloadFolder()}, L"MsiExec.exe");

  // The second argument makes the download folder the program's starting folder.
  OptionsRun run = StartOptions(L"", DownloadFolder().wstring());
  ASSERT_NE(run.dialog, nullptr);
  ASSERT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)), L"Uninstall Latin Keyboard");
  wd::Click(run.Control(IDC_LATIN_KEYBOARD));
  // The real removal through Windows Installer is given the same two minutes as the install above,
  // instead of the default timeout.
  AnswerRebootMessage(run, IDC_LATIN_KEYBOARD, std::chrono::seconds(120));
  EXPECT_FALSE(UninstallEntryExists(entry)) << "the system's Windows Installer did not remove the package";
  EXPECT_FALSE(planted.AnyRan());
  // With the entry gone, the refresh offers the Latin installer again.
  EXPECT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)), L"Install Latin Keyboard with");
  CancelAndExpectExit(run);
}

TEST_F(KeyboardButtons, ARemovalThatCannotStartIsNamedInsteadOfAReboot) {
  struct Case {
    const char* name;
    std::wstring uninstallString;
    std::wstring named;  // the command the message names
  };
  // Each expected command is the entry's command with "/I" changed to "/X" and " /passive" added.
  // Unlike the started command line, it has no trailing space.
  const Case cases[] = {
      {"a bare name the system folder does not hold", L"TavelquinRemove.exe /I{43}",
       L"TavelquinRemove.exe /X{43} /passive"},
      {"a path relative to the current directory", L"Keyboards\\TavelquinRemove.exe /I{43}",
       L"Keyboards\\TavelquinRemove.exe /X{43} /passive"},
  };
  // Where a search by name or a relative path would have found them.
  const PlantedPrograms planted(
      {StageRoot() / L"x64", DownloadFolder(), DownloadFolder() / L"Keyboards"}, L"TavelquinRemove.exe");
  // Each case rewrites the same subkey, so its UninstallString replaces the previous case's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterInstalledPackage(L"TavelquinLatin", L"Tavelquin Latin Keyboard QWERTZ", c.uninstallString);
    OptionsRun run = StartOptions(L"", DownloadFolder().wstring());
    ASSERT_NE(run.dialog, nullptr);
    wd::Click(run.Control(IDC_LATIN_KEYBOARD));
    HWND box = wd::WaitForMessageBox(run.program.id(), wd::kDefaultTimeout, run.dialog);
    ASSERT_NE(box, nullptr) << "no message";
    EXPECT_EQ(wd::Text(box), L"Tavelquin");
    EXPECT_EQ(wd::MessageBoxText(box), L"The removal command \"" + c.named + L"\" could not be started.");
    EXPECT_FALSE(wd::IsEnabled(run.Control(IDC_LATIN_KEYBOARD)));
    EXPECT_TRUE(wd::AnswerMessageBox(box, IDOK));
    EXPECT_TRUE(wd::WaitUntil([&] { return wd::IsEnabled(run.Control(IDC_LATIN_KEYBOARD)); }));
    EXPECT_EQ(wd::Text(run.Control(IDC_LATIN_KEYBOARD)), L"Uninstall Latin Keyboard");
    // A zero timeout checks that no further box, such as the reboot request, followed the failure
    // message.
    EXPECT_EQ(wd::WaitForMessageBox(run.program.id(), std::chrono::milliseconds(0), run.dialog), nullptr)
        << "a reboot request after nothing ran";
    CancelAndExpectExit(run);
  }
  // No copy was started, whether from the program folder, the starting folder or its Keyboards
  // subfolder.
  EXPECT_FALSE(planted.AnyRan());
}

// A wide text copied into the memory of `process`; its address there.
LPARAM PlaceText(HANDLE process, const std::wstring& text) {
  // The byte count includes the terminating null, so the copied text ends properly in the other
  // process.
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  void* address = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  // A failed allocation or write gives 0. The caller asserts against 0, since 0 is also the "no
  // text" lParam the test sends.
  if (address == nullptr || !WriteProcessMemory(process, address, text.c_str(), bytes, nullptr)) return 0;
  return reinterpret_cast<LPARAM>(address);
}

// The four keyboard messages are sent from the test process rather than by the dialog's own
// buttons. Each one is tried with no text and with a command line that would start a recorder.
TEST_F(KeyboardButtons, KeyboardMessagesFromAnotherProgramRunNothing) {
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  // A command line that would run a recorder, in the dialog's own memory.
  const std::wstring installer = (StageRoot() / L"GreekKeyboard" / L"setup.exe").wstring();
  // The command lives in the dialog process's memory, so a handler that read lParam as a text
  // pointer would find a valid string there.
  const LPARAM command = PlaceText(run.program.handle(), L"\"" + installer + L"\"");
  ASSERT_NE(command, 0);
  for (const UINT message : {WM_INSTALL_LATIN_KEYBOARD, WM_INSTALL_GREEK_KEYBOARD, WM_UNINSTALL_LATIN_KEYBOARD,
                             WM_UNINSTALL_GREEK_KEYBOARD}) {
    for (const LPARAM lParam : {LPARAM{0}, command}) {
      SCOPED_TRACE(testing::Message() << "message " << message << (lParam == 0 ? ", no text" : ", a command"));
      DWORD_PTR result = 0;
      // SendMessageTimeoutW returns nonzero only once the dialog has handled the message.
      // SMTO_ABORTIFHUNG and the 10-second limit keep a hung dialog from blocking the test.
      EXPECT_NE(SendMessageTimeoutW(run.dialog, message, 0, lParam, SMTO_ABORTIFHUNG, 10000, &result), 0u)
          << "the dialog did not answer";
      EXPECT_EQ(wd::WaitForMessageBox(run.program.id(), std::chrono::milliseconds(0), run.dialog), nullptr);
      EXPECT_EQ(RunsOfAll(), 0);
      // The same message is also posted, so it is handled later from the queue. The click at the
      // end proves that those posted messages started nothing.
      EXPECT_TRUE(PostMessageW(run.dialog, message, 0, lParam));
    }
  }
  // The click is posted after them, so they have all been handled when its
  // own run ends; the dialog works as before.
  wd::Click(run.Control(IDC_GREEK_KEYBOARD));
  AnswerRebootMessage(run, IDC_GREEK_KEYBOARD);
  EXPECT_EQ(RunsOf(L"GreekKeyboard"), 1);
  // Exactly one run in all, the Greek installer's from the click, so none of the eight posted
  // messages started anything.
  EXPECT_EQ(RunsOfAll(), 1);
  CancelAndExpectExit(run);
}

}  // namespace
