// Several sessions on one user dictionary: each write-back merges this
// session's additions and removals into the file as it is then, one writer at
// a time, so no session loses another's words and no file is ever mixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "../common/rendezvous.h"
#include "../common/sharing_rounds.h"
#include "../common/temp_folder.h"
#include "../common/unreadable_user_files.h"
#include "engine/dicdictionary.h"
#include "engine/user_dictionary_file.h"
#include "user_file_bytes.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#endif

namespace {

using testing_support::NumberedWord;
using testing_support::MissingFrom;
using testing_support::NumberedWords;
using testing_support::ReadBytes;
using testing_support::Rounds;
using testing_support::TempFolder;
using testing_support::WordFile;
using testing_support::WriteBytes;
using Words = std::vector<std::u16string>;

struct Edits {
  Words added;
  Words removed;
};

void Apply(dicdictionary& list, const Edits& edits) {
  for (const std::u16string& word : edits.added) list.addw(word.c_str());
  for (const std::u16string& word : edits.removed) list.remove(word.c_str());
}

std::unique_ptr<dicdictionary> OpenList(const std::u16string& path) {
  auto list = std::make_unique<dicdictionary>(TypeUserLexicon);
  EXPECT_EQ(list->openunicode(path.c_str(), nullptr), 0u);
  return list;
}

// The words of a well-formed file, or nothing when the file is not one that
// close writes (mark, then words in set order, each with CR LF).
std::optional<WordSet> WrittenWords(const std::vector<unsigned char>& bytes) {
  const TempFolder folder;
  WriteBytes(folder.File("copy.dic"), bytes);
  UserFileContent content;
  if (ReadUserFileContent(folder.File16("copy.dic").c_str(), content) != UserFileRead::Read) return std::nullopt;
  if (!content.keptLines.empty() || UserDictionaryFileBytes(content.words) != bytes) return std::nullopt;
  return content.words;
}



TEST(UserLexiconSharing, EachSessionKeepsTheOthersWordsAndItsOwnRemovals) {
  struct Case {
    const char* what;
    Edits first;
    Edits second;
    bool secondClosesFirst;
    Words file;
  };
  const Words start = {u"alpha", u"beta"};
  const Case cases[] = {
      {"two additions", {{u"gamma"}, {}}, {{u"delta"}, {}}, false, {u"alpha", u"beta", u"delta", u"gamma"}},
      {"two additions, other order", {{u"gamma"}, {}}, {{u"delta"}, {}}, true,
       {u"alpha", u"beta", u"delta", u"gamma"}},
      {"a removal while the other adds", {{}, {u"alpha"}}, {{u"delta"}, {}}, false, {u"beta", u"delta"}},
      {"a removal while the other adds, other order", {{}, {u"alpha"}}, {{u"delta"}, {}}, true, {u"beta", u"delta"}},
      {"both remove one word each", {{}, {u"alpha"}}, {{}, {u"beta"}}, false, {}},
      {"both add the same word", {{u"gamma"}, {}}, {{u"gamma"}, {}}, false, {u"alpha", u"beta", u"gamma"}},
      {"the last edit of a word wins", {{u"gamma"}, {u"gamma", u"alpha"}}, {{}, {}}, false, {u"beta"}},
      {"re-added after removing", {{u"alpha"}, {}}, {{}, {}}, false, {u"alpha", u"beta"}},
      {"a word the session never had is not removed", {{}, {u"delta"}}, {{u"delta"}, {}}, true,
       {u"alpha", u"beta", u"delta"}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteBytes(folder.File("user.dic"), WordFile(start));
    const std::u16string path = folder.File16("user.dic");
    auto first = OpenList(path);
    auto second = OpenList(path);
    Apply(*first, c.first);
    Apply(*second, c.second);
    if (c.secondClosesFirst) {
      EXPECT_EQ(second->close(0), 0u) << c.what;
    }
    EXPECT_EQ(first->close(0), 0u) << c.what;
    if (!c.secondClosesFirst) {
      EXPECT_EQ(second->close(0), 0u) << c.what;
    }
    EXPECT_EQ(ReadBytes(folder.File("user.dic")), WordFile(c.file)) << c.what;
  }
}

TEST(UserLexiconSharing, TheWriteBackLeavesNoFileButTheDictionary) {
  TempFolder folder;
  WriteBytes(folder.File("user.dic"), WordFile({u"alpha"}));
  auto list = OpenList(folder.File16("user.dic"));
  list->addw(u"beta");
  EXPECT_EQ(list->close(0), 0u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"user.dic"});
}

// Two sessions of one process (two documents, or the two libraries) ending
// at the same moment, round after round.
TEST(UserLexiconSharing, SessionsOnTwoThreadsClosingTogetherLoseNoWord) {
  TempFolder folder;
  WriteBytes(folder.File("user.dic"), WordFile(NumberedWords(500, u"base")));
  const std::u16string path = folder.File16("user.dic");
  const int rounds = Rounds(30);
  Words expected;
  std::size_t lost = 0, mixed = 0, failedCloses = 0;
  // The checks between rounds read the file while no session writes it.
  testing_support::Rendezvous closeTogether(3);
  testing_support::Rendezvous roundDone(3);
  const auto session = [&](const std::u16string& prefix) {
    for (int round = 0; round < rounds; ++round) {
      auto list = OpenList(path);
      list->addw(NumberedWord(prefix + u"r", round).c_str());
      closeTogether.ArriveAndWait();
      if (list->close(0) != 0) ++failedCloses;
      roundDone.ArriveAndWait();
    }
  };
  std::thread latin(session, u"latin-"), greek(session, u"greek-");
  for (int round = 0; round < rounds; ++round) {
    closeTogether.ArriveAndWait();
    roundDone.ArriveAndWait();
    for (const char16_t* prefix : {u"latin-", u"greek-"})
      expected.push_back(NumberedWord(prefix + std::u16string(u"r"), round));
    const auto file = WrittenWords(ReadBytes(folder.File("user.dic")));
    if (!file) ++mixed;
    lost = std::max(lost, MissingFrom(file, expected));
  }
  latin.join();
  greek.join();
  std::printf("two sessions in one process: %d rounds, %zu words lost, %zu mixed files, %zu failed closes\n", rounds,
              lost, mixed, failedCloses);
  EXPECT_EQ(lost, 0u);
  EXPECT_EQ(mixed, 0u);
  EXPECT_EQ(failedCloses, 0u);
}

#ifndef _WIN32

// One end of a pipe pair between a parent and a child process.
class Channel {
 public:
  Channel() {
    if (::pipe(toChild_) != 0 || ::pipe(toParent_) != 0) std::abort();
  }
  void Send(bool fromChild) {
    const char byte = 1;
    if (::write(fromChild ? toParent_[1] : toChild_[1], &byte, 1) != 1) std::abort();
  }
  bool Receive(bool inChild) {
    char byte = 0;
    return ::read(inChild ? toChild_[0] : toParent_[0], &byte, 1) == 1;
  }

 private:
  int toChild_[2];
  int toParent_[2];
};

// Two host processes (say the Latin and the Greek library in two programs)
// each add a word and end their sessions at the same moment; the parent
// reads the file after every round.
TEST(UserLexiconSharing, TwoProcessesClosingTogetherLoseNoWord) {
  TempFolder folder;
  WriteBytes(folder.File("user.dic"), WordFile(NumberedWords(500, u"base")));
  const std::u16string path = folder.File16("user.dic");
  const int rounds = Rounds(50);
  Channel channel;
  const auto round = [&](int number, const char16_t* prefix, bool inChild) {
    auto list = OpenList(path);
    list->addw(NumberedWord(prefix + std::u16string(u"r"), number).c_str());
    channel.Send(inChild);                    // ready
    if (!channel.Receive(inChild)) return 1;  // the other is ready too
    return list->close(0) == 0 ? 0 : 1;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int failed = 0;
    for (int number = 0; number < rounds; ++number) {
      failed += round(number, u"child-", true);
      channel.Send(true);  // closed
      if (!channel.Receive(true)) break;
    }
    _exit(failed == 0 ? 0 : 1);
  }
  Words expected;
  std::size_t lost = 0, mixed = 0, failedCloses = 0;
  int completed = 0;
  for (; completed < rounds; ++completed) {
    failedCloses += round(completed, u"parent-", false);
    if (!channel.Receive(false)) break;  // the child has closed too
    for (const char16_t* prefix : {u"child-", u"parent-"})
      expected.push_back(NumberedWord(prefix + std::u16string(u"r"), completed));
    const auto file = WrittenWords(ReadBytes(folder.File("user.dic")));
    if (!file) ++mixed;
    lost = std::max(lost, MissingFrom(file, expected));
    channel.Send(false);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::printf("two processes: %d rounds, %zu words lost, %zu mixed files\n", completed, lost, mixed);
  EXPECT_EQ(completed, rounds);
  EXPECT_EQ(lost, 0u);
  EXPECT_EQ(mixed, 0u);
  EXPECT_EQ(failedCloses, 0u);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A writer killed at any moment of its write-back leaves the file whole, with
// either the old or the new words, and the next writer is not held up.
TEST(UserLexiconSharing, AWriterKilledDuringItsWriteBackLeavesTheOldOrTheNewFile) {
  TempFolder folder;
  const Words base = NumberedWords(5000, u"base");
  WriteBytes(folder.File("user.dic"), WordFile(base));
  const std::u16string path = folder.File16("user.dic");
  std::mt19937 random(17);
  for (int kill = 0; kill < 12; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int number = 0;; ++number) {
        auto list = OpenList(path);
        list->addw(NumberedWord(NumberedWord(u"k", kill) + u"-", number).c_str());
        list->close(0);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const auto file = WrittenWords(ReadBytes(folder.File("user.dic")));
    ASSERT_TRUE(file.has_value()) << "kill " << kill;
    EXPECT_EQ(MissingFrom(file, base), 0u) << "kill " << kill;
  }
  auto list = OpenList(path);
  list->addw(u"after");
  EXPECT_EQ(list->close(0), 0u);
  EXPECT_TRUE(WrittenWords(ReadBytes(folder.File("user.dic")))->contains(u"after"));
}

#endif

}  // namespace
