/*
 * Exercises the platform file helpers, each test in its own temporary folder. It covers
 * ReplaceExistingFile's exact result, its wait on an open reader and its refusal to create a file.
 * It also covers CreateNewFile's refusal of an existing name, WriterLock's one-at-a-time holding
 * and lock file, and OpenFile and FileExists with a non-ASCII UTF-16 name.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "../common/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(Files, ReplaceExistingFileWritesExactlyTheNewBytes) {
  TempFolder folder;
  WriteBytes(folder.File("list.dic"), {1, 2, 3, 4, 5, 6, 7, 8});
  // Writing two bytes over eight shows the old tail is cut off, not left behind the new bytes.
  const unsigned char shorter[] = {9, 9};
  EXPECT_EQ(platform::ReplaceExistingFile(folder.File16("list.dic").c_str(), shorter, 2),
            platform::ReplaceResult::Replaced);
  EXPECT_EQ(ReadBytes(folder.File("list.dic")), (std::vector<unsigned char>{9, 9}));
  // Nothing is left beside it.
  const std::filesystem::directory_iterator files(folder.path());
  EXPECT_EQ(std::distance(files, std::filesystem::directory_iterator()), 1);
}

// A reader's handle (opened without delete sharing under Windows) holds up
// the move over the file only until the reader closes it.
TEST(Files, ReplaceExistingFileWaitsForAReaderToCloseTheFile) {
  TempFolder folder;
  WriteBytes(folder.File("list.dic"), {1, 2, 3});
  std::FILE* reader = platform::OpenFile(folder.File16("list.dic").c_str(), "rb");
  ASSERT_NE(reader, nullptr);
  // The reader's handle closes after 300 ms, while ReplaceExistingFile is already running. A
  // Replaced result therefore means the call outlasted the open handle.
  std::thread closer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::fclose(reader);
  });
  const unsigned char bytes[] = {4};
  EXPECT_EQ(platform::ReplaceExistingFile(folder.File16("list.dic").c_str(), bytes, 1),
            platform::ReplaceResult::Replaced);
  closer.join();
  EXPECT_EQ(ReadBytes(folder.File("list.dic")), (std::vector<unsigned char>{4}));
}

TEST(Files, WriterLockIsHeldByOneWriterAtATimeAndGoesWithItsHolder) {
  TempFolder folder;
  WriteBytes(folder.File("list.dic"), {1});
  const std::u16string path = folder.File16("list.dic");
  // Kept on the heap so that reset() can release the lock at a chosen moment.
  auto first = std::make_unique<platform::WriterLock>(path.c_str());
  ASSERT_TRUE(first->Held());
  EXPECT_TRUE(std::filesystem::exists(folder.File("list.dic.lock")));
  std::atomic<bool> released{false};
  // The second constructor must block until first is released. Since released is set just before
  // reset(), seeing it false would mean both threads held the lock.
  std::thread second([&] {
    const platform::WriterLock lock(path.c_str());
    EXPECT_TRUE(lock.Held());
    EXPECT_TRUE(released.load()) << "two writers held the lock at once";
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  released = true;
  first.reset();
  second.join();
  // The lock file goes with its last holder, and the locked file's bytes are left as they were.
  EXPECT_FALSE(std::filesystem::exists(folder.File("list.dic.lock")));
  EXPECT_EQ(ReadBytes(folder.File("list.dic")), (std::vector<unsigned char>{1}));
}

TEST(Files, ReplaceExistingFileDoesNotCreateAMissingFile) {
  TempFolder folder;
  const unsigned char bytes[] = {1};
  // A missing target gives Missing, and no file is made.
  EXPECT_EQ(platform::ReplaceExistingFile(folder.File16("gone.dic").c_str(), bytes, 1),
            platform::ReplaceResult::Missing);
  EXPECT_FALSE(std::filesystem::exists(folder.File("gone.dic")));
}

TEST(Files, CreateNewFileRefusesAnExistingFile) {
  TempFolder folder;
  const unsigned char bytes[] = {7};
  EXPECT_TRUE(platform::CreateNewFile(folder.File16("a.ini").c_str(), bytes, 1));
  // The second call fails, and the first file's byte 7 remains.
  EXPECT_FALSE(platform::CreateNewFile(folder.File16("a.ini").c_str(), bytes, 1));
  EXPECT_EQ(ReadBytes(folder.File("a.ini")), (std::vector<unsigned char>{7}));
}

TEST(Files, OpenFileReadsAUtf16NamedFile) {
  TempFolder folder;
  WriteBytes(folder.File(u8"\u03bb\u1f79\u03b3\u03bf\u03c2.bin"), {42});
  std::FILE* file = platform::OpenFile(folder.File16(u8"\u03bb\u1f79\u03b3\u03bf\u03c2.bin").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(std::fgetc(file), 42);
  std::fclose(file);
  EXPECT_TRUE(platform::FileExists(folder.File16(u8"\u03bb\u1f79\u03b3\u03bf\u03c2.bin").c_str()));
  // A folder's path is not reported as an existing file.
  EXPECT_FALSE(platform::FileExists(folder.path().u16string().c_str()));
}

}  // namespace
