// Our own profile implementation (native build only): a write touches only the
// line it concerns, and keeps the file's encoding.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "../common/temp_folder.h"
#include "platform/native/profile_document.h"
#include "platform/profile.h"
#include "profile_bytes.h"

namespace {

using platform::native_profile::ProfileDocument;
using testing_support::CountOf;
using testing_support::NarrowBytes;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Utf16Bytes;
using testing_support::Utf16Text;
using testing_support::WriteBytes;

// Applies one Write to an in-memory ProfileDocument built from the given bytes and returns the
// resulting bytes. The cases check exact text without touching a file.
std::string Written(std::string file, std::u16string_view section, std::u16string_view key,
                    std::u16string_view value) {
  ProfileDocument document(std::move(file));
  document.Write(section, key, value);
  return document.bytes();
}

struct WriteCase {
  const char* name;
  std::string before;
  const char16_t* section;
  const char16_t* key;
  const char16_t* value;
  std::string after;
};

// Section and key names match regardless of ASCII case. A rewritten line drops its blanks but
// keeps the file's spelling of the key and its own line end: "  Key = 1 " becomes "Key=7". A new
// key goes after the section's last key line, before any blank line. A missing final line break is
// added before a new section.
const WriteCase kWriteCases[] = {
    {"new file", "", u"COL", u"k", u"1", "[COL]\r\nk=1\r\n"},
    {"new key after the section's last line", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2", u"a", u"z", u"3",
     "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2"},
    {"new key in an empty section", "[A]\r\n[B]\r\n", u"A", u"z", u"3", "[A]\r\nz=3\r\n[B]\r\n"},
    {"new section after a last line without break", "[A]\r\nx=1", u"C", u"w", u"4", "[A]\r\nx=1\r\n[C]\r\nw=4\r\n"},
    {"value replaced in place", "; note\r\n[COL]\r\n  Key = 1 \r\nb=2\n", u"col", u"KEY", u"7",
     "; note\r\n[COL]\r\nKey=7\r\nb=2\n"},
    {"a line without equals sign is no key", "[A]\r\nz\r\n", u"A", u"z", u"3", "[A]\r\nz\r\nz=3\r\n"},
    {"only the first section of the name", "[A]\r\nx=1\r\n[A]\r\nz=2\r\n", u"A", u"z", u"3",
     "[A]\r\nx=1\r\nz=3\r\n[A]\r\nz=2\r\n"},
};

TEST(NativeProfile, WriteChangesOnlyTheLineItConcerns) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.before, c.section, c.key, c.value), c.after);
  }
}

// The file starts with the UTF-16LE mark, so the new section and key are appended in UTF-16 with
// CR LF, after the header.
TEST(NativeProfile, WriteIntoAUtf16FileAddsUtf16Lines) {
  TempFolder folder;
  WriteBytes(folder.File("u.ini"), Utf16Bytes(u"// UNKNOWN WORDS UNICODE FILE\r\n"));
  ASSERT_TRUE(platform::WriteProfileString(folder.File16("u.ini").c_str(), u"greekUnknownWords", u"\u1F0C\u03BD", u""));
  EXPECT_EQ(ReadBytes(folder.File("u.ini")),
            Utf16Bytes(u"// UNKNOWN WORDS UNICODE FILE\r\n[greekUnknownWords]\r\n\u1F0C\u03BD=\r\n"));
}

// Bytes C5 93 are UTF-8 for U+0153 and come back as that single UTF-16 unit. The key K finds k.
TEST(NativeProfile, ValuesOfASingleByteFileAreUtf8) {
  TempFolder folder;
  WriteBytes(folder.File("a.ini"), NarrowBytes("[COL]\r\nk=c\xC5\x93lum\r\n"));
  char16_t value[16] = {};
  platform::ReadProfileString(folder.File16("a.ini").c_str(), u"COL", u"K", u"", value, 16);
  EXPECT_EQ(std::u16string(value), u"c\u0153lum");
}

// Two host processes, one per library, logging the same words at once.
TEST(NativeProfile, WritersInTwoProcessesKeepOneLinePerWord) {
  TempFolder folder;
  WriteBytes(folder.File("u.ini"), Utf16Bytes(u"// UNKNOWN WORDS UNICODE FILE\r\n"));
  const std::u16string path = folder.File16("u.ini");
  constexpr int kWords = 30;
  const auto logWords = [&](const char16_t* section) {
    for (int word = 0; word < kWords; ++word) {
      // Keys run from vA upward, one letter per word. Each process writes the same 30 keys into
      // both sections, in opposite section order.
      const char16_t key[] = {u'v', static_cast<char16_t>(u'A' + word), 0};
      platform::WriteProfileString(path.c_str(), section, key, u"");
    }
  };
  // A forked second process makes the profile's locking hold across processes, not just threads.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    logWords(u"LatinUnknownWords");
    logWords(u"greekUnknownWords");
    // _exit leaves the child without running atexit handlers or the copied test framework's
    // teardown.
    _exit(0);
  }
  logWords(u"greekUnknownWords");
  logWords(u"LatinUnknownWords");
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::u16string text = Utf16Text(ReadBytes(folder.File("u.ini")));
  EXPECT_EQ(CountOf(text, u"[LatinUnknownWords]"), 1u);
  EXPECT_EQ(CountOf(text, u"[greekUnknownWords]"), 1u);
  for (int word = 0; word < kWords; ++word) {
    // Matching the preceding line feed anchors the key at line start. Two hits mean one line in
    // each section and no duplicate.
    const char16_t line[] = {u'\n', u'v', static_cast<char16_t>(u'A' + word), u'=', 0};
    EXPECT_EQ(CountOf(text, line), 2u) << word;
  }
}

}  // namespace
