// The options dialog driven as a user works it: what it shows for a stored
// settings.ini, what OK writes byte by byte, the restart warning, Cancel and
// the close box, and the rules between the option controls.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "options/resource.h"
#include "verbaconf_program.h"

namespace {

using namespace verbaconf_test;
namespace wd = windriver;

// The exact bytes OK is expected to write: a [COL] section, the four keys in this order, CRLF line
// ends. For example, (2, 0, 0, 0) gives "variant-dictionary=2" followed by the three other keys
// set to 0.
std::string SettingsText(int dictionary, int uppercaseV, int accentedVowels, int ticiVariation) {
  return "[COL]\r\nvariant-dictionary=" + std::to_string(dictionary) +
         "\r\nvariant-uppercaseV=" + std::to_string(uppercaseV) +
         "\r\nvariant-accentedVowels=" + std::to_string(accentedVowels) +
         "\r\nvariant-ticiVariation=" + std::to_string(ticiVariation) + "\r\n";
}

// `radio` is the id of the one radio button expected to be checked; the other two must be
// unchecked.
struct Shown {
  std::wstring sample;
  bool distinguishUV, onlyV, onlyVEnabled, distinguishIJ;
  int radio;
  bool tiCi, ignoreDiacritics;
};

void ExpectShown(const OptionsRun& run, const Shown& expected) {
  EXPECT_EQ(wd::Text(run.Control(IDC_SAMPLE)), expected.sample);
  EXPECT_EQ(wd::IsChecked(run.Control(IDC_DISTINGUISH_UV)), expected.distinguishUV);
  EXPECT_EQ(wd::IsChecked(run.Control(IDC_ONLY_V)), expected.onlyV);
  EXPECT_EQ(wd::IsEnabled(run.Control(IDC_ONLY_V)), expected.onlyVEnabled);
  EXPECT_EQ(wd::IsChecked(run.Control(IDC_DISTINGUISH_IJ)), expected.distinguishIJ);
  for (const int radio : {IDC_LIGATURE, IDC_CLASSICAL_AE, IDC_MEDIEVAL_E}) {
    EXPECT_EQ(wd::IsChecked(run.Control(radio)), radio == expected.radio) << "radio " << radio;
  }
  EXPECT_EQ(wd::IsChecked(run.Control(IDC_TI_CI)), expected.tiCi);
  EXPECT_EQ(wd::IsChecked(run.Control(IDC_IGNORE_DIACRITICS)), expected.ignoreDiacritics);
}

class OptionsDialog : public ::testing::Test {
 protected:
  // The user data folder is removed, so no settings.ini carries over from an earlier test.
  void SetUp() override {
    StageVerbaconf();
    PointVersionPingNowhere();
    RemoveUserDataFolder();
  }
};

// A fresh user data folder holding `settings` as settings.ini (none when empty).
OptionsRun StartWithSettings(const std::optional<std::string>& settings) {
  // Removed again here because several tests start more than one run in a loop.
  RemoveUserDataFolder();
  if (settings) WriteFile(SettingsIni(), *settings);
  return StartOptions();
}

// Presses OK and answers the restart warning when one comes; true when it came.
bool PressOkAndAnswerWarning(OptionsRun& run) {
  wd::Click(run.Control(IDOK));
  bool warned = false;
  // Waits up to three seconds for the warning. No box in that time means OK gave no warning.
  if (HWND box = wd::WaitForMessageBox(run.program.id(), std::chrono::milliseconds(3000), run.dialog)) {
    warned = true;
    EXPECT_EQ(wd::Text(box), L"Warning!");
    EXPECT_EQ(wd::MessageBoxText(box),
              L"Please restart Microsoft Office if you want your new settings to be taken into account. "
              L"Be careful, you may also have to unload the Microsoft Office Launch Bar.");
    EXPECT_TRUE(wd::AnswerMessageBox(box, IDOK));
  }
  // Whether or not a warning came, OK must end the program with exit code 0.
  EXPECT_EQ(run.program.WaitForExit(), std::optional<DWORD>(0));
  return warned;
}

TEST_F(OptionsDialog, OpensWithTheVersionTheLayoutsAndCentredOnTheScreen) {
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  EXPECT_EQ(wd::Text(run.Control(IDC_VERSION)), L"Tavelquin Version 1.2.1");
  EXPECT_EQ(wd::ComboItems(run.Control(IDC_LAYOUT)),
            (std::vector<std::wstring>{L"AZERTY layout", L"QWERTY layout", L"QWERTZ layout"}));
  // Nothing is selected in the list, yet the text reads "QWERTY layout".
  EXPECT_EQ(wd::ComboSelection(run.Control(IDC_LAYOUT)), -1);
  EXPECT_EQ(wd::Text(run.Control(IDC_LAYOUT)), L"QWERTY layout");
  RECT dialog{};
  RECT screen{};
  GetWindowRect(run.dialog, &dialog);
  GetWindowRect(GetDesktopWindow(), &screen);
  // Compares sums of opposite edges, which are twice the centres, so no halving is needed. A
  // difference of 1 is allowed: on a screen from 0 to 1024, a dialog from 312 to 711 sums to 1023
  // and passes.
  EXPECT_LE(std::abs((dialog.left + dialog.right) - (screen.left + screen.right)), 1);
  EXPECT_LE(std::abs((dialog.top + dialog.bottom) - (screen.top + screen.bottom)), 1);
  CancelAndExpectExit(run);
}

TEST_F(OptionsDialog, StoredSettingsShowAsControls) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;
    Shown shown;
  };
  const Shown nothing{L"???", false, false, true, false, IDC_LIGATURE, false, false};
  // From these cases: codes outside 1 to 12 and non-numbers show nothing. A leading blank is
  // skipped (" 5" shows row 5), and trailing text is ignored ("7a" shows row 7). Only V shows only
  // for uppercaseV 1 with u and v alike. Diacritics 3 and ti/ci 1 check their boxes; ti/ci 2 does
  // not.
  const Case cases[] = {
      {"no settings.ini", std::nullopt, nothing},
      {"no COL section", "[Other]\r\nvariant-dictionary=2\r\n", nothing},
      {"13", SettingsText(13, 0, 0, 0), nothing},
      {"-2", SettingsText(-2, 0, 0, 0), nothing},
      {"text", "[COL]\r\nvariant-dictionary=abc\r\n", nothing},
      {"blank then 5", "[COL]\r\nvariant-dictionary= 5\r\n",
       {L"Juuandae", false, false, true, true, IDC_CLASSICAL_AE, false, false}},
      {"7a", "[COL]\r\nvariant-dictionary=7a\r\n",
       {L"Iuvand\u00e6", true, false, false, false, IDC_LIGATURE, false, false}},
      {"2", SettingsText(2, 0, 0, 0), {L"Juvandae", true, false, false, true, IDC_CLASSICAL_AE, false, false}},
      {"only V kept", SettingsText(11, 1, 0, 0),
       {L"Iuuandae", false, true, true, false, IDC_CLASSICAL_AE, false, false}},
      {"only V 2", SettingsText(11, 2, 0, 0),
       {L"Iuuandae", false, false, true, false, IDC_CLASSICAL_AE, false, false}},
      {"only V with u and v distinguished", SettingsText(9, 1, 0, 0),
       {L"Iuvande", true, false, false, false, IDC_MEDIEVAL_E, false, false}},
      {"diacritics 3, ti/ci 1", SettingsText(12, 0, 3, 1),
       {L"Iuuande", false, false, true, false, IDC_MEDIEVAL_E, true, true}},
      {"ti/ci 2", SettingsText(12, 0, 0, 2),
       {L"Iuuande", false, false, true, false, IDC_MEDIEVAL_E, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsRun run = StartWithSettings(c.settings);
    ASSERT_NE(run.dialog, nullptr);
    ExpectShown(run, c.shown);
    CancelAndExpectExit(run);
  }
}

// Each stored code shows its row; then the controls of the next row are
// clicked, and OK writes that row's code.
TEST_F(OptionsDialog, VariantTableBothWays) {
  struct Row {
    bool ij, uv;
    int radio;
    std::wstring sample;
  };
  // Code n is rows[n - 1]. The first six rows distinguish i and j, and within each group of six
  // the first three also distinguish u and v. The radios run ligature, classical, medieval. For
  // example, code 5 is i/j on, u/v off, classical, which gives "Juuandae".
  const Row rows[] = {
      {true, true, IDC_LIGATURE, L"Juvand\u00e6"},   {true, true, IDC_CLASSICAL_AE, L"Juvandae"},
      {true, true, IDC_MEDIEVAL_E, L"Juvande"},       {true, false, IDC_LIGATURE, L"Juuand\u00e6"},
      {true, false, IDC_CLASSICAL_AE, L"Juuandae"},   {true, false, IDC_MEDIEVAL_E, L"Juuande"},
      {false, true, IDC_LIGATURE, L"Iuvand\u00e6"},  {false, true, IDC_CLASSICAL_AE, L"Iuvandae"},
      {false, true, IDC_MEDIEVAL_E, L"Iuvande"},      {false, false, IDC_LIGATURE, L"Iuuand\u00e6"},
      {false, false, IDC_CLASSICAL_AE, L"Iuuandae"},  {false, false, IDC_MEDIEVAL_E, L"Iuuande"},
  };
  for (int code = 1; code <= 12; ++code) {
    SCOPED_TRACE(code);
    OptionsRun run = StartWithSettings(SettingsText(code, 0, 0, 0));
    ASSERT_NE(run.dialog, nullptr);
    const Row& shown = rows[code - 1];
    // Only V starts unchecked and is enabled exactly when u and v are not distinguished.
    ExpectShown(run, {shown.sample, shown.uv, false, !shown.uv, shown.ij, shown.radio, false, false});

    // Each code moves to the next one, and 12 wraps to 1, so every code is both shown and written
    // once.
    const int next = code % 12 + 1;
    const Row& wanted = rows[next - 1];
    ASSERT_TRUE(wd::SetChecked(run.Control(IDC_DISTINGUISH_IJ), wanted.ij));
    ASSERT_TRUE(wd::SetChecked(run.Control(IDC_DISTINGUISH_UV), wanted.uv));
    ASSERT_TRUE(wd::SetChecked(run.Control(wanted.radio), true));
    // The sample updates after the last click, so the test waits for it before pressing OK.
    EXPECT_TRUE(wd::WaitUntil([&] { return wd::Text(run.Control(IDC_SAMPLE)) == wanted.sample; }));
    // The code always changes here, so a warning is always expected.
    EXPECT_TRUE(PressOkAndAnswerWarning(run));
    EXPECT_EQ(FileBytes(SettingsIni()), SettingsText(next, 0, 0, 0));
  }
}

TEST_F(OptionsDialog, OkWritesTheFourValuesAndWarnsOnlyWhenOneDiffers) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;
    int click;  // a control clicked before OK, or 0
    std::string written;
    bool warned;
  };
  // A warning comes only when the written bytes differ from the stored ones, and no settings.ini
  // counts as differing. The cases show what OK normalises: an unusable code becomes 10,
  // diacritics 3 becomes 255, ti/ci 2 becomes 0, and only V is dropped when u and v are
  // distinguished.
  const Case cases[] = {
      {"no settings.ini", std::nullopt, 0, SettingsText(10, 0, 0, 0), true},
      {"unchanged", SettingsText(2, 0, 0, 0), 0, SettingsText(2, 0, 0, 0), false},
      {"unchanged, every option", SettingsText(11, 1, 255, 1), 0, SettingsText(11, 1, 255, 1), false},
      {"diacritics 3 become 255", SettingsText(5, 0, 3, 0), 0, SettingsText(5, 0, 255, 0), true},
      {"only V dropped", SettingsText(2, 1, 0, 0), 0, SettingsText(2, 0, 0, 0), true},
      {"ti/ci 2 becomes 0", SettingsText(12, 0, 0, 2), 0, SettingsText(12, 0, 0, 0), true},
      {"13 becomes 10", SettingsText(13, 0, 0, 0), 0, SettingsText(10, 0, 0, 0), true},
      {"u and v no longer distinguished", SettingsText(2, 0, 0, 0), IDC_DISTINGUISH_UV,
       SettingsText(5, 0, 0, 0), true},
      {"ti/ci checked", SettingsText(2, 0, 0, 0), IDC_TI_CI, SettingsText(2, 0, 0, 1), true},
      {"diacritics checked", SettingsText(2, 0, 0, 0), IDC_IGNORE_DIACRITICS, SettingsText(2, 0, 255, 0), true},
      {"only V checked", SettingsText(11, 0, 0, 0), IDC_ONLY_V, SettingsText(11, 1, 0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsRun run = StartWithSettings(c.settings);
    ASSERT_NE(run.dialog, nullptr);
    // The chosen control is toggled from whatever state it opened with.
    if (c.click != 0) {
      const bool before = wd::IsChecked(run.Control(c.click));
      ASSERT_TRUE(wd::SetChecked(run.Control(c.click), !before));
    }
    EXPECT_EQ(PressOkAndAnswerWarning(run), c.warned);
    EXPECT_EQ(FileBytes(SettingsIni()), c.written);
  }
}

TEST_F(OptionsDialog, CancelAndTheCloseBoxWriteNothing) {
  // These stored values are ones OK would normalise, so the comparison also shows that Cancel
  // leaves the file byte for byte as it was.
  const std::string stored = SettingsText(2, 0, 3, 2);
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    OptionsRun run = StartWithSettings(stored);
    ASSERT_NE(run.dialog, nullptr);
    ASSERT_TRUE(wd::SetChecked(run.Control(IDC_DISTINGUISH_UV), false));
    ASSERT_TRUE(wd::SetChecked(run.Control(IDC_TI_CI), true));
    if (closeBox) {
      wd::PressCloseBox(run.dialog);
    } else {
      wd::Click(run.Control(IDCANCEL));
    }
    EXPECT_EQ(run.program.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(FileBytes(SettingsIni()), stored);
  }
  // Without a settings.ini the dialog makes the folder but no file.
  OptionsRun run = StartWithSettings(std::nullopt);
  ASSERT_NE(run.dialog, nullptr);
  CancelAndExpectExit(run);
  EXPECT_TRUE(std::filesystem::is_directory(UserDataFolder()));
  EXPECT_EQ(FileBytes(SettingsIni()), std::nullopt);
}

TEST_F(OptionsDialog, OptionControlsUpdateTheSampleAndOnlyV) {
  WriteFile(SettingsIni(), SettingsText(11, 1, 0, 0));
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  // The steps run in order on one dialog, each starting from the state the previous step left.
  struct Step {
    const char* name;
    int click;
    std::wstring sample;
    bool onlyV, onlyVEnabled;
  };
  // Distinguishing u and v unchecks only V and disables it. Making them alike again re-enables
  // only V but leaves it unchecked. The ti/ci and diacritics boxes leave the sample unchanged.
  const Step steps[] = {
      {"only V unchecked", IDC_ONLY_V, L"Iuuandae", false, true},
      {"only V checked again", IDC_ONLY_V, L"Iuuandae", true, true},
      {"ti/ci", IDC_TI_CI, L"Iuuandae", true, true},
      {"diacritics", IDC_IGNORE_DIACRITICS, L"Iuuandae", true, true},
      {"u and v distinguished", IDC_DISTINGUISH_UV, L"Iuvandae", false, false},
      {"u and v alike again", IDC_DISTINGUISH_UV, L"Iuuandae", false, true},
      {"i and j distinguished", IDC_DISTINGUISH_IJ, L"Juuandae", false, true},
      {"medieval", IDC_MEDIEVAL_E, L"Juuande", false, true},
      {"ligature", IDC_LIGATURE, L"Juuand\u00e6", false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    wd::Click(run.Control(step.click));
    // The sample and both only-V states must all match together within three seconds.
    EXPECT_TRUE(wd::WaitUntil([&] {
      return wd::Text(run.Control(IDC_SAMPLE)) == step.sample &&
             wd::IsChecked(run.Control(IDC_ONLY_V)) == step.onlyV &&
             wd::IsEnabled(run.Control(IDC_ONLY_V)) == step.onlyVEnabled;
    }, std::chrono::milliseconds(3000)));
  }
  CancelAndExpectExit(run);
}

}  // namespace
