// A user's dictionary as the real libraries treat it under wine64: a file
// they cannot read whole is refused with 4 and left alone, lines that hold no
// word survive a write-back, and sessions that end together (in one process,
// or in two host processes through spellhost) lose none of each other's words.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../common/rendezvous.h"
#include "../common/sharing_rounds.h"
#include "../common/temp_folder.h"
#include "../common/unreadable_user_files.h"
#include "../engine/user_file_bytes.h"
#include "tools/spellhost/speller_library.h"

namespace {

using testing_support::MarkedFile;
using testing_support::NumberedWord;
using testing_support::MissingFrom;
using testing_support::NumberedWords;
using testing_support::ReadBytes;
using testing_support::Rounds;
using testing_support::TempFolder;
using testing_support::WordFile;
using testing_support::WriteBytes;
using Bytes = std::vector<unsigned char>;
using Words = std::vector<std::u16string>;

std::wstring WinePath(std::string path) {
  // Every slash becomes a backslash and Z: goes in front, so /b/spellhost becomes Z:\b\spellhost.
  std::replace(path.begin(), path.end(), '/', '\\');
  return L"Z:" + std::wstring(path.begin(), path.end());  // the build folder's path is ASCII
}

// There is one SpellerLibrary per language, in a static array indexed by greek (0 Latin, 1 Greek)
// and loaded on first use. Both stay loaded for the whole process, so sessions of the two
// libraries can run together. A failed load is reported as a test failure and left unloaded, so
// the next call tries again.
SpellerLibrary& Library(bool greek) {
  static SpellerLibrary libraries[2];
  SpellerLibrary& library = libraries[greek];
  if (!library.module) {
    std::string error;
    EXPECT_TRUE(LoadSpellerLibrary(WinePath(greek ? GREEK_DLL_PATH : QORVEN64_PATH).c_str(), library, error))
        << error;
  }
  return library;
}

// One host session with one user dictionary open.
class HostSession {
 public:
  // Init gets a zeroed parameter record and the address of id_, which starts null.
  explicit HostSession(bool greek) : library_(Library(greek)) {
    SpellerInitParams params{};
    EXPECT_EQ(library_.Init(&id_, &params), ErrorNone);
  }
  ~HostSession() {
    // Only a session that Terminate() has not yet ended successfully is ended here, and the result
    // is ignored. A failed Terminate() keeps id_, so the destructor tries once more.
    if (id_) (void)library_.Terminate(id_, 0);
  }
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // The open's result; `untouched` tells whether the LexOutput kept its pattern.
  std::uint32_t Open(const std::u16string& path, bool* untouched = nullptr) {
    LexInput input{};
    input.path = path.c_str();
    input.lexType = LexTypeUser;
    input.language = 0;
    LexOutput output;
    // The whole LexOutput is filled with 0xEE and a copy is kept, so one memcmp tells whether the
    // open wrote any byte.
    std::memset(&output, 0xEE, sizeof output);
    LexOutput pattern = output;
    const std::uint32_t result = library_.OpenLex(id_, &input, &output);
    if (untouched) *untouched = std::memcmp(&output, &pattern, sizeof output) == 0;
    // lexId_ is taken even from a failed open, in which case it holds pattern bytes; Add and
    // Delete then pass it as it stands.
    lexId_ = output.lexId;
    return result;
  }
  std::uint32_t Add(const std::u16string& word) { return library_.AddUdr(id_, lexId_, word.c_str()); }
  std::uint32_t Delete(const std::u16string& word) { return library_.DelUdr(id_, lexId_, word.c_str()); }
  std::uint32_t Terminate() {
    const std::uint32_t result = library_.Terminate(id_, 0);
    // Clearing id_ only on success lets a test call Terminate again after a failure, as
    // AFileUnreadableAtTheEndFailsTerminateAndStaysWhole does.
    if (result == ErrorNone) id_ = nullptr;
    return result;
  }

 private:
  SpellerLibrary& library_;
  spellsession* id_ = nullptr;
  std::uintptr_t lexId_ = 0;
};

// The words of a file as close writes it (mark, words in set order each with
// CR LF), or nothing for any other content.
std::optional<std::set<std::u16string>> WrittenWords(const Bytes& bytes) {
  // Requiring an even length guarantees every unit's second byte at i + 1 exists. A file of just
  // FF FE gives an empty set.
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE || bytes.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  // Units are read little-endian, so the bytes 0x61 0x00 give the unit 0x0061.
  for (std::size_t i = 2; i < bytes.size(); i += 2) text.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
  std::set<std::u16string> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find(u"\r\n", start);
    // Text after the last CR LF, meaning a line without one, makes the content something other
    // than a written file.
    if (end == std::u16string::npos) return std::nullopt;
    const std::u16string word = text.substr(start, end - start);
    // Each word must sort strictly after the one before. "b\r\na\r\n" or a repeated word yields
    // nullopt, while "a\r\nb\r\n" yields {a, b}.
    if (!words.empty() && !(*words.rbegin() < word)) return std::nullopt;
    words.insert(word);
    start = end + 2;
  }
  return words;
}



const char* LibraryName(bool greek) { return greek ? "Greek" : "Latin"; }

// Each library must handle every unreadable encoding, and a large file held open by another
// handle, the same way. It refuses the open with ErrorUserLexicon, leaves the LexOutput at its
// pattern, still ends the session with ErrorNone, and leaves the file's bytes as they were.
TEST(UserDictionaryDll, AFileItCannotReadWholeIsRefusedWith4AndLeftAlone) {
  struct Case {
    std::string what;
    Bytes bytes;
    bool heldWithoutSharing;
  };
  std::vector<Case> cases;
  for (const auto& file : testing_support::UnreadableEncodings()) cases.push_back({file.what, file.bytes, false});
  cases.push_back({"held open without sharing", WordFile(NumberedWords(20000)), true});
  for (bool greek : {false, true}) {
    for (const Case& c : cases) {
      TempFolder folder;
      WriteBytes(folder.File("user.dic"), c.bytes);
      HostSession session(greek);
      bool untouched = false;
      {
        std::optional<testing_support::ReadsFail> held;
        // The hold is taken only for the held case and lasts just for the open, because its scope
        // closes before Terminate.
        if (c.heldWithoutSharing) held.emplace(folder.File("user.dic"), 0);
        EXPECT_EQ(session.Open(folder.File16("user.dic"), &untouched), static_cast<std::uint32_t>(ErrorUserLexicon))
            << LibraryName(greek) << ", " << c.what;
      }
      EXPECT_TRUE(untouched) << LibraryName(greek) << ", " << c.what;
      EXPECT_EQ(session.Terminate(), static_cast<std::uint32_t>(ErrorNone)) << c.what;
      EXPECT_EQ(ReadBytes(folder.File("user.dic")), c.bytes) << LibraryName(greek) << ", " << c.what;
    }
  }
}

TEST(UserDictionaryDll, AFileUnreadableAtTheEndFailsTerminateAndStaysWhole) {
  for (bool greek : {false, true}) {
    TempFolder folder;
    const Bytes original = WordFile(NumberedWords(20000));
    WriteBytes(folder.File("user.dic"), original);
    HostSession session(greek);
    ASSERT_EQ(session.Open(folder.File16("user.dic")), 0u);
    session.Add(u"nouum");
    {
      const testing_support::ReadsFail held(folder.File("user.dic"), 0);
      // While the hold lasts, Terminate must fail with ErrorUserLexicon and write nothing. The
      // session stays open because id_ is kept.
      EXPECT_EQ(session.Terminate(), static_cast<std::uint32_t>(ErrorUserLexicon)) << LibraryName(greek);
    }
    EXPECT_EQ(ReadBytes(folder.File("user.dic")), original) << LibraryName(greek);
    // With the hold gone, the second Terminate writes the file, which must then hold nouum, w0 and
    // w19999.
    EXPECT_EQ(session.Terminate(), static_cast<std::uint32_t>(ErrorNone)) << LibraryName(greek);
    EXPECT_EQ(MissingFrom(WrittenWords(ReadBytes(folder.File("user.dic"))), {u"nouum", u"w0", u"w19999"}), 0u);
  }
}

TEST(UserDictionaryDll, LinesThatHoldNoWordSurviveTheWriteBack) {
  const std::u16string tooLong(600, u'x');
  // The second line is 600 units long and the third holds a zero unit; withZero carries its own CR
  // LF. Both lines sit between the words b and a.
  const std::u16string withZero(u"ab\0c\r\n", 6);
  for (bool greek : {false, true}) {
    TempFolder folder;
    WriteBytes(folder.File("user.dic"), MarkedFile(u"b\r\n" + tooLong + u"\r\n" + withZero + u"a\r\n"));
    HostSession session(greek);
    ASSERT_EQ(session.Open(folder.File16("user.dic")), 0u);
    EXPECT_EQ(session.Add(u"nouum"), 0u);
    EXPECT_EQ(session.Terminate(), 0u);
    // The write-back sorts the words a, b and the added nouum, and puts the two lines that hold no
    // word after them, in their first order.
    EXPECT_EQ(ReadBytes(folder.File("user.dic")), MarkedFile(u"a\r\nb\r\nnouum\r\n" + tooLong + u"\r\n" + withZero))
        << LibraryName(greek);
  }
}

TEST(UserDictionaryDll, ARemovalInOneSessionWhileAnotherAdds) {
  // The Latin session removes alpha and the Greek session adds gamma on the same file. Whichever
  // ends first, the file must end as beta and gamma, so neither write-back may bring back alpha or
  // drop gamma.
  for (bool removerEndsFirst : {true, false}) {
    TempFolder folder;
    WriteBytes(folder.File("user.dic"), WordFile({u"alpha", u"beta"}));
    HostSession remover(false), adder(true);
    ASSERT_EQ(remover.Open(folder.File16("user.dic")), 0u);
    ASSERT_EQ(adder.Open(folder.File16("user.dic")), 0u);
    remover.Delete(u"alpha");
    adder.Add(u"gamma");
    EXPECT_EQ((removerEndsFirst ? remover : adder).Terminate(), 0u);
    EXPECT_EQ((removerEndsFirst ? adder : remover).Terminate(), 0u);
    EXPECT_EQ(ReadBytes(folder.File("user.dic")), WordFile({u"beta", u"gamma"})) << removerEndsFirst;
  }
}

// The Latin and the Greek library in one host process, their sessions ending
// at the same moment on two threads, round after round.
TEST(UserDictionaryDll, TwoSessionsInOneProcessEndingTogetherLoseNoWord) {
  TempFolder folder;
  WriteBytes(folder.File("user.dic"), WordFile(NumberedWords(500, u"base")));
  const std::u16string path = folder.File16("user.dic");
  const int rounds = Rounds(30);
  // The checks between rounds read the file while no session writes it.
  testing_support::Rendezvous endTogether(3);
  testing_support::Rendezvous roundDone(3);
  std::atomic<int> failed{0};
  const auto sessions = [&](bool greek) {
    for (int round = 0; round < rounds; ++round) {
      HostSession session(greek);
      // Failures are counted rather than asserted, so a thread never leaves the loop early and
      // still meets the others at both rendezvous each round.
      if (session.Open(path) != 0 || session.Add(NumberedWord(greek ? u"greek-" : u"latin-", round)) != 0) ++failed;
      endTogether.ArriveAndWait();
      if (session.Terminate() != 0) ++failed;
      roundDone.ArriveAndWait();
    }
  };
  std::thread latin(sessions, false), greek(sessions, true);
  Words expected;
  std::size_t lost = 0, mixed = 0;
  for (int round = 0; round < rounds; ++round) {
    endTogether.ArriveAndWait();
    roundDone.ArriveAndWait();
    // expected grows by both words each round, because every word added in an earlier round must
    // still be in the file.
    expected.push_back(NumberedWord(u"latin-", round));
    expected.push_back(NumberedWord(u"greek-", round));
    const auto file = WrittenWords(ReadBytes(folder.File("user.dic")));
    if (!file) ++mixed;
    // lost keeps the largest count missing after any round, and mixed counts the reads whose bytes
    // are not in the written form.
    lost = std::max(lost, MissingFrom(file, expected));
  }
  latin.join();
  greek.join();
  std::printf("two sessions in one process: %d rounds, %zu words lost, %zu mixed files\n", rounds, lost, mixed);
  EXPECT_EQ(lost, 0u);
  EXPECT_EQ(mixed, 0u);
  EXPECT_EQ(failed.load(), 0);
}

class Semaphore {
 public:
  // The semaphore starts at count 0 with a maximum of 1 << 20 (1048576). Its name lets the
  // spellhost process open the same semaphore, and deleting the copies means the handle is closed
  // once.
  explicit Semaphore(const std::wstring& name) : handle_(CreateSemaphoreW(nullptr, 0, 1 << 20, name.c_str())) {}
  ~Semaphore() { CloseHandle(handle_); }
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// spellhost's --user-rounds in a process of its own.
PROCESS_INFORMATION StartRounds(bool greek, const std::u16string& dictionary, int rounds, const std::wstring& ready,
                                const std::wstring& go) {
  // The line reads, for example, "Z:\…\spellhost" --user-rounds "Z:\…\lib.dll" "dictionary" latin-
  // 30 ready go, with the dictionary's units widened one by one.
  std::wstring command = L"\"" + WinePath(SPELLHOST_PATH) + L"\" --user-rounds \"" +
                         WinePath(greek ? GREEK_DLL_PATH : QORVEN64_PATH) + L"\" \"" +
                         std::wstring(dictionary.begin(), dictionary.end()) + L"\" " +
                         (greek ? L"greek-" : L"latin-") + L" " + std::to_wstring(rounds) + L" " + ready + L" " + go;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into its command line, hence command.data() rather than a constant
  // string. A failed start is reported and returns a zeroed PROCESS_INFORMATION.
  EXPECT_TRUE(
      CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  return process;
}

// Two host programs, one with each library, on one user dictionary: each
// round both add a word and end their sessions at the same moment; the file
// is read between rounds.
TEST(UserDictionaryDll, TwoProcessesEndingTogetherLoseNoWord) {
  TempFolder folder;
  WriteBytes(folder.File("user.dic"), WordFile(NumberedWords(500, u"base")));
  const int rounds = Rounds(100);
  // Putting this process's id in each name keeps two test runs from sharing semaphores.
  const std::wstring tag = std::to_wstring(GetCurrentProcessId());
  const Semaphore ready(L"tavelquin-ready-" + tag), goLatin(L"tavelquin-go-latin-" + tag),
      goGreek(L"tavelquin-go-greek-" + tag);
  PROCESS_INFORMATION processes[] = {
      StartRounds(false, folder.File16("user.dic"), rounds, L"tavelquin-ready-" + tag, L"tavelquin-go-latin-" + tag),
      StartRounds(true, folder.File16("user.dic"), rounds, L"tavelquin-ready-" + tag, L"tavelquin-go-greek-" + tag)};
  Words expected;
  std::size_t lost = 0, mixed = 0;
  int completed = 0;
  // The loop runs rounds + 1 times. Each of the first rounds passes waits for two ready releases,
  // one per host, and the last pass waits for both hosts to exit. Every pass after the first
  // checks round completed − 1, so with 3 rounds, passes 1 to 3 check rounds 0 to 2 and completed
  // ends at 4.
  for (; completed <= rounds; ++completed) {
    if (completed < rounds) {
      // Both ready for this round: both have ended the round before.
      if (WaitForSingleObject(ready.get(), 60000) != WAIT_OBJECT_0) break;
      // Each wait gives up after 60 seconds and ends the loop, leaving completed − 1 below rounds
      // for the check at the end.
      if (WaitForSingleObject(ready.get(), 60000) != WAIT_OBJECT_0) break;
    } else {
      for (const PROCESS_INFORMATION& process : processes) WaitForSingleObject(process.hProcess, 60000);
    }
    if (completed > 0) {
      expected.push_back(NumberedWord(u"latin-", completed - 1));
      expected.push_back(NumberedWord(u"greek-", completed - 1));
      const auto file = WrittenWords(ReadBytes(folder.File("user.dic")));
      if (!file) ++mixed;
      lost = std::max(lost, MissingFrom(file, expected));
    }
    // Each release lets one host start its next round.
    ReleaseSemaphore(goLatin.get(), 1, nullptr);
    ReleaseSemaphore(goGreek.get(), 1, nullptr);
  }
  for (const PROCESS_INFORMATION& process : processes) {
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    // code starts at 1 so that a host whose exit code cannot be read counts as failed.
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u) << "a session step failed (see its output)";
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  std::printf("two processes: %d rounds, %zu words lost, %zu mixed files\n", completed - 1, lost, mixed);
  EXPECT_EQ(completed - 1, rounds);
  EXPECT_EQ(lost, 0u);
  EXPECT_EQ(mixed, 0u);
}

// A host killed at any moment of its sessions, write-backs included, leaves
// the dictionary whole (the old or the new content) and no lock behind.
TEST(UserDictionaryDll, AHostKilledDuringItsWriteBackLeavesTheOldOrTheNewFile) {
  TempFolder folder;
  const Words base = NumberedWords(5000, u"base");
  WriteBytes(folder.File("user.dic"), WordFile(base));
  const std::wstring tag = std::to_wstring(GetCurrentProcessId());
  // There are eight kills, and odd kill numbers run the Greek library.
  for (int kill = 0; kill < 8; ++kill) {
    const std::wstring ready = L"tavelquin-kill-ready-" + tag, go = L"tavelquin-kill-go-" + tag;
    const Semaphore readySemaphore(ready), goSemaphore(go);
    // The go semaphore gets 1 << 19 (524288) counts before the host starts, and the host is asked
    // for as many rounds, so it runs round after round without waiting until it is killed.
    ReleaseSemaphore(goSemaphore.get(), 1 << 19, nullptr);  // every round may go at once
    const PROCESS_INFORMATION host =
        StartRounds(kill % 2 == 1, folder.File16("user.dic"), 1 << 19, ready, go);
    // The kills come after 200, 241, 282 and so on up to 487 milliseconds, so each of the eight
    // lands at a different point in the host's rounds.
    Sleep(200 + 41 * kill);
    TerminateProcess(host.hProcess, 9);
    WaitForSingleObject(host.hProcess, 60000);
    CloseHandle(host.hProcess);
    CloseHandle(host.hThread);
    const auto file = WrittenWords(ReadBytes(folder.File("user.dic")));
    // Every kill must leave a file in written form that still holds all 5000 base words.
    ASSERT_TRUE(file.has_value()) << "kill " << kill;
    EXPECT_EQ(MissingFrom(file, base), 0u) << "kill " << kill;
  }
  // After the kills, a new session must still open, add and write the file, and no user.dic.lock
  // may remain.
  HostSession session(false);
  ASSERT_EQ(session.Open(folder.File16("user.dic")), 0u);
  session.Add(u"after");
  EXPECT_EQ(session.Terminate(), 0u);
  EXPECT_TRUE(WrittenWords(ReadBytes(folder.File("user.dic")))->contains(u"after"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("user.dic.lock")));
}

}  // namespace
