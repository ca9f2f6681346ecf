#pragma once
// Re-creates a profile file empty but for a comment line, as UTF-16LE with a
// byte-order mark, so that the profile calls keep writing it in UTF-16.
// A file that cannot be deleted stays as it is; nothing is reported.
void CreateUnicodeIniFile(const wchar_t* path);
