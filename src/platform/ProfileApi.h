// The two private-profile (INI file) functions, over the INI grammar and whole-file I/O.
#pragma once

#include "platform/ProfileIndex.h"
#include "platform/ProfileText.h"
#include "platform/WholeFile.h"

#include <cstdint>
#include <string>

// Every call reads the file afresh (once) and, for a write, replaces it; nothing is kept between
// calls, so each call sees the file as it is at that moment. The text rules are those of
// platform/IniGrammar.h. Files larger than kMaxProfileFileSize read as unreadable.

// Copies the value of key in section of the file at path into buffer, at most nSize - 1
// characters and a terminating zero; copies default (less trailing blanks) when the file, the
// section or the key is missing or the file cannot be read. Returns the number of characters
// copied, without the zero. Never creates the file. A value ends at its first NUL byte.
std::uint32_t GetPrivateProfileString(const char* pszSection, const char* pszKey,
                                      const char* pszDefault, char* pszBuffer, std::uint32_t nSize,
                                      const char* pszPath);

// The same lookup in a text that is already read, for a reader that asks many questions of one
// version of a file.
std::uint32_t GetProfileStringFromText(const CProfileIndex& text, const char* pszSection,
                                       const char* pszKey, const char* pszDefault, char* pszBuffer,
                                       std::uint32_t nSize);

// Sets key in section of the file at path to value, as CProfileText::SetValue edits a text; a
// null value deletes the key, a null key the whole section (a missing file then stays missing).
// The file is replaced through ReplaceFileContents, so a failed write leaves it intact. Returns
// false when the file cannot be read or written.
bool WritePrivateProfileString(const char* pszSection, const char* pszKey, const char* pszValue,
                               const char* pszPath);

// Whether the file at path holds a section of that name. False for a missing or unreadable file.
bool PrivateProfileHasSection(const char* pszSection, const char* pszPath);

// Whether a profile file can be read at all, as ReadWholeFile tells.
EFileState ProbePrivateProfile(const std::string& strPath, std::string* pError);
