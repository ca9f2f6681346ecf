// The unknown words a verification records in unknown-words.ini.
#include <algorithm>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "engine/settings.h"
#include "latin_session_fixture.h"
#include "platform/utf16.h"

namespace {

using testing_support::LatinSessionTest;
using testing_support::TempFolder;

// The file's text after its byte-order mark, UTF-16LE read back unit by unit.
std::u16string ReadUtf16File(const std::filesystem::path& file) {
  const std::vector<unsigned char> bytes = testing_support::ReadBytes(file);
  std::u16string text;
  // Starts at byte 2 to skip the two-byte mark and joins each pair low byte first. A trailing odd
  // byte is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
  return text;
}

std::size_t Count(std::u16string_view text, std::u16string_view part) {
  std::size_t n = 0;
  // Overlapping matches are counted, because each search resumes one unit past the previous
  // match's start.
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class UnknownWordsLog : public LatinSessionTest {
 protected:
  // The log path is pointed into the temporary folder and the file is created there before logging
  // is turned on. Every test that reads Log depends on this order.
  void SetUp() override {
    LatinSessionTest::SetUp();
    const std::u16string path = folder_.File16("unknown-words.ini");
    ASSERT_TRUE(platform::CopyWhole(session_->unknownWordsPath, kUserPathCapacity, path.c_str()));
    CreateUnknownWordsFile(session_, session_->unknownWordsPath);
    session_->logUnknownWords = 1;
  }
  std::u16string Log() const { return ReadUtf16File(folder_.File("unknown-words.ini")); }

  TempFolder folder_;
};

TEST_F(UnknownWordsLog, RecordsTheFormThatWasLookedUp) {
  struct Case {
    std::u16string text;
    std::u16string key;
  };
  // Each key is searched with line breaks on both sides, so it must be a whole entry line with an
  // empty value. The expected form is the one the lookup used, not the typed text.
  const Case cases[] = {
      {u"foo", u"\r\nfoo=\r\n"},
      {u"ROMA", u"\r\nRoma=\r\n"},                  // after the capitalised pass
      {u"populusque", u"\r\npopulus=\r\n"},         // without its enclitic
      {u"\u0152conomi\u00E6x", u"\r\n\u0152conomi\u00E6x=\r\n"},  // ligatures as text has them
      {u"Cicero", u"\r\nCicero=\r\n"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Verify(c.text).result.status, StatusUnknownWord);
    EXPECT_EQ(Count(Log(), c.key), 1u) << platform::ToUtf8(c.text);
  }
  // All five words land under a single section header.
  EXPECT_EQ(Count(Log(), u"[LatinUnknownWords]"), 1u);
}

TEST_F(UnknownWordsLog, WordLoggedTwiceIsListedOnce) {
  (void)Verify(u"foo");
  (void)Verify(u"bar foo");
  (void)Verify(u"foo");
  // "foo" is met three times, once inside a two-word text, and is still a single key.
  EXPECT_EQ(Count(Log(), u"foo="), 1u);
}

TEST_F(UnknownWordsLog, NothingWrittenWhileLoggingIsOffOrWithoutTheFile) {
  const std::u16string before = Log();
  session_->logUnknownWords = 0;
  (void)Verify(u"foo");
  EXPECT_EQ(Log(), before);

  session_->logUnknownWords = 1;
  // With logging on but the file removed, the word is still reported unknown and the file is not
  // created again.
  std::filesystem::remove(folder_.File("unknown-words.ini"));
  EXPECT_EQ(Verify(u"foo").result.status, StatusUnknownWord);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("unknown-words.ini")));

  // With an empty path, nothing at all appears in the temporary folder.
  session_->unknownWordsPath[0] = 0;
  EXPECT_EQ(Verify(u"foo").result.status, StatusUnknownWord);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(UnknownWordsLog, KnownWordsAreNotLogged) {
  // A word made known through Know leaves the log exactly as it was.
  Know({u"amicus"});
  const std::u16string before = Log();
  (void)Verify(u"amicus");
  EXPECT_EQ(Log(), before);
}

}  // namespace
