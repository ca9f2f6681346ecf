// The Office version chooser, shown by a real top-level run in a staged
// package folder, read and worked through the window driver.
#include <gtest/gtest.h>

#include "setup/resource.h"
#include "setup_package.h"

namespace {

using namespace setup_test;
using windriver::Control;

// The text the chooser's unused radio buttons keep; they are expected to be disabled and
// unchecked.
constexpr wchar_t kTemplateRadioText[] = L"Microsoft Office 20xx -x##";

// 64-bit packages as programs, so that the one chosen shows by its start.
IniLines ExePackages(IniLines section = DefaultSetupSection()) {
  // Only the Extension_x64 line is changed. The default argument lets a caller pass a section it
  // has already edited.
  for (auto& [key, value] : section) {
    if (key == "Extension_x64") value = "exe";
  }
  return section;
}

void AddRecorderPackages(const PackageFolder& package, std::initializer_list<const wchar_t*> stems) {
  // Each stem gets its own copy of the recorder in the x64 folder, named stem plus ".exe".
  for (const wchar_t* stem : stems) package.Add(RecorderExe(), L"x64", std::wstring(stem) + L".exe");
}

// Office 2013 and 2016, both 64-bit, and setup started on them.
windriver::Program StartWithTwoVersions(const PackageFolder& package) {
  AddRecorderPackages(package, {L"Tq_2013_x64", L"Tq_2016_x64"});
  AddOffice(15);
  AddOffice(16);
  return package.StartSetup();
}

struct Radio {
  std::wstring text;
  bool enabled;
  bool checked;
};

void ExpectRadios(HWND chooser, const std::vector<Radio>& expected) {
  // Five radio controls with consecutive ids from IDC_OFFICE_1 are read. expected must hold five
  // entries, because the indexing is not checked.
  for (int n = 0; n < 5; ++n) {
    HWND radio = Control(chooser, IDC_OFFICE_1 + n);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(windriver::Text(radio), expected[n].text) << "radio " << n + 1;
    EXPECT_EQ(windriver::IsEnabled(radio), expected[n].enabled) << "radio " << n + 1;
    EXPECT_EQ(windriver::IsChecked(radio), expected[n].checked) << "radio " << n + 1;
  }
}

void ExpectSetupTexts(HWND chooser) {
  EXPECT_EQ(windriver::Text(Control(chooser, IDC_SPELLCHECKER_NAME)), L"TqTest");
  EXPECT_EQ(windriver::Text(Control(chooser, IDC_SELECT_TEXT)), L"Choose where to add Latin proofing (100% sure).");
  EXPECT_EQ(windriver::Text(Control(chooser, IDC_OFFICE_GROUP)), L"Versions found:");
}

TEST(OfficeSelector, TwoVersionsFirstSelectedAndNextInstallsIt) {
  PackageFolder package(ExePackages());
  windriver::Program setup = StartWithTwoVersions(package);
  HWND chooser = WaitForChooser(setup.id());
  ASSERT_NE(chooser, nullptr);
  ExpectSetupTexts(chooser);
  ExpectRadios(chooser, {{L"Microsoft Office 2013 - x64", true, true},
                         {L"Microsoft Office 2016/2019/2021/2024/365 - x64", true, false},
                         {kTemplateRadioText, false, false},
                         {kTemplateRadioText, false, false},
                         {kTemplateRadioText, false, false}});
  // OK with the first radio checked records Tq_2013_x64, and only that package is started.
  windriver::Click(Control(chooser, IDOK));
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  EXPECT_EQ(Success(L"SelectedVersion"), L"Tq_2013_x64");
  EXPECT_EQ(Success(L"InstallResult"), L"0");
  EXPECT_EQ(package.RecordedStarts(L"x64", L"Tq_2013_x64.exe").size(), 1u);
  EXPECT_TRUE(package.RecordedStarts(L"x64", L"Tq_2016_x64.exe").empty());
}

TEST(OfficeSelector, SevenVersionsOfferTheFirstFive) {
  PackageFolder package(ExePackages());
  AddRecorderPackages(package, {L"Tq_2010_x64"});
  // Seven versions are detected but only five radios exist; the oldest five are offered in order.
  // Only the 2010 package is staged, because that is the one chosen.
  for (int major : {9, 10, 11, 12, 14, 15, 16}) AddOffice(major);
  windriver::Program setup = package.StartSetup();
  HWND chooser = WaitForChooser(setup.id());
  ASSERT_NE(chooser, nullptr);
  ExpectRadios(chooser, {{L"Microsoft Office 2000 - x64", true, true},
                         {L"Microsoft Office 2002 - x64", true, false},
                         {L"Microsoft Office 2003 - x64", true, false},
                         {L"Microsoft Office 2007 - x64", true, false},
                         {L"Microsoft Office 2010 - x64", true, false}});
  // Checking radio 5 clears radio 1, so at most one choice is ever checked.
  ASSERT_TRUE(windriver::SetChecked(Control(chooser, IDC_OFFICE_5), true));
  EXPECT_FALSE(windriver::IsChecked(Control(chooser, IDC_OFFICE_1)));
  ExpectSetupTexts(chooser);
  windriver::Click(Control(chooser, IDOK));
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  EXPECT_EQ(Success(L"SelectedVersion"), L"Tq_2010_x64");
  EXPECT_EQ(package.RecordedStarts(L"x64", L"Tq_2010_x64.exe").size(), 1u);
}

struct TextCase {
  const char* name;
  const char* key;
  const char* value;
  int control;
  const wchar_t* shown;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class OfficeSelectorTexts : public testing::TestWithParam<TextCase> {};

TEST_P(OfficeSelectorTexts, ShowsTheSetupIniTextsAsFilled) {
  const TextCase& c = GetParam();
  IniLines section = ExePackages();
  for (auto& [key, value] : section) {
    if (key == c.key) value = c.value;
  }
  PackageFolder package(section);
  windriver::Program setup = StartWithTwoVersions(package);
  HWND chooser = WaitForChooser(setup.id());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(windriver::Text(Control(chooser, c.control)), c.shown);
  // Cancelling brings up a box that must be answered before setup can exit with 0.
  windriver::Click(Control(chooser, IDCANCEL));
  ASSERT_TRUE(AnswerNextBox(setup.id(), IDOK, 60s, chooser));
  EXPECT_EQ(setup.WaitForExit(), 0u);
}

// With its placeholder, MsgOfficeVersionList shows "Latin" in the cases that have one, and "%%"
// shows as "%". A text without that placeholder shows as written. MsgOfficeVersionTitle is always
// shown literally, and an empty Filename leaves the name empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfficeSelectorTexts,
    testing::Values(TextCase{"NoPlaceholder", "MsgOfficeVersionList", "Pick one: 50% off %d", IDC_SELECT_TEXT,
                             L"Pick one: 50% off %d"},
                    TextCase{"LsPlaceholder", "MsgOfficeVersionList", "Add %ls proofing, not %s.", IDC_SELECT_TEXT,
                             L"Add Latin proofing, not %s."},
                    TextCase{"DoubledPercent", "MsgOfficeVersionList", "%%s is no place; %s is.", IDC_SELECT_TEXT,
                             L"%s is no place; Latin is."},
                    TextCase{"TitleUsedLiterally", "MsgOfficeVersionTitle", "Found %s (%%)", IDC_OFFICE_GROUP,
                             L"Found %s (%%)"},
                    TextCase{"EmptyFilename", "Filename", "", IDC_SPELLCHECKER_NAME, L""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// closeBox chooses between the title bar's close box and the Cancel button; both must lead to the
// same box.
struct CancelCase {
  const char* name;
  bool closeBox;
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class OfficeSelectorCancel : public testing::TestWithParam<CancelCase> {};

TEST_P(OfficeSelectorCancel, ShowsNoVersionFoundAndInstallsNothing) {
  PackageFolder package(ExePackages());
  windriver::Program setup = StartWithTwoVersions(package);
  HWND chooser = WaitForChooser(setup.id());
  ASSERT_NE(chooser, nullptr);
  if (GetParam().closeBox) {
    windriver::PressCloseBox(chooser);
  } else {
    windriver::Click(Control(chooser, IDCANCEL));
  }
  // Waits up to 60 seconds for setup's next box, with the chooser passed along, and answers it
  // with OK. The box's caption and text are checked afterwards.
  const auto box = AnswerNextBox(setup.id(), IDOK, 60s, chooser);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->caption, L"Nothing installed");
  EXPECT_EQ(box->text, L"No version of Office was chosen, so nothing was installed.");
  EXPECT_EQ(setup.WaitForExit(), 0u);
  // After a cancel, neither SelectedVersion nor InstallResult is written to the result file, yet
  // setup still exits with 0.
  EXPECT_EQ(Success(L"SelectedVersion"), std::nullopt);
  EXPECT_EQ(Success(L"InstallResult"), std::nullopt);
  EXPECT_TRUE(package.RecordedStarts(L"x64", L"Tq_2013_x64.exe").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OfficeSelectorCancel,
                         testing::Values(CancelCase{"CloseBox", true}, CancelCase{"CancelButton", false}),
                         [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

}  // namespace
