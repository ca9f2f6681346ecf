#pragma once
// settings.ini (section COL) and unknown-words.ini in the user's data folder.
#include <cstdint>

struct spellsession;

// Folder under the local application-data folder that holds both files.
constexpr char16_t kUserDataSubfolder[] = u"\\Quenvarlisk\\";

// The key's value in section COL of settings.ini; 0 when anything is missing.
std::uint32_t ReadSetting(spellsession* session, const char16_t* key);

// Builds the session's unknownWordsPath and creates the file when missing.
void PrepareUnknownWordsLog(spellsession* session);

// Creates unknown-words.ini in UTF-16LE with its header line when it is missing.
void CreateUnknownWordsFile(spellsession* session, const char16_t* path);

// 1 when the path is given and the file is missing or not writable (unused).
int IsPathUnwritable(const char* path);
