#pragma once
// Letter case of Windows-1252 Latin words. Only A-Z and a-z change by the
// ASCII rule; the ligatures Œ/œ (0x8C/0x9C) and Æ/æ (0xC6/0xE6) and the capital
// V of the "capital V only" spelling have rules of their own; the accented
// letters 0xC0-0xFF never change.
#include <span>

// Whether a lowered capital V stands for u (the spelling that writes every
// capital u as V) or for v.
enum CapitalV : bool { CapitalVToV = false, CapitalVToU = true };

// A-Z to a-z; every other byte unchanged.
unsigned char LowerAsciiByte(unsigned char byte);

// a-z to A-Z; every other byte unchanged.
unsigned char RaiseAsciiByte(unsigned char byte);

// In place, up to the zero: œ to Œ, æ to Æ, a-z to A-Z.
void UpperAnsi(unsigned char* text);

// In place, up to the zero: Œ to œ, Æ to æ, A-Z to a-z.
void LowerAnsi(unsigned char* text);

// In place over the word's bytes, stopping early at a zero: Œ to œ, Æ to æ,
// V to u or v as `capitalV` says, A-Z to a-z.
void LowerLatin(std::span<unsigned char> word, CapitalV capitalV);

// Whether no capital follows the first letter: every byte after the first
// (up to a zero) is a small letter (a-z, œ, 0xDE-0xFF), a digit, a blank, a
// hyphen or a soft hyphen. A word of one byte passes.
bool IsLowerTail(std::span<const unsigned char> word);

// Whether every byte (up to a zero) is a capital (A-Z, Œ, 0xC0-0xDD), a digit,
// a blank, a hyphen or a soft hyphen. An empty word passes.
bool IsUpperWord(std::span<const unsigned char> word);

// Whether every byte (up to a zero) is a digit 0-9. An empty word passes.
bool IsDigits(std::span<const unsigned char> word);
