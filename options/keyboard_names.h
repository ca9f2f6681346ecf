#pragma once
// The keyboard-layout packages as their installers present them: the display
// names they register under, and the folders beside the options program that
// hold their installers. Kept here alone, and listed in the README.
#include <array>
#include <string_view>

inline constexpr std::array<std::u16string_view, 7> kLatinKeyboardNames = {
    u"Tavelquin Latin Keyboard QWERTY",     u"Tavelquin Latin Keyboard QWERTZ",
    u"Tavelquin Latin Keyboard AZERTY",     u"Tavelquin Latin Keyboard QWERTY 1.1",
    u"Tavelquin Latin Keyboard QWERTZ 1.1", u"Tavelquin Latin Keyboard AZERTY 1.1",
    u"Tavelquin Latin Keyboard",
};

inline constexpr std::array<std::u16string_view, 2> kGreekKeyboardNames = {
    u"Tavelquin Ancient Greek Keyboard",
    u"Tavelquin Ancient Greek Keyboard 1.1",
};

inline constexpr std::u16string_view kLatinQwertyFolder = u"LatinKeyboardQWERTY";
inline constexpr std::u16string_view kLatinQwertzFolder = u"LatinKeyboardQWERTZ";
inline constexpr std::u16string_view kLatinAzertyFolder = u"LatinKeyboardAZERTY";
inline constexpr std::u16string_view kGreekFolder = u"GreekKeyboard";
