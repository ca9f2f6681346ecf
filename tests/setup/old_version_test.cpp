/*
 * Checks setup's matching of names against the OldVersions list, the text form of registry views,
 * and the composed found-version message, each through a table of cases. IsOldVersionName compares
 * exactly, and only against the list's values. IsRecordedOldVersion also requires the name asked
 * about to be the recorded one. OldVersionMessage must join its texts without reading any of them
 * as a format.
 */
#include "setup/old_version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OldVersion, NameMustEqualAListedValueExactly) {
  // The keys "Tavel 1" and "Tavel Latin 2.0" are there to show that a key never matches; only the
  // values do.
  const setup::IniEntryList oldVersions{{u"Tavel 1", u"Tavel Latin 1.0"}, {u"Tavel Latin 2.0", u"other"}};
  struct Case {
    std::u16string name;
    bool expected;
  };
  const Case cases[] = {
      {u"Tavel Latin 1.0", true},  {u"other", true},
      {u"tavel latin 1.0", false}, {u"Tavel Latin 1.0 ", false},
      {u"Tavel Latin 1.", false},  {u"Tavel Latin 2.0", false},  // a key, not a value
      {u"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setup::IsOldVersionName(c.name, oldVersions), c.expected) << std::string(c.name.begin(), c.name.end());
  }
  // An empty list matches nothing, the empty name included.
  EXPECT_FALSE(setup::IsOldVersionName(u"", {}));
  EXPECT_FALSE(setup::IsOldVersionName(u"Tavel Latin 1.0", {}));
}

TEST(OldVersion, OnlyTheRecordedNameStillListedIsRemoved) {
  const setup::IniEntryList oldVersions{{u"a", u"Tavel Latin 1.0"}, {u"b", u"Tavel Greek 1.0"}};
  struct Case {
    std::u16string displayName;
    std::u16string recorded;
    bool expected;
  };
  // Both conditions must hold: the display name must equal the recorded one, and it must be a
  // listed value, compared with case.
  const Case cases[] = {
      {u"Tavel Latin 1.0", u"Tavel Latin 1.0", true},
      {u"Tavel Greek 1.0", u"Tavel Latin 1.0", false},  // listed, but not the one asked about
      {u"Other Product", u"Other Product", false},      // a planted name of an unlisted product
      {u"tavel latin 1.0", u"tavel latin 1.0", false},
      {u"", u"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setup::IsRecordedOldVersion(c.displayName, c.recorded, oldVersions), c.expected)
        << std::string(c.displayName.begin(), c.displayName.end());
  }
}

TEST(OldVersion, ViewNamesRoundTripAndNothingElseNamesAView) {
  for (const auto view : {setup::RegistryView::Bits64, setup::RegistryView::Bits32}) {
    EXPECT_EQ(setup::ParseRegistryView(setup::RegistryViewName(view)), view);
  }
  EXPECT_EQ(setup::RegistryViewName(setup::RegistryView::Bits64), u"64");
  EXPECT_EQ(setup::RegistryViewName(setup::RegistryView::Bits32), u"32");
  // The parse accepts no trimming, no leading zeros, no quoting and no prefix.
  for (const std::u16string_view name : {u"", u"86", u" 64", u"64 ", u"064", u"x64", u"\"64\""}) {
    EXPECT_EQ(setup::ParseRegistryView(name), std::nullopt) << std::string(name.begin(), name.end());
  }
}

TEST(OldVersion, MessageNamesTheContactOnlyWhenLongerThanTwo) {
  const setup::OldVersionTexts texts{u"Found", u"by", u", remove it?"};
  struct Case {
    std::u16string contact;
    std::u16string expected;
  };
  // A contact of two characters or fewer is dropped together with the "by" text, so "AB" gives the
  // same message as no contact.
  const Case cases[] = {
      {u"", u"Found 'Old Tavel', remove it?"},
      {u"AB", u"Found 'Old Tavel', remove it?"},
      {u"ABC", u"Found 'Old Tavel' by 'ABC', remove it?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setup::OldVersionMessage(texts, u"Old Tavel", c.contact), c.expected);
  }
}

TEST(OldVersion, MessageTakesEveryTextLiterally) {
  const setup::OldVersionTexts texts{u"100% %s%d", u"%ls", u"%% %n"};
  EXPECT_EQ(setup::OldVersionMessage(texts, u"Tavel %s", u"%d%%"), u"100% %s%d 'Tavel %s' %ls '%d%%'%% %n");
  // Even with every text, the name and the contact empty, the blank and the pair of quotes around
  // the name remain.
  EXPECT_EQ(setup::OldVersionMessage({}, u"", u""), u" ''");
}

}  // namespace
