/*
 * Exercises SuggestionBuffer on a HostSuggestions result area with a chosen unit buffer and item
 * limit, whose untouched units hold a guard value. Each accepted entry costs its length plus a
 * zero, and one more unit holds the zero that closes the list. So charsUsed counts the entries
 * with their zeros but not that closing one. Fill works as a suggestion call does: HasRoomFor
 * before each Add, then Finish with StopStatus once an entry is refused, otherwise with
 * StatusSuggestionsDone.
 */
#include "engine/suggestion_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/host_suggestions.h"

namespace {

using testing_support::HostSuggestions;

// Adds the entries in order, as a suggestion call does, until one does not fit.
struct Filled {
  std::vector<std::u16string> items;
  std::uint32_t status;
  std::uint32_t charsUsed;
  bool stopped;
};
Filled Fill(HostSuggestions& host, const std::vector<std::u16string>& entries) {
  SuggestionBuffer buffer(host.result);
  bool stopped = false;
  for (const std::u16string& entry : entries) {
    if (!buffer.HasRoomFor(entry.size())) {
      stopped = true;
      break;
    }
    EXPECT_TRUE(buffer.Add(entry));
  }
  buffer.Finish(stopped ? buffer.StopStatus() : StatusSuggestionsDone);
  return {host.Items(), host.result.status, host.result.charsUsed, stopped};
}

TEST(SuggestionBuffer, RoomRulesDecideItemsAndStatus) {
  struct Case {
    const char* what;
    std::uint32_t bufferCapacity;
    std::uint32_t itemCapacity;
    std::vector<std::u16string> expected;
    std::uint32_t status;
  };
  const std::vector<std::u16string> entries = {u"amo", u"amas", u"amat"};
  // Entries cost 4, 5 and 5 units plus the closing zero, so capacity 5 holds amo exactly and 10
  // holds amo and amas, while 4 or 9 leave the next entry one unit short. The cases expect Full
  // when no item went in or the item limit stopped the fill, Ok when text room ran out after an
  // item, and Done when every entry fit.
  const Case cases[] = {
      {"no items accepted", 64, 0, {}, StatusSuggestionsFull},
      {"one item accepted", 64, 1, {u"amo"}, StatusSuggestionsFull},
      {"two items accepted", 64, 2, {u"amo", u"amas"}, StatusSuggestionsFull},
      {"no buffer", 0, 8, {}, StatusSuggestionsFull},
      {"one unit: only the empty list", 1, 8, {}, StatusSuggestionsFull},
      {"first entry one unit short", 4, 8, {}, StatusSuggestionsFull},
      {"first entry exactly", 5, 8, {u"amo"}, StatusOk},
      {"second entry one unit short", 9, 8, {u"amo"}, StatusOk},
      {"second entry exactly", 10, 8, {u"amo", u"amas"}, StatusOk},
      {"items full with room left", 64, 1, {u"amo"}, StatusSuggestionsFull},
      {"everything fits", 64, 8, {u"amo", u"amas", u"amat"}, StatusSuggestionsDone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostSuggestions host(c.bufferCapacity, c.itemCapacity);
    const Filled filled = Fill(host, entries);
    EXPECT_EQ(filled.items, c.expected);
    EXPECT_EQ(filled.status, c.status);
    EXPECT_EQ(host.result.itemCount, c.expected.size());
    EXPECT_TRUE(host.GuardsIntact());
    EXPECT_TRUE(host.LaidOutInOrder());
    if (c.bufferCapacity >= 1) {
      // With any buffer at all, the unit at index charsUsed is the list's closing zero.
      EXPECT_EQ(host.Unit(filled.charsUsed), 0);
    }
  }
}

TEST(SuggestionBuffer, AddRefusesAnEntryWithoutRoomAndWritesNothing) {
  // With four units, amo would need 3+1+1 = 5 and is refused. ab uses 3 and leaves one unit for
  // the closing zero, so c, needing two, is refused as well.
  HostSuggestions host(4, 8);
  SuggestionBuffer buffer(host.result);
  EXPECT_FALSE(buffer.Add(u"amo"));
  EXPECT_TRUE(buffer.Add(u"ab"));
  EXPECT_FALSE(buffer.Add(u"c"));
  buffer.Finish(StatusOk);
  EXPECT_EQ(host.Items(), std::vector<std::u16string>{u"ab"});
  EXPECT_EQ(host.result.charsUsed, 3u);
  EXPECT_TRUE(host.GuardsIntact());
}

TEST(SuggestionBuffer, CapacityAbove65535IsUsedUpTo65535Units) {
  // 500-unit entries: 131 of them take 65,631 units, which would wrap a
  // 16-bit count; the buffer stops at the last one that ends within 65,535.
  constexpr std::uint32_t kHuge = 100'000;
  HostSuggestions host(kHuge, 1000);
  const std::vector<std::u16string> entries(200, std::u16string(500, u'a'));
  const Filled filled = Fill(host, entries);
  EXPECT_TRUE(filled.stopped);
  EXPECT_EQ(filled.status, StatusOk);
  EXPECT_EQ(filled.items.size(), 130u);
  EXPECT_EQ(filled.charsUsed, 130u * 501u);
  EXPECT_TRUE(host.LaidOutInOrder());
  // Nothing past the closing zero at charsUsed is written: every later unit still holds the guard.
  for (std::size_t i = filled.charsUsed + 1; i < kHuge; ++i) ASSERT_EQ(host.Unit(i), HostSuggestions::kGuardUnit) << i;
}

TEST(SuggestionBuffer, StartWritesOnlyTheEmptyListAndNoItem) {
  // Zero capacity leaves even unit 0 as guard; capacity one gets just the closing zero, written by
  // the constructor alone.
  HostSuggestions none(0, 0);
  SuggestionBuffer untouched(none.result);
  EXPECT_EQ(none.result.itemCount, 0u);
  EXPECT_EQ(none.Unit(0), HostSuggestions::kGuardUnit);
  EXPECT_TRUE(none.GuardsIntact());

  HostSuggestions one(1, 0);
  SuggestionBuffer started(one.result);
  EXPECT_EQ(one.Unit(0), 0);
  EXPECT_TRUE(one.GuardsIntact());
}

}  // namespace
