// The two private-profile (INI file) functions, an in-memory INI text, and safe whole-file I/O.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// INI files as the old Windows program reads and writes them, so that files move both ways:
// - a section starts at a line whose first non-blank character is "[" and runs to the next such
//   line; its name is the text up to the first "]", trimmed;
// - a key line holds "=", its name is the trimmed text before the first "=", its value the
//   trimmed text after it, less one pair of matching surrounding quotes (" or ');
// - lines whose first non-blank character is ";" are comments; other lines without "=" are
//   neither keys nor sections;
// - lines end at CR LF, LF or CR; section and key names match without regard to ASCII case;
// - of several sections with the same name only the first counts, and in it the first key.
//
// Files of up to kMaxProfileFileSize bytes are read; a larger one reads as unreadable.
constexpr std::uint64_t kMaxProfileFileSize = 0xFFFFFFFFull;

// Copies the value of key in section of the file at path into buffer, at most nSize - 1
// characters and a terminating zero; copies default (less trailing blanks) when the file, the
// section or the key is missing or the file cannot be read. Returns the number of characters
// copied, without the zero. Never creates the file. A value ends at its first NUL byte.
//
// Parsing is done once per version of the file: the parsed text stays cached, keyed by path and
// checked against the file's identity, size and timestamps before every call, so each call sees
// the file as it is at that moment.
std::uint32_t GetPrivateProfileString(const char* pszSection, const char* pszKey,
                                      const char* pszDefault, char* pszBuffer, std::uint32_t nSize,
                                      const char* pszPath);

// Sets key in section of the file at path to value: replaces the first matching key line where
// it stands, or adds "key=value" after the last key line of the first matching section, or adds
// the section with the key at the end of the file. Every other byte stays as it was; new lines
// end in CR LF. The file is replaced through a new file, so a failed write leaves it intact.
// Returns false when the file cannot be read or written.
bool WritePrivateProfileString(const char* pszSection, const char* pszKey, const char* pszValue,
                               const char* pszPath);

// Whether the file at path holds a section of that name. False for a missing or unreadable file.
bool PrivateProfileHasSection(const char* pszSection, const char* pszPath);

// Drops the cached parse of the file at path, if any, to give its memory back.
void ReleasePrivateProfileCache(const char* pszPath);

enum class EFileState
{
    Missing,  // no file at the path (or a path component is not a folder)
    Readable, // a regular file that was read in full
    Unreadable,
};

// Reads the whole regular file at path into *pBytes. On Unreadable, *pError (if given) holds
// a sentence such as "Could not read /x/y.SUD: Permission denied".
EFileState ReadWholeFile(const std::string& strPath, std::string* pBytes, std::string* pError);

// Whether a profile file is readable at all, as ReadWholeFile tells; a readable file is parsed
// into the cache on the way, so the reads that follow cost no more I/O.
EFileState ProbePrivateProfile(const std::string& strPath, std::string* pError);

// Replaces the file at path by bytes without ever leaving a partial file: writes a new file in
// the same folder, flushes it to disk and renames it over the old one, keeping the old one's
// permissions. A symbolic link is followed, so the file it names is replaced. On failure the
// old file is untouched, the new one is removed and *pError says why.
bool ReplaceFileContents(const std::string& strPath, const std::string& bytes, std::string* pError);

// An INI text held in memory, edited with the same rules as WritePrivateProfileString.
// Lines are kept apart so that a run of writes costs time in proportion to the lines touched.
class CProfileText
{
public:
    CProfileText() = default;
    explicit CProfileText(const std::string& bytes);

    void SetValue(const std::string& strSection, const std::string& strKey,
                  const std::string& strValue);
    std::string ToBytes() const;

private:
    struct CLine
    {
        std::string strText; // without its line end
        std::string strEnd;  // "\r\n", "\n", "\r" or "" for a last line without one
    };
    struct CSection
    {
        CLine header;
        std::vector<CLine> lines;
        // Lower-cased key name to the index of its first line; keys are only ever added after
        // the last key line, so these indices never move.
        std::unordered_map<std::string, std::size_t> keyLines;
        std::size_t nAfterLastKey = 0; // where a new key line goes
    };

    CLine* LastLine();

    std::vector<CLine> m_preamble; // lines before the first section
    std::vector<CSection> m_sections;
    std::unordered_map<std::string, std::size_t> m_sectionIndex; // lower-cased name, first one
};
