/*
 * Replaces marked vowels by plain ones in zero-ended UTF-16 text, with one table of marked/plain
 * pairs per mark. Each public stripper passes its own table to ReplaceUnits. ReplaceUnits walks
 * the text in place and looks up each unit by a linear search of the marked column. Units found in
 * no pair are left as they are. Each replacement swaps one unit for one, so the text's length and
 * its zero never move.
 */
#include "latin/diacritics.h"

#include <algorithm>
#include <span>

namespace {

struct Replacement {
  char16_t marked;
  char16_t plain;
};

constexpr Replacement kMacron[] = {
    {u'\u0100', u'A'}, {u'\u0101', u'a'}, {u'\u0112', u'E'}, {u'\u0113', u'e'},
    {u'\u012A', u'I'}, {u'\u012B', u'i'}, {u'\u014C', u'O'}, {u'\u014D', u'o'},
    {u'\u016A', u'U'}, {u'\u016B', u'u'}, {u'\u0232', u'Y'}, {u'\u0233', u'y'},
    {u'\u01E2', u'\u00C6'}, {u'\u01E3', u'\u00E6'},
};

constexpr Replacement kBreve[] = {
    {u'\u0102', u'A'}, {u'\u0103', u'a'}, {u'\u0114', u'E'}, {u'\u0115', u'e'},
    {u'\u012C', u'I'}, {u'\u012D', u'i'}, {u'\u014E', u'O'}, {u'\u014F', u'o'},
    {u'\u016C', u'U'}, {u'\u016D', u'u'},
};

constexpr Replacement kAcute[] = {
    {u'\u00C1', u'A'}, {u'\u00C9', u'E'}, {u'\u00CD', u'I'}, {u'\u00D3', u'O'},
    {u'\u00DA', u'U'}, {u'\u00DD', u'Y'}, {u'\u00E1', u'a'}, {u'\u00E9', u'e'},
    {u'\u00ED', u'i'}, {u'\u00F3', u'o'}, {u'\u00FA', u'u'}, {u'\u00FD', u'y'},
};

constexpr Replacement kCircumflex[] = {
    {u'\u00C2', u'A'}, {u'\u00CA', u'E'}, {u'\u00CE', u'I'}, {u'\u00D4', u'O'},
    {u'\u00DB', u'U'}, {u'\u0176', u'Y'}, {u'\u00E2', u'a'}, {u'\u00EA', u'e'},
    {u'\u00EE', u'i'}, {u'\u00F4', u'o'}, {u'\u00FB', u'u'}, {u'\u0177', u'y'},
};

void ReplaceUnits(char16_t* text, std::span<const Replacement> table) {
  for (; *text != 0; ++text) {
    // Only the marked member is searched, and no table lists a plain letter as marked, so running
    // a stripper again over its own output changes nothing.
    const auto found = std::ranges::find(table, *text, &Replacement::marked);
    if (found != table.end()) *text = found->plain;
  }
}

}  // namespace

void StripMacron(char16_t* text) { ReplaceUnits(text, kMacron); }

void StripBreve(char16_t* text) { ReplaceUnits(text, kBreve); }

void StripAcute(char16_t* text) { ReplaceUnits(text, kAcute); }

void StripCircumflex(char16_t* text) { ReplaceUnits(text, kCircumflex); }
