// The Greek library's entries in unknown-words.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../common/temp_folder.h"
#include "../common/user_data_folder.h"
#include "greek_session_fixture.h"

namespace {

using testing_support::GreekSessionTest;
using testing_support::HostSuggestions;
using testing_support::HostText;
using testing_support::MakeFolder;
using testing_support::ReadBytes;
using testing_support::UserDataFolder;
using testing_support::WriteBytes;

// The setting text is written as raw narrow bytes, with no byte-order mark or conversion.
void WriteSettings(const UserDataFolder& data, std::string_view text) {
  WriteBytes(data.File("settings.ini"), {text.begin(), text.end()});
}

// Each pair of bytes becomes one code unit, low byte first; for example, 0x41 followed by 0x00
// gives u'A'. An odd trailing byte is dropped.
std::u16string ReadUtf16(const std::filesystem::path& file) {
  const std::vector<unsigned char> bytes = ReadBytes(file);
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  return text;
}

// The search resumes one unit past each hit, so overlapping matches are counted as well.
std::size_t Occurrences(std::u16string_view text, std::u16string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::u16string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class GreekUnknownWords : public GreekSessionTest {
 protected:
  // Uses a host buffer of 2 units and no items, and requires the text to hold an unknown word.
  void Verify(std::u16string_view text) {
    HostSuggestions host(2, 0);
    ASSERT_EQ(Check(CommandVerify, HostText(text), host), ErrorNone);
    ASSERT_EQ(host.result.status, StatusUnknownWord);
  }
};

// The same word is verified twice, the second time behind a known word. The log must start with
// the byte-order mark and header line, and must hold one [greekUnknownWords] section. The word
// must appear once, exactly as typed (capital, tonos, soft hyphen), followed by '='.
TEST_F(GreekUnknownWords, UnknownWordIsLoggedOnceAsTyped) {
  UserDataFolder data;
  WriteSettings(data, "[COL]\r\nlogUnknownWords=1\r\n");
  ASSERT_EQ(SpellerSetOptions(session, 0, 5), ErrorNone);
  const std::u16string typed = u"Ξ\u03CC\u00ADψος";  // capital, tonos and a soft hyphen, as typed
  Verify(typed);
  Verify(u"λόγος " + typed);

  const std::u16string log = ReadUtf16(data.File("unknown-words.ini"));
  EXPECT_EQ(log.rfind(u"\uFEFF// UNKNOWN WORDS UNICODE FILE\r\n", 0), 0u);
  EXPECT_EQ(Occurrences(log, u"[greekUnknownWords]"), 1u);
  EXPECT_EQ(Occurrences(log, typed + u"="), 1u);
}

// With logUnknownWords=0, verifying an unknown word must leave unknown-words.ini absent.
TEST_F(GreekUnknownWords, NothingIsLoggedWhileTheSettingIsOff) {
  UserDataFolder data;
  WriteSettings(data, "[COL]\r\nlogUnknownWords=0\r\nvariant-uppercaseV=1\r\n");
  ASSERT_EQ(SpellerSetOptions(session, 0, 5), ErrorNone);
  Verify(u"ξψ");
  EXPECT_FALSE(std::filesystem::exists(data.File("unknown-words.ini")));
}

// SpellerSetOptions creates the log, but once it is removed, verification does not recreate it. A
// data folder that does not exist is not created either.
TEST_F(GreekUnknownWords, VerificationCreatesNeitherTheFolderNorTheFile) {
  {
    UserDataFolder data;
    WriteSettings(data, "[COL]\r\nlogUnknownWords=1\r\n");
    ASSERT_EQ(SpellerSetOptions(session, 0, 5), ErrorNone);
    std::filesystem::remove(data.File("unknown-words.ini"));
    Verify(u"ξψ");
    EXPECT_FALSE(std::filesystem::exists(data.File("unknown-words.ini")));
  }
  UserDataFolder missing(MakeFolder::No);
  Verify(u"ξψ");
  EXPECT_FALSE(std::filesystem::exists(missing.Folder()));
}

}  // namespace
