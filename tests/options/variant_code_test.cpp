/*
 * Checks the twelve variant codes against their control triples and sample words in both
 * directions, driven by one table. It also checks what the functions return for codes outside 1 to
 * 12.
 */
#include "options/variant_code.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum AeSpelling;

struct VariantRow {
  int code;
  VariantControls controls;
  std::u16string sample;
};

const VariantRow kVariantTable[] = {
    {1, {true, true, Ligature}, u"Juvand\u00e6"},   {2, {true, true, Classical}, u"Juvandae"},
    {3, {true, true, Medieval}, u"Juvande"},         {4, {true, false, Ligature}, u"Juuand\u00e6"},
    {5, {true, false, Classical}, u"Juuandae"},      {6, {true, false, Medieval}, u"Juuande"},
    {7, {false, true, Ligature}, u"Iuvand\u00e6"},  {8, {false, true, Classical}, u"Iuvandae"},
    {9, {false, true, Medieval}, u"Iuvande"},        {10, {false, false, Ligature}, u"Iuuand\u00e6"},
    {11, {false, false, Classical}, u"Iuuandae"},    {12, {false, false, Medieval}, u"Iuuande"},
};

TEST(VariantCode, EachCodeShowsItsControlsAndSample) {
  for (const auto& row : kVariantTable) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(VariantControlsForCode(row.code), row.controls);
    EXPECT_EQ(VariantSampleWords(row.code), row.sample);
  }
}

TEST(VariantCode, EachControlCombinationGivesItsCode) {
  for (const auto& row : kVariantTable) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(VariantCodeFromControls(row.controls), row.code);
  }
}

TEST(VariantCode, CodesOutsideOneToTwelveShowTheLastRow) {
  for (const int code : {0, -2, 13, 255, 2147483647}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(VariantControlsForCode(code), (VariantControls{false, false, Ligature}));
    EXPECT_EQ(VariantSampleWords(code), u"???");
  }
  // ... which OK writes back as 10.
  EXPECT_EQ(VariantCodeFromControls(VariantControlsForCode(13)), 10);
}

}  // namespace
