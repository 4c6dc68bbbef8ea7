// CProfileText: an INI text held in memory and edited line by line, keeping every untouched byte.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Edits follow the Windows rules, so that WritePrivateProfileString is this editor on a file:
// - SetValue replaces the first matching key line of the first matching section where it
//   stands (keeping the key's spelling and line end), or adds "key=value" after the last key
//   line of that section, or adds the section with the key at the end of the text;
// - DeleteKey removes every line of the key from the first matching section, DeleteSection
//   removes every section of that name with all its lines, so that afterwards a read finds
//   neither;
// - new lines end in CR LF, and a last line without a line end gets one before anything is
//   added after it; every other byte stays as it was.
// The lines are kept apart, grouped by section, so that an edit costs time in proportion to the
// lines of its section.
class CProfileText
{
public:
    CProfileText() = default;
    explicit CProfileText(const std::string& bytes);

    void SetValue(const std::string& strSection, const std::string& strKey,
                  const std::string& strValue);
    void DeleteKey(const std::string& strSection, const std::string& strKey);
    void DeleteSection(const std::string& strSection);
    std::string ToBytes() const;

private:
    struct CLine
    {
        std::string strText; // without its line end
        // "\r\n", "\n", "\r" or "" for a last line without one: always one of these literals.
        std::string_view end;
    };
    struct CSection
    {
        CLine header;
        std::vector<CLine> lines;
    };

    CLine* LastLine();
    // Calls f(line) for every line, in the order of the text.
    template <typename F> void ForEachLine(F f) const
    {
        std::for_each(m_preamble.begin(), m_preamble.end(), f);
        for (const CSection& section : m_sections)
        {
            f(section.header);
            std::for_each(section.lines.begin(), section.lines.end(), f);
        }
    }
    // The section's name as it matches; the first line of the text may carry a byte order mark.
    std::string SectionName(std::size_t nSection) const;
    void IndexSections();

    std::vector<CLine> m_preamble; // lines before the first section
    std::vector<CSection> m_sections;
    std::unordered_map<std::string, std::size_t> m_sectionIndex; // matching name, first one
};
