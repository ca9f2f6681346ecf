/*
 * Checks FillVersionListTemplate: the language replaces only the first %s or %ls, each %% becomes
 * one %, and any other percent sequence stays as written. A %% pair is consumed before an s can
 * follow it, so %%s yields %s.
 */
#include "setup/version_list_text.h"

#include <gtest/gtest.h>

namespace {

using namespace setup;

struct Case {
  const char* name;
  std::u16string_view text;
  std::u16string_view expected;
};

const Case kCases[] = {
    {"no placeholder", u"Pick a version.", u"Pick a version."},
    {"%s", u"add %s proofing", u"add Latin proofing"},
    {"%ls", u"add %ls proofing", u"add Latin proofing"},
    {"placeholder at both ends", u"%s%s", u"Latin%s"},
    {"only the first placeholder", u"%ls and %s", u"Latin and %s"},
    {"doubled percent", u"100%% sure, %s", u"100% sure, Latin"},
    {"doubled percent before s is no placeholder", u"%%s then %s", u"%s then Latin"},
    {"three percent signs", u"%%%s", u"%Latin"},
    {"other conversions stay", u"%d %x %1 %S %", u"%d %x %1 %S %"},
    {"lone percent before placeholder", u"% %s", u"% Latin"},
    {"empty", u"", u""},
};

TEST(FillVersionListTemplate, PlacesTheLanguageOnceAndUndoublesPercents) {
  for (const Case& c : kCases) {
    EXPECT_EQ(FillVersionListTemplate(c.text, u"Latin"), c.expected) << c.name;
  }
}

// The language "50%% %s" goes in whole, so its %% and %s survive, while only the template's own %%
// is halved.
TEST(FillVersionListTemplate, LanguageTextIsNotInterpreted) {
  EXPECT_EQ(FillVersionListTemplate(u"[%s] %%", u"50%% %s"), u"[50%% %s] %");
}

}  // namespace
