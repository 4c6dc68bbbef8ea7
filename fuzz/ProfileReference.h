// The profile rules written out plainly, one line at a time: the reference that the fuzz
// targets hold the INI index and editor to. Slow and obvious on purpose.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace reference
{
std::string Trim(const std::string& str);
// A name as it matches: trimmed, ASCII letters in lower case.
std::string MatchName(const std::string& str);
std::string Unquote(const std::string& str);

struct CLine
{
    std::string strText;
    std::string strEnd;
    enum
    {
        kOther,
        kSection,
        kKey
    } kind = kOther;
    std::string strName;  // trimmed, as spelled
    std::string strLower; // the name as it matches
    std::string strValue; // keys: trimmed, quotes on
};

// One version of a text, read as a whole: its lines and the first section of each name.
struct CText
{
    std::vector<CLine> lines;
    std::map<std::string, std::size_t> sections; // matching name to its header line

    explicit CText(const std::string& bytes);
    // The first line of the key in the section whose header is line nSection, or npos.
    std::size_t KeyLine(std::size_t nSection, const std::string& strKey) const;
    bool HasSection(const std::string& strSection) const;
    bool Find(const std::string& strSection, const std::string& strKey, std::string* pValue) const;
};

// The bytes the text must have after each edit.
std::string SetValue(const CText& text, const std::string& strSection, const std::string& strKey,
                     const std::string& strValue);
std::string DeleteKey(const CText& text, const std::string& strSection, const std::string& strKey);
std::string DeleteSection(const CText& text, const std::string& strSection);
} // namespace reference
