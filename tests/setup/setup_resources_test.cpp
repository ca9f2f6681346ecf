// The chooser's dialog template and the program icon as they are in the
// built program, read back through the resource calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "setup/resource.h"
#include "tests/support/helper_programs.h"

namespace {

// Walks the bytes of a resource.
class Reader {
 public:
  Reader(const BYTE* data, size_t size) : data_(data), size_(size) {}
  // Returns the next T and moves past it. When fewer than sizeof(T) bytes remain, it returns a
  // zero value but still advances, so Overrun can tell a short resource from a real zero.
  template <typename T>
  T Take() {
    T value{};
    if (at_ + sizeof(T) <= size_) std::memcpy(&value, data_ + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  // A name or ordinal: "" for none, "#n" for an ordinal, else the text.
  std::wstring NameOrOrdinal() {
    // Follows the dialog-template rule for this field: a first unit of 0 means none, 0xFFFF means
    // a 16-bit ordinal follows, and any other first unit begins a null-terminated UTF-16 text.
    const WORD first = Take<WORD>();
    if (first == 0) return L"";
    if (first == 0xFFFF) return L"#" + std::to_wstring(Take<WORD>());
    std::wstring text(1, static_cast<wchar_t>(first));
    // Stops at the terminator, which it consumes, or at the end of the data.
    for (WORD unit = Take<WORD>(); unit != 0 && at_ < size_; unit = Take<WORD>()) text += static_cast<wchar_t>(unit);
    return text;
  }
  // Rounds the offset up to a multiple of 4, e.g. 13 becomes 16 while 16 stays 16.
  void AlignTo4() { at_ = (at_ + 3) & ~size_t{3}; }
  bool Overrun() const { return at_ > size_; }

 private:
  const BYTE* data_;
  size_t size_;
  size_t at_ = 0;
};

class SetupResources : public testing::Test {
 protected:
  void SetUp() override {
    // Loaded only as a data file and image resource, so none of setup's code runs and its
    // resources are read straight from the file.
    module_ = LoadLibraryExW(testing_support::WindowsPath(SETUP_X64_EXE).c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override { FreeLibrary(module_); }

  // The pointer and size of one resource by integer id, or null and 0 when the module has none of
  // that type and id.
  std::pair<const BYTE*, size_t> Resource(const wchar_t* type, int id) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return {nullptr, 0};
    return {static_cast<const BYTE*>(LockResource(LoadResource(module_, found))), SizeofResource(module_, found)};
  }

  HMODULE module_ = nullptr;
};

// One control as the chooser template should hold it, listed in template order; coordinates are in
// dialog units.
struct Item {
  int id;
  std::wstring windowClass;
  std::wstring text;
  DWORD style;
  short x, y, cx, cy;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr wchar_t kStatic[] = L"STATIC";
constexpr wchar_t kButton[] = L"BUTTON";

// A control class as a template names it: by its predefined ordinal or by
// name, in either letter case.
std::wstring ClassOf(std::wstring named) {
  // 0x0080 and 0x0082 are the predefined Button and Static class ordinals of dialog templates.
  // Named classes are uppercased so Button and BUTTON compare equal.
  if (named == L"#128") return kButton;
  if (named == L"#130") return kStatic;
  for (wchar_t& c : named) c = static_cast<wchar_t>(towupper(c));
  return named;
}

// Rows follow the template order. The template's twelfth control, beyond these eleven rows, is
// checked separately.
const Item kItems[] = {
    {IDC_SELECTOR_ICON, kStatic, L"#107", kChild | SS_ICON, 15, 6, 20, 20},
    {IDC_SPELLCHECKER_NAME, kStatic, L"#spellchecker#", kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP, 39, 9, 181, 8},
    {IDC_SELECT_TEXT, kStatic,
     L"Setup has detected the following versions of Microsoft Office on your computer. Please select the version "
     L"to which you want to add #languages# proofing.",
     kChild | SS_LEFT | WS_GROUP, 14, 25, 205, 38},
    {IDC_OFFICE_GROUP, kButton, L"Microsoft Office versions found :", kChild | BS_GROUPBOX, 13, 73, 208, 81},
    {IDC_OFFICE_1, kButton, L"Microsoft Office 20xx -x##", kChild | BS_AUTORADIOBUTTON, 25, 87, 180, 10},
    {IDC_OFFICE_2, kButton, L"Microsoft Office 20xx -x##", kChild | BS_AUTORADIOBUTTON, 25, 98, 180, 10},
    {IDC_OFFICE_3, kButton, L"Microsoft Office 20xx -x##", kChild | BS_AUTORADIOBUTTON, 25, 109, 180, 10},
    {IDC_OFFICE_4, kButton, L"Microsoft Office 20xx -x##", kChild | BS_AUTORADIOBUTTON, 25, 120, 180, 10},
    {IDC_OFFICE_5, kButton, L"Microsoft Office 20xx -x##", kChild | BS_AUTORADIOBUTTON, 25, 131, 180, 10},
    {IDCANCEL, kButton, L"&Cancel", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 161, 164, 30, 11},
    {IDOK, kButton, L"&Next", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 194, 164, 30, 11},
};

TEST_F(SetupResources, ChooserTemplateIsTheExtendedDialogOfTheTable) {
  const auto [data, size] = Resource(RT_DIALOG, IDD_OFFICE_SELECTOR);
  ASSERT_NE(data, nullptr);
  Reader dialog(data, size);
  // The extended header's fields are taken strictly in file order, since each read moves the
  // offset.
  EXPECT_EQ(dialog.Take<WORD>(), 1);       // version
  EXPECT_EQ(dialog.Take<WORD>(), 0xFFFF);  // extended template
  dialog.Take<DWORD>();                    // help id
  EXPECT_EQ(dialog.Take<DWORD>(), 0u);     // extended style
  EXPECT_EQ(dialog.Take<DWORD>(), static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
  const WORD count = dialog.Take<WORD>();
  EXPECT_EQ(count, 12);
  EXPECT_EQ(dialog.Take<short>(), 22);
  EXPECT_EQ(dialog.Take<short>(), 17);
  EXPECT_EQ(dialog.Take<short>(), 231);
  EXPECT_EQ(dialog.Take<short>(), 184);
  EXPECT_EQ(dialog.NameOrOrdinal(), L"");  // no menu
  EXPECT_EQ(dialog.NameOrOrdinal(), L"");  // the dialog class
  EXPECT_EQ(dialog.NameOrOrdinal(), L"Microsoft Office Selector");
  // These font fields are present only because DS_SETFONT is in the style checked above.
  EXPECT_EQ(dialog.Take<WORD>(), 10);   // points
  EXPECT_EQ(dialog.Take<WORD>(), 400);  // weight
  EXPECT_EQ(dialog.Take<BYTE>(), 0);    // italic
  EXPECT_EQ(dialog.Take<BYTE>(), 0);    // character set
  EXPECT_EQ(dialog.NameOrOrdinal(), L"Tahoma");

  for (WORD n = 0; n < count; ++n) {
    // Each extended item template starts on a 4-byte boundary after the variable-length texts of
    // the previous item.
    dialog.AlignTo4();
    dialog.Take<DWORD>();  // help id
    const DWORD exStyle = dialog.Take<DWORD>();
    const DWORD style = dialog.Take<DWORD>();
    const short x = dialog.Take<short>(), y = dialog.Take<short>();
    const short cx = dialog.Take<short>(), cy = dialog.Take<short>();
    const int id = static_cast<int>(dialog.Take<DWORD>());
    const std::wstring windowClass = ClassOf(dialog.NameOrOrdinal());
    const std::wstring text = dialog.NameOrOrdinal();
    // The count of creation-data bytes that follow; they are skipped byte by byte so the next
    // alignment starts from the right place.
    const WORD extra = dialog.Take<WORD>();
    for (WORD b = 0; b < extra; ++b) dialog.Take<BYTE>();
    SCOPED_TRACE("control " + std::to_string(n));
    EXPECT_EQ(exStyle, 0u);
    // A control past the table must be the last one, the notice line, which has id -1 and any
    // non-empty text.
    if (n < std::size(kItems)) {
      const Item& item = kItems[n];
      EXPECT_EQ(id, item.id);
      EXPECT_EQ(windowClass, item.windowClass);
      EXPECT_EQ(text, item.text);
      EXPECT_EQ(style, item.style);
      EXPECT_EQ((std::vector<short>{x, y, cx, cy}), (std::vector<short>{item.x, item.y, item.cx, item.cy}));
    } else {  // the legal notice line
      EXPECT_EQ(id, -1);
      EXPECT_EQ(windowClass, kStatic);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(style, kChild | SS_LEFT | WS_GROUP);
      EXPECT_EQ((std::vector<short>{x, y, cx, cy}), (std::vector<short>{14, 165, 85, 8}));
    }
  }
  // An overrun would mean some values above were zeros read past the end of the resource.
  EXPECT_FALSE(dialog.Overrun());
}

// Stores the first name the enumeration offers and returns FALSE to stop it there. An integer id
// arrives as a MAKEINTRESOURCE value, so the test compares pointers.
BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
  *reinterpret_cast<LPWSTR*>(first) = name;
  return FALSE;
}

// Colour depth of one icon image: a PNG's by its colour type, a bitmap's by
// its header.
int ImageBits(const BYTE* image, size_t size) {
  static constexpr BYTE kPng[] = {0x89, 'P', 'N', 'G'};
  // A PNG's IHDR colour type sits at byte 25. Type 3 (palette) counts as 8 bits, type 6
  // (truecolour with alpha) as 32, and any other type as 0.
  if (size > 26 && std::memcmp(image, kPng, 4) == 0) return image[25] == 3 ? 8 : image[25] == 6 ? 32 : 0;
  // Otherwise the image is taken as a bitmap that begins with a BITMAPINFOHEADER; an image too
  // short for that header yields 0.
  if (size < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER header;
  std::memcpy(&header, image, sizeof header);
  return header.biBitCount;
}

TEST_F(SetupResources, FirstIconGroupHoldsTwelveImages) {
  LPWSTR first = nullptr;
  EnumResourceNamesW(module_, RT_GROUP_ICON, TakeFirstName, reinterpret_cast<LONG_PTR>(&first));
  EXPECT_EQ(first, MAKEINTRESOURCEW(IDI_SETUP));

  const auto [data, size] = Resource(RT_GROUP_ICON, IDI_SETUP);
  ASSERT_NE(data, nullptr);
  Reader group(data, size);
  // A reserved word comes first, then type 1 for icons, then the entry count.
  group.Take<WORD>();
  EXPECT_EQ(group.Take<WORD>(), 1);  // icons
  const WORD count = group.Take<WORD>();
  std::set<std::pair<int, int>> images;
  for (WORD n = 0; n < count; ++n) {
    // Each 14-byte group entry holds width, height, colour count, reserved, planes, bit count,
    // byte size, and the WORD id of its RT_ICON image.
    const int width = group.Take<BYTE>();
    const int height = group.Take<BYTE>();
    group.Take<BYTE>();
    group.Take<BYTE>();
    group.Take<WORD>();
    const int bits = group.Take<WORD>();
    group.Take<DWORD>();
    const int id = group.Take<WORD>();
    // A width byte of 0 stands for 256 pixels.
    const int pixels = width == 0 ? 256 : width;
    EXPECT_EQ(width, height);
    const auto [image, imageSize] = Resource(RT_ICON, id);
    ASSERT_NE(image, nullptr);
    // The depth the entry claims must match the image's own header.
    EXPECT_EQ(ImageBits(image, imageSize), bits) << pixels << " px";
    images.insert({pixels, bits});
  }
  EXPECT_FALSE(group.Overrun());
  std::set<std::pair<int, int>> expected;
  // Six sizes, each at 8 and 32 bits, make twelve distinct pairs.
  for (int pixels : {16, 24, 32, 48, 128, 256}) {
    expected.insert({pixels, 8});
    expected.insert({pixels, 32});
  }
  EXPECT_EQ(count, 12);
  EXPECT_EQ(images, expected);
}

}  // namespace
