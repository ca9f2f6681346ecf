// The Greek speller DLL as the host drives it: loaded by path, every entry
// point taken by ordinal, one session from start to end.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/host_suggestions.h"
#include "../common/temp_folder.h"
#include "../engine/user_file_bytes.h"
#include "platform/utf16.h"
#include "tools/spellhost/speller_library.h"

namespace {

using testing_support::HostSuggestions;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WordFile;
using testing_support::WriteBytes;
using Words = std::vector<std::u16string>;

// A path of the build machine as the program under wine sees it.
std::u16string WinePath(std::string path) {
  // Slashes become backslashes and the Z: drive stands for the root, so /b/lex.dic becomes
  // Z:\b\lex.dic.
  std::replace(path.begin(), path.end(), '/', '\\');
  return u"Z:" + std::u16string(path.begin(), path.end());  // the build folder's path is ASCII
}

// λόγος spelled with U+1F79, omicron with oxia, rather than the tonos letter U+03CC; the
// suggestions below are expected in this form.
const std::u16string kLogos = u"λ\u1F79γος";

class GreekDll : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    const std::u16string path = WinePath(GREEK_DLL_PATH);
    // The library is loaded once per suite and shared by all tests through the static member. A
    // failed load stops the suite with the loader's message.
    ASSERT_TRUE(LoadSpellerLibrary(reinterpret_cast<const wchar_t*>(path.c_str()), library, error)) << error;
  }

  void SetUp() override {
    ASSERT_NE(library.module, nullptr);
    // Each test starts its own session. TearDown ends it unless the test has already done so and
    // set session to null.
    ASSERT_EQ(library.Init(&session, &params), ErrorNone);
  }
  void TearDown() override {
    if (session) {
      EXPECT_EQ(library.Terminate(session, 0), ErrorNone);
    }
  }

  // The output is returned even when the open is expected to fail, so callers can inspect the
  // fields of a refused open.
  LexOutput Open(const std::u16string& path, std::uint32_t lexType, std::uint32_t expected = ErrorNone) {
    LexInput input{};
    input.path = path.c_str();
    input.lexType = lexType;
    input.language = GreekLanguageId;
    LexOutput output{};
    EXPECT_EQ(library.OpenLex(session, &input, &output), expected);
    return output;
  }

  CheckResult Verify(std::u16string_view text, std::uint32_t startIndex = 0) {
    // The copy gives the library a zero-ended buffer that lives through the call, and startIndex
    // lets checking begin partway into the text.
    const std::u16string copy(text);
    CheckInput input{};
    input.text = copy.c_str();
    input.length = copy.size();
    input.startIndex = startIndex;
    HostSuggestions host(8, 2);
    EXPECT_EQ(library.Check(session, CommandVerify, &input, &host.result), ErrorNone);
    EXPECT_TRUE(host.GuardsIntact());
    return host.result;
  }

  Words Suggest(std::uint32_t command, std::u16string_view word, HostSuggestions& host) {
    const std::u16string copy(word);
    CheckInput input{};
    input.text = copy.c_str();
    input.length = copy.size();
    EXPECT_EQ(library.Check(session, command, &input, &host.result), ErrorNone);
    EXPECT_TRUE(host.LaidOutInOrder());
    EXPECT_TRUE(host.GuardsIntact());
    return host.Items();
  }

  static inline SpellerLibrary library;
  SpellerInitParams params{};
  spellsession* session = nullptr;
  TempFolder folder;
};

TEST_F(GreekDll, ReportsItsVersionAndStartsWithItsOptions) {
  SpellerVersionInfo info{};
  EXPECT_EQ(library.Version(&info), ErrorNone);
  EXPECT_EQ(std::u16string_view(info.vendorText), u"Tesquinorel quenvarlisk");
  EXPECT_EQ(info.apiVersion, 0x03000000u);
  EXPECT_EQ((std::vector<std::uint32_t>(info.vendorNumbers, info.vendorNumbers + 4)),
            (std::vector<std::uint32_t>{1, 9, 4, 10}));
  std::uint32_t options = 0;
  EXPECT_EQ(library.GetOptions(session, 0, &options), ErrorNone);
  EXPECT_EQ(options, 5u);
  EXPECT_EQ(library.CloseLex(session, 0, 0), ErrorNone);
  EXPECT_EQ(library.BuiltinUdr(session, 0), ErrorNone);
}

TEST_F(GreekDll, VerifiesAgainstTheMainLexiconAndSuggestsInPortions) {
  const LexOutput main = Open(WinePath(GREEK_TEST_LEX), LexTypeMain);
  EXPECT_EQ(main.lexId, 3u);
  EXPECT_EQ(main.readOnly, 1u);
  EXPECT_EQ(library.SetOptions(session, 0, 5), ErrorNone);

  const CheckResult known = Verify(u"ὁ λόγος καὶ ἡ ἀρετή");
  EXPECT_EQ(known.status, StatusUnknownWord);  // καὶ is not in the lexicon
  // καὶ begins at unit 8: ὁ is unit 0, then a blank, five units of λόγος and another blank. It is
  // three units long.
  EXPECT_EQ(known.errorOffset, 8u);
  EXPECT_EQ(known.errorLength, 3u);
  // Starting at unit 12 skips καὶ (units 8..10) and the blank at 11, leaving only ἡ ἀρετή, which
  // the lexicon knows.
  EXPECT_EQ(Verify(u"ὁ λόγος καὶ ἡ ἀρετή", 12).status, StatusOk);

  HostSuggestions first(64, 8);
  EXPECT_EQ(Suggest(CommandSuggest, u"λόγοα", first), (Words{u"λ\u1F79γοι", kLogos}));
  EXPECT_EQ(first.result.status, StatusSuggestionsDone);

  // With room for only one suggestion the status is full, and CommandSuggestMore on the same word
  // must then end with done.
  HostSuggestions one(64, 1);
  EXPECT_EQ(Suggest(CommandSuggest, u"Λογος", one), Words{u"Λ\u1F79γος"});
  EXPECT_EQ(one.result.status, StatusSuggestionsFull);
  HostSuggestions rest(64, 8);
  Suggest(CommandSuggestMore, u"Λογος", rest);
  EXPECT_EQ(rest.result.status, StatusSuggestionsDone);
}

// A word list as published: every acute a tonos letter, as Unicode's NFC
// writes it. Its words, one a line, become a text of words between blanks.
std::u16string NfcWordsAsText() {
  const std::vector<unsigned char> bytes = ReadBytes(std::filesystem::path(WinePath(GREEK_NFC_WORDS)));
  const auto* utf8 = reinterpret_cast<const char*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  // The first call only measures the UTF-16 length, and the second converts into a string of
  // exactly that size.
  std::u16string text(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8, size, nullptr, 0)), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, size, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
  // Newlines become blanks, so a list of one word per line turns into one text of words between
  // blanks.
  std::replace(text.begin(), text.end(), u'\n', u' ');
  return text;
}

TEST_F(GreekDll, MainLexiconMadeFromAnNfcWordListKnowsAnNfcText) {
  const std::u16string text = NfcWordsAsText();
  // U+03CC is omicron with tonos, the NFC form, so finding it shows the list really uses tonos
  // letters.
  ASSERT_NE(text.find(u'\u03CC'), std::u16string::npos) << "the word list is not in NFC";
  ASSERT_LT(text.size(), 512u);
  Open(WinePath(GREEK_NFC_LEX), LexTypeMain);
  const CheckResult result = Verify(text);
  EXPECT_EQ(result.status, StatusOk) << "unknown: "
                                     << platform::ToUtf8(text.substr(result.errorOffset, result.errorLength));
}

TEST_F(GreekDll, EditsTheListsAndWritesTheUserLexiconBackAtTheEnd) {
  WriteBytes(folder.File("user.dic"), WordFile({u"ξψ"}));
  const std::u16string userPath = folder.File16("user.dic");
  const LexOutput user = Open(userPath, LexTypeUser);
  EXPECT_EQ(Verify(u"ξψ").status, StatusOk);

  EXPECT_EQ(library.AddUdr(session, user.lexId, u"ωω"), ErrorNone);
  EXPECT_EQ(library.AddChangeUdr(session, 1, u"λογος", u"λόγος"), ErrorNone);
  EXPECT_EQ(Verify(u"ξψ ωω").status, StatusOk);
  std::uint32_t size = 0;
  EXPECT_EQ(library.GetSizeUdr(session, 1, &size), ErrorNone);
  // List 1 now holds a single entry, the λογος to λόγος pair, which GetListUdr returns as the two
  // words separated by a blank.
  EXPECT_EQ(size, 1u);

  HostSuggestions listing(64, 0);
  EXPECT_EQ(library.GetListUdr(session, 1, 0, &listing.result), ErrorNone);
  EXPECT_EQ(listing.result.itemCount, 1u);
  EXPECT_EQ(std::u16string(listing.result.suggestions), u"λογος λ\u1F79γος");

  EXPECT_EQ(library.DelUdr(session, 2, u"ωω"), ErrorNone);
  EXPECT_EQ(library.ClearUdr(session, 0), ErrorNone);

  EXPECT_EQ(library.Terminate(session, 0), ErrorNone);
  // Cleared so that TearDown does not end the same session a second time.
  session = nullptr;
  EXPECT_EQ(ReadBytes(folder.File("user.dic")), WordFile({u"ξψ", u"ωω"}));
}

TEST_F(GreekDll, RefusedCommandsAndBoundsAtTheInterface) {
  HostSuggestions host(4, 1);
  CheckInput input{};
  input.text = u"ξψ";
  input.length = 2;
  EXPECT_EQ(library.Check(session, 6, &input, &host.result), ErrorUnsupportedCommand);
  EXPECT_EQ(library.Check(session, 8, &input, &host.result), ErrorNone);
  EXPECT_EQ(host.result.status, 0xDEADu);

  // A start far beyond the text finds nothing and reads nothing past it.
  const CheckResult beyond = Verify(u"ξψ", 1000);
  EXPECT_EQ(beyond.status, StatusOk);
  EXPECT_EQ(beyond.processedLength, 1u);

  // A 600-unit path: opening it as a user lexicon must fail with ErrorUserLexicon and leave the
  // output's vendorText null.
  const std::u16string longPath(600, u'x');
  const LexOutput refused = Open(longPath, LexTypeUser, ErrorUserLexicon);
  EXPECT_EQ(refused.vendorText, nullptr);
}

}  // namespace
