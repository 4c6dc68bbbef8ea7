// The profile rules written out plainly, one line at a time: the reference that the fuzz
// targets hold the INI index and editor to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reference
{
std::string Trim(std::string_view str);
// A name as it matches: trimmed, ASCII letters in lower case.
std::string MatchName(std::string_view str);
std::string Unquote(std::string_view str);

struct CLine
{
    std::string_view text; // without its line end
    std::string_view end;
    enum
    {
        kOther,
        kSection,
        kKey
    } kind = kOther;
    std::string_view name;  // sections and keys: trimmed, as spelled
    std::string_view value; // keys: trimmed, quotes on
};

// One version of a text, read as a whole into its lines, which point into the text the object
// keeps. Read again for each version: its room is kept, so that a run of versions costs no new
// memory.
class CText
{
public:
    CText() = default;
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;

    void Read(std::string_view bytes);
    const std::vector<CLine>& Lines() const { return m_lines; }
    // The header line of the first section of the name, or npos.
    std::size_t SectionLine(std::string_view strSection) const;
    // The first line of the key in the section whose header is line nSection, or npos.
    std::size_t KeyLine(std::size_t nSection, std::string_view strKey) const;
    bool HasSection(std::string_view strSection) const;
    bool Find(std::string_view strSection, std::string_view strKey, std::string* pValue) const;

private:
    std::string m_bytes;
    std::vector<CLine> m_lines;
};

// The bytes the text must have after each edit, into *pBytes.
void SetValue(const CText& text, std::string_view strSection, std::string_view strKey,
              std::string_view strValue, std::string* pBytes);
void DeleteKey(const CText& text, std::string_view strSection, std::string_view strKey,
               std::string* pBytes);
void DeleteSection(const CText& text, std::string_view strSection, std::string* pBytes);
} // namespace reference
