#pragma once
// The vowel marks a user may choose to ignore (settings key
// variant-accentedVowels). Each stripper replaces, in place and up to the
// zero, the marked letters of its table by the plain letter; every other
// UTF-16 unit stays as it is.

// Ā ā Ē ē Ī ī Ō ō Ū ū Ȳ ȳ to the plain vowel; Ǣ ǣ to Æ æ.
void StripMacron(char16_t* text);

// Ă ă Ĕ ĕ Ĭ ĭ Ŏ ŏ Ŭ ŭ to the plain vowel.
void StripBreve(char16_t* text);

// Á á É é Í í Ó ó Ú ú Ý ý to the plain vowel.
void StripAcute(char16_t* text);

// Â â Ê ê Î î Ô ô Û û Ŷ ŷ to the plain vowel.
void StripCircumflex(char16_t* text);
