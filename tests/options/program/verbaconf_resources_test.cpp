// The resources as built into Verbaconf64.exe: the dialog template control by
// control, the logo's format, and the further resources.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwctype>
#include <string>
#include <string_view>
#include <vector>

#include "options/resource.h"
#include "verbaconf_path.h"

namespace {

using verbaconf_test::VerbaconfPath;

// Loads the built executable only as data and image resources, so none of its code runs. Each test
// loads a fresh module, and TearDown frees it.
class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(VerbaconfPath().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "cannot load " << std::string(VerbaconfPath().begin(), VerbaconfPath().end());
  }
  void TearDown() override { FreeLibrary(module_); }

  // The returned view points into the loaded module and is valid only until TearDown. A type and
  // id that are not found give an empty view.
  std::string_view Bytes(const wchar_t* type, int id) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return {};
    const void* data = LockResource(LoadResource(module_, found));
    return {static_cast<const char*>(data), SizeofResource(module_, found)};
  }

  HMODULE module_ = nullptr;
};

// Reads an extended dialog template in order.
class TemplateReader {
 public:
  // The reader holds only a view, so the bytes must outlive it. Reads run strictly in order with
  // no bounds check, so the test must follow the template's layout field by field.
  explicit TemplateReader(std::string_view bytes) : bytes_(bytes) {}
  template <typename T>
  T Read() {
    T value{};
    // memcpy, not a pointer cast, because at_ need not be aligned for T.
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  // A string or, after 0xFFFF, an ordinal written as "#n".
  std::wstring ReadText() {
    // A field that starts with 0xFFFF holds an ordinal in the next WORD: 0xFFFF then 0x0080 reads
    // as "#128". An empty field is a single zero unit and gives "".
    if (Peek() == 0xFFFF) {
      Read<WORD>();
      return L"#" + std::to_wstring(Read<WORD>());
    }
    std::wstring text;
    for (WORD unit; (unit = Read<WORD>()) != 0;) text.push_back(static_cast<wchar_t>(unit));
    return text;
  }
  // Rounds up to a multiple of four: 37 becomes 40, and 40 stays 40. Each item of an extended
  // template starts on a DWORD boundary.
  void AlignToDword() { at_ = (at_ + 3) & ~std::size_t{3}; }

 private:
  WORD Peek() const {
    WORD value;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    return value;
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// The style leaves out WS_CHILD and WS_VISIBLE, which the test adds. Text "(link)" or "(credits)"
// marks a text that is checked only in part.
struct Control {
  int id;
  std::wstring className;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
  short x, y, width, height;
  std::wstring text;
};

// The order matters. The test pairs each template item with the next entry here, so reordering the
// controls in the resource fails the test even when the set stays the same.
const Control kControls[] = {
    {IDOK, L"Button", BS_DEFPUSHBUTTON | WS_TABSTOP, 197, 214, 50, 14, L"OK"},
    {IDCANCEL, L"Button", BS_PUSHBUTTON | WS_TABSTOP, 254, 214, 50, 14, L"Cancel"},
    {-1, L"Static", SS_BITMAP, 9, 5, 128, 128, L"#141"},
    {-1, L"Button", BS_GROUPBOX, 89, 154, 214, 34, L"Greek Options:"},
    {-1, L"Button", BS_GROUPBOX, 90, 4, 214, 149, L"Latin Options:"},
    {IDC_LATIN_KEYBOARD, L"Button", BS_PUSHBUTTON | WS_TABSTOP, 96, 17, 133, 14, L"Install Latin Keyboard with"},
    {IDC_LAYOUT, L"ComboBox", CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 231, 18, 68, 30, L""},
    {IDC_GREEK_KEYBOARD, L"Button", BS_PUSHBUTTON | WS_TABSTOP, 96, 168, 190, 14,
     L"Install Ancient Greek Keyboard [Shown as isi Zulu]"},
    {IDC_DISTINGUISH_IJ, L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 97, 64, 104, 10, L"Distinguish between i and j."},
    {IDC_DISTINGUISH_UV, L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 97, 37, 109, 10, L"Distinguish between u and v."},
    {IDC_ONLY_V, L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 109, 49, 157, 10,
     L"Accept only V, i.e. always mark U as wrong."},
    {IDC_LIGATURE, L"Button", BS_AUTORADIOBUTTON, 110, 110, 67, 10, L"Ligature \u00e6 / \u0153."},
    {IDC_CLASSICAL_AE, L"Button", BS_AUTORADIOBUTTON, 110, 88, 70, 10, L"Classical ae / oe."},
    {IDC_MEDIEVAL_E, L"Button", BS_AUTORADIOBUTTON, 110, 99, 63, 10, L"Medieval e / e."},
    {-1, L"Static", SS_LEFT | WS_GROUP, 98, 77, 120, 8, L"Spell the classical ae and oe with:"},
    {-1, L"Button", BS_GROUPBOX, 5, 66, 79, 122, L"Credits:"},
    {-1, L"Static", SS_LEFTNOWORDWRAP | WS_GROUP, 12, 76, 67, 110, L"(credits)"},
    {IDC_TI_CI, L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 97, 124, 125, 10, L"Treat ti and ci as interchangeable."},
    {IDC_IGNORE_DIACRITICS, L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 97, 137, 117, 10,
     L"Ignore any diacritics on vowels."},
    {IDC_VERSION, L"Static", SS_LEFT | WS_GROUP, 9, 215, 90, 8, L"Tavelquin version 1.0"},
    {-1, L"Static", SS_GRAYRECT, 211, 99, 89, 14, L""},
    {IDC_SAMPLE, L"Static", SS_CENTER | WS_GROUP, 214, 102, 84, 8, L"Juvandae"},
    {-1, L"Button", BS_GROUPBOX, 208, 88, 96, 28, L"Sample text"},
    {-1, L"Static", SS_LEFT | WS_GROUP, 19, 192, 65, 10, L"Online instructions: "},
    {-1, L"Static", SS_LEFT | WS_GROUP, 7, 203, 79, 10, L"Manufacturer website:"},
    {IDC_WEBSITE_LINK, L"SysLink", WS_TABSTOP, 92, 203, 97, 10, L"(link)"},
    {IDC_INSTRUCTIONS_LINK, L"SysLink", WS_TABSTOP, 92, 192, 204, 11, L"(link)"},
};

// A stored ordinal matches only its own predefined class name. Any other stored name is compared
// ordinally, ignoring case, so "BUTTON" matches "Button" while "#129" matches nothing.
bool SameClass(const std::wstring& stored, const std::wstring& expected) {
  // Stored by name in any case, or as the predefined atom.
  static const std::pair<const wchar_t*, const wchar_t*> kAtoms[] = {
      {L"#128", L"Button"}, {L"#130", L"Static"}, {L"#133", L"ComboBox"}};
  for (const auto& [atom, name] : kAtoms) {
    if (stored == atom) return expected == name;
  }
  return CompareStringOrdinal(stored.c_str(), -1, expected.c_str(), -1, TRUE) == CSTR_EQUAL;
}

void ExpectLinkAddressOfTheExampleDomain(const std::wstring& text) {
  // rfind from position 0 checks for a prefix and matches nowhere else.
  EXPECT_EQ(text.rfind(L"<a>http://tavelquin.example/", 0), 0u) << "link text";
  // find returns the first "</a>", so the text must hold exactly one, at its end: for a 40-unit
  // text it must be found at 36.
  EXPECT_EQ(text.find(L"</a>"), text.size() - 4);
}

TEST_F(Resources, OptionsDialogTemplateHoldsEveryControlInOrder) {
  TemplateReader reader(Bytes(RT_DIALOG, IDD_OPTIONS));
  // The extended template starts with version 1 and then 0xFFFF. These are asserts because every
  // later offset depends on them.
  ASSERT_EQ(reader.Read<WORD>(), 1);  // extended template
  ASSERT_EQ(reader.Read<WORD>(), 0xFFFF);
  EXPECT_EQ(reader.Read<DWORD>(), 0u);  // help id
  EXPECT_EQ(reader.Read<DWORD>(), 0u);  // extended style
  EXPECT_EQ(reader.Read<DWORD>(),
            DWORD{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS});
  const WORD count = reader.Read<WORD>();
  // The item count must equal the table's, so the loop below reads exactly every item.
  ASSERT_EQ(count, std::size(kControls));
  EXPECT_EQ(reader.Read<short>(), 0);
  EXPECT_EQ(reader.Read<short>(), 0);
  // Position and size in dialog units: x, y, width 311, height 235.
  EXPECT_EQ(reader.Read<short>(), 311);
  EXPECT_EQ(reader.Read<short>(), 235);
  EXPECT_EQ(reader.ReadText(), L"");  // no menu
  EXPECT_EQ(reader.ReadText(), L"");  // no class of its own
  EXPECT_EQ(reader.ReadText(), L"Tavelquin Options");
  // Point size 8 and weight 400. These fields are present because the style holds DS_SETFONT.
  EXPECT_EQ(reader.Read<WORD>(), 8);
  EXPECT_EQ(reader.Read<WORD>(), 400);
  EXPECT_EQ(reader.Read<BYTE>(), 0);  // not italic
  EXPECT_EQ(reader.Read<BYTE>(), DEFAULT_CHARSET);
  EXPECT_EQ(reader.ReadText(), L"MS Shell Dlg");

  for (const Control& expected : kControls) {
    SCOPED_TRACE(expected.id);
    // Each item is aligned before it is read, since the previous item's strings and extra bytes
    // can end at any even offset.
    reader.AlignToDword();
    EXPECT_EQ(reader.Read<DWORD>(), 0u);  // help id
    EXPECT_EQ(reader.Read<DWORD>(), 0u);  // extended style
    EXPECT_EQ(reader.Read<DWORD>(), expected.style | WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(reader.Read<short>(), expected.x);
    EXPECT_EQ(reader.Read<short>(), expected.y);
    EXPECT_EQ(reader.Read<short>(), expected.width);
    EXPECT_EQ(reader.Read<short>(), expected.height);
    // The item id is a DWORD read as int, so the table's -1 matches a stored 0xFFFFFFFF.
    EXPECT_EQ(reader.Read<int>(), expected.id);
    const std::wstring className = reader.ReadText();
    EXPECT_TRUE(SameClass(className, expected.className)) << std::string(className.begin(), className.end());
    const std::wstring text = reader.ReadText();
    if (expected.text == L"(link)") {
      ExpectLinkAddressOfTheExampleDomain(text);
    } else if (expected.text == L"(credits)") {
      EXPECT_NE(text.find(L"Programming:\nTavelquin project\n\nLatin dictionary:\n"), std::wstring::npos);
    } else {
      EXPECT_EQ(text, expected.text);
    }
    // Creation data: a byte count, then that many bytes that are skipped to reach the next item.
    const WORD extra = reader.Read<WORD>();
    for (WORD i = 0; i < extra; ++i) reader.Read<BYTE>();
  }
}

// A bitmap resource has no file header, so the BITMAPINFOHEADER starts at byte 0. The height is
// compared as an absolute value because a negative height marks a top-down bitmap.
TEST_F(Resources, LogoIs94By94At8BitsPerPixel) {
  const std::string_view bitmap = Bytes(RT_BITMAP, IDB_LOGO);
  ASSERT_GE(bitmap.size(), sizeof(BITMAPINFOHEADER));
  BITMAPINFOHEADER header;
  std::memcpy(&header, bitmap.data(), sizeof header);
  EXPECT_EQ(header.biWidth, 94);
  EXPECT_EQ(std::abs(header.biHeight), 94);
  EXPECT_EQ(header.biBitCount, 8);
}

TEST_F(Resources, FurtherResourcesArePresent) {
  EXPECT_FALSE(Bytes(RT_MENU, IDC_VERBACONF).empty());
  EXPECT_FALSE(Bytes(RT_ACCELERATOR, IDC_VERBACONF).empty());
  EXPECT_FALSE(Bytes(RT_BITMAP, IDB_BANNER).empty());
  // substr of an empty view stays empty, so a missing resource also fails this comparison.
  EXPECT_EQ(Bytes(L"PNG", IDR_LOGO_PNG).substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
  EXPECT_FALSE(Bytes(RT_GROUP_ICON, IDI_VERBACONF).empty());
  EXPECT_FALSE(Bytes(RT_GROUP_ICON, IDI_SMALL).empty());
  EXPECT_NE(Bytes(RT_VERSION, 1).size(), 0u);
  // The manifest must request Common Controls version 6, which SysLink controls in the dialog
  // require.
  const std::string_view manifest = Bytes(RT_MANIFEST, 1);
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string_view::npos);
  EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string_view::npos);
}

}  // namespace
