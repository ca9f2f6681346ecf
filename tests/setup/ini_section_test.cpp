/*
 * Checks how setup parses a section block read from an INI file and how it builds a map of texts
 * from it. Block builds the buffer the way the section call leaves it. Parse passes that buffer to
 * AppendSectionEntries together with the count of units before the final extra zero. The tests fix
 * the split at the first '=', the kept order and duplicates, appending to an existing list, and
 * how whole blocks are ignored for certain counts. The last test covers InsertFirstOfEachKey.
 */
#include "setup/ini_section.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using setup::IniEntry;
using setup::IniEntryList;

// The block as the section call leaves it: lines ended by zeros, then one more.
std::u16string Block(std::initializer_list<std::u16string> lines) {
  std::u16string block;
  for (const auto& line : lines) block += line + u'\0';
  return block + u'\0';
}

IniEntryList Parse(const std::u16string& block) {
  IniEntryList entries;
  // The count plays the part of the section call's return value: for Block({u"a=1"}), "a=1\0\0"
  // has five units, so 4 is passed.
  setup::AppendSectionEntries(block, block.empty() ? 0 : block.size() - 1, entries);
  return entries;
}

TEST(IniSection, SplitsEachLineAtItsFirstEquals) {
  struct Case {
    std::u16string line;
    IniEntryList expected;
  };
  const Case cases[] = {
      {u"a=b=c", {{u"a", u"b=c"}}},
      {u"=value", {{u"", u"value"}}},
      {u"key=", {{u"key", u""}}},
      {u"=", {{u"", u""}}},
      {u"no equals sign", {}},
      {u"Msg=50 % done, %s %d %%", {{u"Msg", u"50 % done, %s %d %%"}}},
  };
  for (const Case& c : cases) {
    // Each unit is copied into a char to build the failure message; the lines here are ASCII.
    EXPECT_EQ(Parse(Block({c.line})), c.expected) << std::string(c.line.begin(), c.line.end());
  }
}

TEST(IniSection, KeepsLineOrderAndEveryDuplicate) {
  const IniEntryList entries = Parse(Block({u"b=1", u"skipped", u"a=2", u"b=3", u"x=2"}));
  EXPECT_EQ(entries, (IniEntryList{{u"b", u"1"}, {u"a", u"2"}, {u"b", u"3"}, {u"x", u"2"}}));
}

TEST(IniSection, AppendsToWhatTheListHolds) {
  IniEntryList entries{{u"old", u"0"}};
  const std::u16string block = Block({u"new=1"});
  setup::AppendSectionEntries(block, block.size() - 1, entries);
  EXPECT_EQ(entries, (IniEntryList{{u"old", u"0"}, {u"new", u"1"}}));
}

TEST(IniSection, IgnoresAnEmptyOrOverfullSectionWhole) {
  const std::u16string block = Block({u"a=1"});
  // A returned count of 0, kSectionTooLong or kSectionCapacity - 1 leaves the list empty, even
  // though the block holds a valid line.
  for (const std::size_t returned : {std::size_t{0}, setup::kSectionTooLong, setup::kSectionCapacity - 1}) {
    IniEntryList entries;
    setup::AppendSectionEntries(block, returned, entries);
    EXPECT_TRUE(entries.empty()) << returned;
  }
  // One unit under the limit still counts.
  std::u16string longLine = u"k=" + std::u16string(setup::kSectionTooLong - 4, u'v');
  std::u16string longBlock = Block({longLine});
  IniEntryList entries;
  setup::AppendSectionEntries(longBlock, longBlock.size() - 1, entries);
  ASSERT_EQ(longBlock.size() - 1, setup::kSectionTooLong - 1);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].value.size(), setup::kSectionTooLong - 4);
}

TEST(IniSection, MapKeepsTheFirstOfDuplicateKeysAndMatchesExactly) {
  setup::IniTextMap map;
  // map[] inserts an empty value for a key it lacks, so the empty result for MsgNoVersionFound
  // shows that keys must match letter case.
  setup::InsertFirstOfEachKey({{u"Lang", u"first"}, {u"Lang", u"second"}, {u"msgnoversionfound", u"lower"}}, map);
  EXPECT_EQ(map[u"Lang"], u"first");
  EXPECT_EQ(map[u"MsgNoVersionFound"], u"");
  EXPECT_EQ(map[u"msgnoversionfound"], u"lower");
}

}  // namespace
