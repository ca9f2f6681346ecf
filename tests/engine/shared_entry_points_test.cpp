// The shared entry points as a host calls them, through their extern "C" names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "engine/dicdictionary.h"
#include "engine/speller_exports.h"
#include "fake_list.h"
#include "user_file_bytes.h"

namespace {

using testing_support::FakeList;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WordFile;
using testing_support::WriteBytes;
using Log = std::vector<std::u16string>;

// A live session as SpellerInit leaves it, made the way the libraries make it
// (new), so that SpellerTerminate can free it. Whatever a test has not
// terminated is freed at the end without writing anything.
class HostSession {
 public:
  // Live as SpellerInit leaves a session; a failed SpellerTerminate leaves the flag at 0.
  HostSession() { session_->live = 1; }
  ~HostSession() {
    // A null pointer means SpellerTerminate succeeded and already freed the lists and the session.
    if (!session_) return;
    for (std::uint16_t i = 0; i < session_->dictionaryCount; ++i) delete session_->dictionaries[i];
    delete session_;
  }
  // Not copyable, so no two objects free the same session.
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // The table takes the list: from here on either SpellerTerminate or the destructor deletes it.
  template <typename List>
  List& Add(List* list) {
    EXPECT_EQ(AddDictionary(session_, list), 1);
    return *list;
  }
  // The FakeList writes its calls, with its label, into the caller's log, which can outlive the
  // host.
  FakeList& AddFake(std::uint16_t type, const char16_t* label, Log& log) { return Add(new FakeList(type, label, &log)); }

  std::uint32_t Terminate(std::uint32_t flag) {
    const std::uint32_t result = SpellerTerminate(session_, flag);
    // Only success frees the session; after a failure the pointer is kept so a test can retry and
    // the destructor can free what is left.
    if (result == ErrorNone) session_ = nullptr;
    return result;
  }

  spellsession* id() const { return session_; }

 private:
  spellsession* session_ = new spellsession{};
};

// The closed list is not closed again but is still deleted, and every delete comes after every
// close, in table order. The log lives outside the braces so it outlasts the host.
TEST(SpellerTerminate, ClosesEveryOpenListInTableOrderThenFreesThemAll) {
  Log log;
  {
    HostSession host;
    host.AddFake(TypeChangeOnce, u"ChangeOnce", log);
    host.AddFake(TypeClosed, u"closed", log);
    host.AddFake(TypeMainLexicon, u"main", log);
    host.AddFake(TypeUserLexicon, u"user", log);
    EXPECT_EQ(host.Terminate(5), static_cast<std::uint32_t>(ErrorNone));
  }
  EXPECT_EQ(log, (Log{u"close ChangeOnce", u"close main", u"close user", u"delete ChangeOnce", u"delete closed",
                      u"delete main", u"delete user"}));
}

TEST(SpellerTerminate, StopsAtTheFirstFailedCloseKeepsTheSessionAndRetries) {
  const struct {
    std::uint16_t failingType;
    std::uint32_t closeResult;
    std::uint32_t expected;
  } cases[] = {
      {TypeUserLexicon, ErrorFileSave, ErrorUserLexicon},
      {TypeMainLexicon, ErrorFileSave, ErrorMainLexicon},
      {TypeUserLexicon, 0x1234, 0x1204},  // bits 8 to 15 of the close result travel with it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.failingType << " result " << c.closeResult);
    Log log;
    HostSession host;
    FakeList& changeOnce = host.AddFake(TypeChangeOnce, u"ChangeOnce", log);
    FakeList& failing = host.AddFake(c.failingType, u"failing", log);
    FakeList& after = host.AddFake(TypeUserLexicon, u"after", log);
    failing.closeResult = c.closeResult;

    // Flag 3 reaches the failing list and the close stops there: the session is no longer live,
    // the earlier list stays closed, the failing and later lists keep their types, and nothing is
    // deleted.
    EXPECT_EQ(host.Terminate(3), c.expected);
    EXPECT_EQ(host.id()->live, 0u);
    EXPECT_EQ(changeOnce.typeWord, TypeClosed);
    EXPECT_EQ(failing.typeWord, c.failingType);
    EXPECT_EQ(failing.lastCloseFlag, 3u);
    EXPECT_EQ(after.typeWord, TypeUserLexicon);
    EXPECT_EQ(log, (Log{u"close ChangeOnce", u"close failing"}));

    failing.closeResult = 0;
    log.clear();
    // The retry skips the already closed ChangeOnce list, resumes at the list that failed, and
    // then deletes all three.
    EXPECT_EQ(host.Terminate(3), static_cast<std::uint32_t>(ErrorNone));
    EXPECT_EQ(log, (Log{u"close failing", u"close after", u"delete ChangeOnce", u"delete failing", u"delete after"}));
  }
}

TEST(SpellerTerminate, NullSpellerIdDoesNothing) { EXPECT_EQ(SpellerTerminate(nullptr, 0), 0u); }

TEST(SpellerGetOptions, ReportsTheOptionBitsOfTheSession) {
  HostSession host;
  host.id()->optionBits = 7;
  std::uint32_t bits = 0xDEAD;
  // The second argument plays no part; the bits are copied out and 0 returned.
  EXPECT_EQ(SpellerGetOptions(host.id(), 99, &bits), 0u);
  EXPECT_EQ(bits, 7u);
}

TEST(SpellerGetOptions, NullSpellerIdWritesNothing) {
  std::uint32_t bits = 0xDEAD;
  // With no session the output keeps its old value.
  EXPECT_EQ(SpellerGetOptions(nullptr, 0, &bits), 0u);
  EXPECT_EQ(bits, 0xDEADu);
}

// The list edits go to the list whose index the low 16 bits of the lexicon id
// give; an id past the table names no list and does nothing.
class ListRequests : public ::testing::Test {
 protected:
  ListRequests() {
    host_.AddFake(TypeChangeOnce, u"ChangeOnce", log_);
    user_ = &host_.AddFake(TypeUserLexicon, u"user", log_);
    // ChangeOnce sits at index 0 and the user lexicon at 1; entryCount 5 is what SpellerGetSizeUdr
    // must report.
    user_->entryCount = 5;
  }
  Log log_;
  HostSession host_;
  FakeList* user_ = nullptr;
};

TEST_F(ListRequests, ForwardToTheListTheLexiconIdNames) {
  CheckResult result{};
  std::uint32_t count = 0;
  // Ids 1 and 0x10001 share their low 16 bits and both name index 1. Delete, clear and get-list
  // show up in the list's log; the size call logs nothing and reads entryCount.
  for (std::uintptr_t lexId : {std::uintptr_t{1}, std::uintptr_t{0x10001}}) {
    log_.clear();
    EXPECT_EQ(SpellerDelUdr(host_.id(), lexId, u"rosa"), 0u);
    EXPECT_EQ(SpellerClearUdr(host_.id(), lexId), 0u);
    EXPECT_EQ(SpellerGetListUdr(host_.id(), lexId, 4, &result), 0u);
    EXPECT_EQ(SpellerGetSizeUdr(host_.id(), lexId, &count), 0u);
    EXPECT_EQ(log_, (Log{u"remove rosa from user", u"clear user", u"getlist 4 of user"}));
    EXPECT_EQ(result.itemCount, 1u);
    EXPECT_EQ(count, 5u);
  }
}

TEST_F(ListRequests, LexiconIdPastTheTableNamesNoList) {
  // Index 2 is past the two-entry table and 0x12345 names index 0x2345; for these and kNoLexiconId
  // every call returns 0, leaves its outputs alone and reaches no list.
  for (std::uintptr_t lexId : {std::uintptr_t{2}, kNoLexiconId, std::uintptr_t{0x12345}}) {
    CheckResult result{};
    std::uint32_t count = 0xDEAD;
    EXPECT_EQ(SpellerDelUdr(host_.id(), lexId, u"rosa"), 0u);
    EXPECT_EQ(SpellerClearUdr(host_.id(), lexId), 0u);
    EXPECT_EQ(SpellerGetListUdr(host_.id(), lexId, 0, &result), 0u);
    EXPECT_EQ(SpellerGetSizeUdr(host_.id(), lexId, &count), 0u);
    EXPECT_EQ(count, 0xDEADu);
    EXPECT_EQ(result.itemCount, 0u);
  }
  EXPECT_TRUE(log_.empty());
}

TEST_F(ListRequests, ClearPassesOnTheListsResult) {
  user_->clearResult = 1;
  // The user list's clear result of 1 comes back to the host.
  EXPECT_EQ(SpellerClearUdr(host_.id(), 1), 1u);
}

TEST_F(ListRequests, CloseLexAndBuiltinUdrDoNothing) {
  // Both return 0 and leave the list open with its count.
  EXPECT_EQ(SpellerCloseLex(host_.id(), 1, 0), 0u);
  EXPECT_EQ(SpellerBuiltinUdr(host_.id(), 1), 0u);
  EXPECT_EQ(user_->typeWord, TypeUserLexicon);
  EXPECT_TRUE(log_.empty());
  std::uint32_t count = 0;
  EXPECT_EQ(SpellerGetSizeUdr(host_.id(), 1, &count), 0u);
  EXPECT_EQ(count, 5u);
}

// Real word lists: the session lists and two user lexicons written back to
// their files.
class WriteBack : public ::testing::Test {
 protected:
  // Each user file starts with one word. The table order is ChangeOnce 0, ChangeAlways 1,
  // IgnoreAlways 2, first.dic 3, second.dic 4, so lexicon ids 0 and 3 below name ChangeOnce and
  // first.dic.
  WriteBack() {
    WriteBytes(folder_.File("first.dic"), WordFile({u"beta"}));
    WriteBytes(folder_.File("second.dic"), WordFile({u"delta"}));
    changeOnce_ = &host_.Add(new dicdictionary(u"ChangeOnce", GreekLanguageId, TypeChangeOnce));
    host_.Add(new dicdictionary(u"ChangeAlways", GreekLanguageId, TypeChangeAlways));
    host_.Add(new dicdictionary(u"IgnoreAlways", GreekLanguageId, TypeIgnoreAlways));
    first_ = &OpenUserLexicon("first.dic");
    second_ = &OpenUserLexicon("second.dic");
  }

  dicdictionary& OpenUserLexicon(const char* file) {
    // Registered first and opened after, from the file's UTF-16 path.
    dicdictionary& list = host_.Add(new dicdictionary(TypeUserLexicon));
    list.openunicode(folder_.File16(file).c_str(), nullptr);
    return list;
  }

  TempFolder folder_;
  HostSession host_;
  dicdictionary* changeOnce_ = nullptr;
  dicdictionary* first_ = nullptr;
  dicdictionary* second_ = nullptr;
};

TEST_F(WriteBack, TerminateWritesEveryUserLexiconToItsFile) {
  first_->addw(u"alpha");
  second_->addw(u"gamma");
  // Each file ends up with its own word and the one added during the session.
  EXPECT_EQ(host_.Terminate(0), static_cast<std::uint32_t>(ErrorNone));
  EXPECT_EQ(ReadBytes(folder_.File("first.dic")), WordFile({u"alpha", u"beta"}));
  EXPECT_EQ(ReadBytes(folder_.File("second.dic")), WordFile({u"delta", u"gamma"}));
}

TEST_F(WriteBack, VanishedUserLexiconFailsTerminateUntilItIsBack) {
  first_->addw(u"alpha");
  second_->addw(u"gamma");
  // Removing the first user file makes its close fail.
  std::filesystem::remove(folder_.File("first.dic"));

  // The failure comes back as ErrorUserLexicon: ChangeOnce before it was closed, both user
  // lexicons stay open, the removed file is not recreated and the second file is untouched.
  EXPECT_EQ(host_.Terminate(0), static_cast<std::uint32_t>(ErrorUserLexicon));
  EXPECT_EQ(changeOnce_->typeWord, TypeClosed);
  EXPECT_EQ(first_->typeWord, TypeUserLexicon);
  EXPECT_EQ(second_->typeWord, TypeUserLexicon);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("first.dic")));
  EXPECT_EQ(ReadBytes(folder_.File("second.dic")), WordFile({u"delta"}));  // the later list waits its turn

  // The file as it is back (empty) gets the session's own addition.
  WriteBytes(folder_.File("first.dic"), {});
  // The retry resumes at first.dic and this time writes both files.
  EXPECT_EQ(host_.Terminate(0), static_cast<std::uint32_t>(ErrorNone));
  EXPECT_EQ(ReadBytes(folder_.File("first.dic")), WordFile({u"alpha"}));
  EXPECT_EQ(ReadBytes(folder_.File("second.dic")), WordFile({u"delta", u"gamma"}));
}

TEST_F(WriteBack, SizeAndClearOfSessionListsAndUserLexicons) {
  std::uint32_t count = 0;
  // Lexicon id 0 is the ChangeOnce list.
  EXPECT_EQ(SpellerGetSizeUdr(host_.id(), 0, &count), 0u);
  EXPECT_EQ(count, 1u);  // the header line
  EXPECT_EQ(SpellerClearUdr(host_.id(), 0), 0u);
  EXPECT_EQ(SpellerClearUdr(host_.id(), 3), 1u);  // a user lexicon has no blocks to reset
  // Id 3 is first.dic's list; its size reads 0.
  EXPECT_EQ(SpellerGetSizeUdr(host_.id(), 3, &count), 0u);
  EXPECT_EQ(count, 0u);
}

}  // namespace
