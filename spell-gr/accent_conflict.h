#pragma once
// The accent rule that keeps a suggestion off the list: a word whose last
// vowel carries an acute (oxia) cannot also hold a circumflex vowel. The three
// vowel sets hold small letters only, so capitals never conflict; the word is
// expected in its normalised form (tonos already turned into oxia).
#include <string_view>

// The perispomeni vowels without breathing, three of them with
// ypogegrammeni: ᾶ ῦ ῖ ῆ ῶ ᾷ ῇ ῷ (8).
extern const std::u16string_view CircumflexVowels;

// The small vowels with oxia, with or without breathing (29).
extern const std::u16string_view AcuteVowels;

// The small vowels whose accent decides the conflict (109): the plain vowels
// and their forms with breathing, with oxia or varia, with dialytika, and (for
// ι and υ) with vrachy, macron or perispomeni; every AcuteVowels member.
extern const std::u16string_view GreekVowels;

// Whether the last GreekVowels letter of the word is in AcuteVowels while a
// CircumflexVowels letter stands anywhere in the word, before or after it.
bool HasAccentConflict(std::u16string_view word);
