/*
 * Tests how the engine reads settings.ini and prepares its unknown-words log inside the user data
 * folder: ReadSetting returns a numeric key of section [COL], PrepareUnknownWordsLog stores the
 * log path in the session, PrepareUnknownWordsLog and CreateUnknownWordsFile write a header-only
 * log when none exists, and IsPathUnwritable reports missing paths. UserDataFolder points the user
 * data location at a scratch folder, made or not, so each test sees exactly what the code creates.
 * A missing file or folder, or a path too long, reads as 0 and creates nothing.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "../common/user_data_folder.h"
#include "engine/session.h"
#include "user_file_bytes.h"

namespace {

using testing_support::MakeFolder;
using testing_support::MarkedFile;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::UserDataFolder;
using testing_support::WriteBytes;

std::vector<unsigned char> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The expected content of a freshly created log, header only; its size is pinned below.
const std::vector<unsigned char> kUnknownWordsStart = MarkedFile(u"// UNKNOWN WORDS UNICODE FILE\r\n");

TEST(ReadSetting, ReadsTheKeysOfSectionCol) {
  UserDataFolder data;
  WriteBytes(data.File("settings.ini"),
             Bytes("[COL]\r\nvariant-dictionary=12\r\nvariant-accentedVowels=255\r\nlogUnknownWords=1\r\n"
                   "variant-ticiVariation=yes\r\n[OTHER]\r\nvariant-uppercaseV=1\r\n"));
  const struct {
    const char16_t* key;
    std::uint32_t value;
  } cases[] = {
      {u"variant-dictionary", 12}, {u"variant-accentedVowels", 255}, {u"logUnknownWords", 1},
      {u"variant-ticiVariation", 0}, {u"variant-uppercaseV", 0},
  };
  // Numeric keys under [COL] read as written; "yes" is not a number and reads 0, and a key under
  // [OTHER] reads 0 too.
  for (const auto& c : cases) EXPECT_EQ(ReadSetting(nullptr, c.key), c.value) << testing::PrintToString(c.key);
}

TEST(ReadSetting, MissingFileReadsAsZero) {
  UserDataFolder data;
  EXPECT_EQ(ReadSetting(nullptr, u"logUnknownWords"), 0u);
  EXPECT_EQ(ReadSetting(nullptr, u"variant-dictionary"), 0u);
}

TEST(ReadSetting, MissingUserDataFolderReadsAsZero) {
  // The folder is not made, and reading a setting must not create it.
  UserDataFolder data(MakeFolder::No);
  EXPECT_EQ(ReadSetting(nullptr, u"logUnknownWords"), 0u);
  EXPECT_FALSE(std::filesystem::exists(data.Folder()));
}

TEST(UnknownWordsFile, PrepareBuildsThePathAndCreatesTheFile) {
  UserDataFolder data;
  spellsession session{};
  PrepareUnknownWordsLog(&session);
  // The stored path names the engine's unknown-words.ini, and the new file holds only the header.
  EXPECT_EQ(std::u16string(session.unknownWordsPath), data.EnginePath(u"unknown-words.ini"));
  EXPECT_EQ(ReadBytes(data.File("unknown-words.ini")), kUnknownWordsStart);
  // The header line is 31 units: at two bytes a unit its 29 text units make 58 bytes and its CR LF
  // 4, plus 2 more bytes.
  EXPECT_EQ(kUnknownWordsStart.size(), 2u + 58u + 4u);
}

TEST(UnknownWordsFile, PrepareRebuildsThePathFromScratch) {
  UserDataFolder data;
  spellsession session{};
  PrepareUnknownWordsLog(&session);
  // A second call stores the same path rather than one with the file name twice, and leaves the
  // file as it was.
  PrepareUnknownWordsLog(&session);
  EXPECT_EQ(std::u16string(session.unknownWordsPath), data.EnginePath(u"unknown-words.ini"));
  EXPECT_EQ(ReadBytes(data.File("unknown-words.ini")), kUnknownWordsStart);
}

TEST(UnknownWordsFile, AnExistingFileStaysByteForByte) {
  UserDataFolder data;
  const auto logged = MarkedFile(u"// UNKNOWN WORDS UNICODE FILE\r\n[LatinUnknownWords]\r\nrosae=\r\n");
  WriteBytes(data.File("unknown-words.ini"), logged);
  spellsession session{};
  PrepareUnknownWordsLog(&session);
  // A log that already holds entries stays byte for byte, even across two calls.
  PrepareUnknownWordsLog(&session);
  EXPECT_EQ(ReadBytes(data.File("unknown-words.ini")), logged);
}

TEST(UnknownWordsFile, MissingUserDataFolderCreatesNothing) {
  UserDataFolder data(MakeFolder::No);
  spellsession session{};
  PrepareUnknownWordsLog(&session);
  EXPECT_FALSE(std::filesystem::exists(data.Folder()));
}

TEST(UnknownWordsFile, CreateAtAGivenPathLeavesAnExistingFile) {
  TempFolder folder;
  const std::u16string path = folder.File16("log.ini");
  CreateUnknownWordsFile(nullptr, path.c_str());
  EXPECT_EQ(ReadBytes(folder.File("log.ini")), kUnknownWordsStart);
  WriteBytes(folder.File("log.ini"), Bytes("x"));
  // An existing file is not rewritten even when it lacks the header; the empty and null paths
  // after it only have to return.
  CreateUnknownWordsFile(nullptr, path.c_str());
  EXPECT_EQ(ReadBytes(folder.File("log.ini")), Bytes("x"));
  CreateUnknownWordsFile(nullptr, u"");
  CreateUnknownWordsFile(nullptr, nullptr);
}

// A local folder that leaves no room for "\Quenvarlisk\settings.ini": the file
// at the whole path and the one at the path cut to 259 units both hold a 1, and
// neither may be read or written.
TEST(UserDataPaths, TooLongALocalFolderReadsAsMissingAndLogsNothing) {
  if (!UserDataFolder::kCanPointAnywhere) GTEST_SKIP() << "the local folder is the system's here";
#ifndef _WIN32
  // Every path under the folder, sorted, so two snapshots compare equal whatever order the
  // directory walk yields.
  const auto filesIn = [](const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  };
  TempFolder temp;
  // Starting from the temp folder, the loop below appends runs of up to 60 'd' until the path is
  // at least 240 units long.
  std::filesystem::path local = temp.path();
  while (local.native().size() < 240) local /= std::string(std::min<std::size_t>(60, 240 - local.native().size()), 'd');
  std::filesystem::create_directories(local / "Quenvarlisk");
  const testing_support::ScopedLocalAppData pointed(local);
  const std::string quenvarlisk = (local / "Quenvarlisk/").native();
  // The file name is cut so that the whole path is 259 units: after a 254-unit folder path only
  // "setti" is kept.
  const std::string cut = quenvarlisk + std::string("settings.ini").substr(0, 259 - quenvarlisk.size());
  WriteBytes(quenvarlisk + "settings.ini", Bytes("[COL]\r\nlogUnknownWords=1\r\n"));
  // Both files say logUnknownWords=1, so reading either would turn the expected 0 into 1.
  WriteBytes(cut, Bytes("[COL]\r\nlogUnknownWords=1\r\n"));
  const auto before = filesIn(local);

  EXPECT_EQ(ReadSetting(nullptr, u"logUnknownWords"), 0u);
  spellsession session{};
  PrepareUnknownWordsLog(&session);
  EXPECT_EQ(session.unknownWordsPath[0], 0);
  // No path is stored and no file appears, so the log was neither created nor written.
  EXPECT_EQ(filesIn(local), before);
#endif
}

TEST(IsPathUnwritable, OnlyAMissingOrUnwritableFileCounts) {
  TempFolder folder;
  WriteBytes(folder.File("there.dic"), Bytes("x"));
  // Null, an existing file and an existing folder give 0; only the absent file gives 1, and the
  // check neither changes nor creates a file.
  EXPECT_EQ(IsPathUnwritable(nullptr), 0);
  EXPECT_EQ(IsPathUnwritable(folder.File("there.dic").string().c_str()), 0);
  EXPECT_EQ(IsPathUnwritable(folder.path().string().c_str()), 0);
  EXPECT_EQ(IsPathUnwritable(folder.File("absent.dic").string().c_str()), 1);
  EXPECT_EQ(ReadBytes(folder.File("there.dic")), Bytes("x"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("absent.dic")));
}

}  // namespace
