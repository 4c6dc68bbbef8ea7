// CProfileText: the lines of an INI text grouped by section, with an index of section names.
#include "platform/ProfileText.h"

#include "platform/IniGrammar.h"

#include <algorithm>
#include <utility>

namespace
{
// Splits an INI text into lines, edits them in memory and joins them again. The constructor files
// each line under the section header above it, or in the preamble when there is none yet, and then
// indexes the sections by matching name. SetValue and DeleteKey reach a single section through
// that index, DeleteSection goes through them all, and ToBytes writes the lines out in order. The
// index holds positions in m_sections, so it must be brought up to date whenever sections are
// added or shift.
ini::CLineInfo Classify(const std::string& strText)
{
    return ini::ClassifyLine(strText.data(), strText.data() + strText.size());
}

// The literal that spells a line end of the text.
std::string_view LineEndOf(std::string_view end)
{
    // CLine::end is a view and owns nothing, so it has to point at a literal; a view into the
    // constructor's argument would dangle once that string is gone.
    for (const std::string_view literal : {"\r\n", "\n", "\r"})
    {
        if (end == literal)
        {
            return literal;
        }
    }
    return "";
}

bool IsKey(const std::string& strText, const std::string& strLowerKey)
{
    const ini::CLineInfo info = Classify(strText);
    return info.kind == ini::ELineKind::Key && ini::NameEquals(info.name, strLowerKey);
}
} // namespace

CProfileText::CProfileText(const std::string& bytes)
{
    const char* const pBase = bytes.data();
    const char* const e = pBase + bytes.size();
    const char* p = pBase;
    while (p < e)
    {
        const char* pEnd = ini::LineEnd(p, e);
        const char* pNext = ini::NextLine(pEnd, e);
        CLine line{std::string(p, pEnd), LineEndOf(std::string_view(pEnd, pNext - pEnd))};
        // Only the first line can carry a byte order mark. It is skipped for classifying but stays
        // in strText, so that ToBytes gives it back.
        const char* pText = (p == pBase) ? p + ini::BomLength(p, pEnd) : p;
        if (ini::ClassifyLine(pText, pEnd).kind == ini::ELineKind::Section)
        {
            m_sections.push_back(CSection{std::move(line), {}});
        }
        else if (m_sections.empty())
        {
            m_preamble.push_back(std::move(line));
        }
        else
        {
            m_sections.back().lines.push_back(std::move(line));
        }
        p = pNext;
    }
    IndexSections();
}

std::string CProfileText::SectionName(std::size_t nSection) const
{
    const std::string& strText = m_sections[nSection].header.strText;
    const char* p = strText.data();
    const char* e = p + strText.size();
    if (nSection == 0 && m_preamble.empty())
    {
        p += ini::BomLength(p, e);
    }
    // The name is a span into strText, so it is copied into a string of its own before it is
    // lowered.
    const ini::CSpan name = ini::ClassifyLine(p, e).name;
    return ini::LowerName(std::string(name.p, name.n));
}

void CProfileText::IndexSections()
{
    m_sectionIndex.clear();
    m_sectionIndex.reserve(m_sections.size());
    for (std::size_t i = 0; i < m_sections.size(); ++i)
    {
        // emplace leaves an entry that is already there, so the first of several equal names wins:
        // with [A], [B], [A] the index sends that name to 0, not 2.
        m_sectionIndex.emplace(SectionName(i), i);
    }
}

// Null only when the text has no lines at all. The pointer goes into one of the vectors, so it
// must be used before anything is added to them.
CProfileText::CLine* CProfileText::LastLine()
{
    if (!m_sections.empty())
    {
        CSection& section = m_sections.back();
        return section.lines.empty() ? &section.header : &section.lines.back();
    }
    return m_preamble.empty() ? nullptr : &m_preamble.back();
}

void CProfileText::SetValue(const std::string& strSection, const std::string& strKey,
                            const std::string& strValue)
{
    const std::string strSectionName = ini::TrimmedName(strSection);
    const std::string strKeyName = ini::TrimmedName(strKey);
    const std::string strLowerSection = ini::LowerName(strSectionName);
    const std::string strLowerKey = ini::LowerName(strKeyName);

    const auto itSection = m_sectionIndex.find(strLowerSection);
    if (itSection == m_sectionIndex.end())
    {
        CLine* pLast = LastLine();
        // Without this, adding [B] to a text that stops at "a=1" would give "a=1[B]" on one line.
        if (pLast != nullptr && pLast->end.empty())
        {
            pLast->end = "\r\n";
        }
        // Has to come before the push_back: the size is still the position the new section is
        // about to take.
        m_sectionIndex.emplace(strLowerSection, m_sections.size());
        m_sections.push_back(CSection{CLine{"[" + strSectionName + "]", "\r\n"},
                                      {CLine{strKeyName + "=" + strValue, "\r\n"}}});
        return;
    }

    CSection& section = m_sections[itSection->second];
    // One past the last key line, or 0 when the section has none. For the lines "; note", "a=1"
    // and an empty one it ends as 2, so a new key goes above the empty line and not below it.
    std::size_t nAfterLastKey = 0;
    for (std::size_t i = 0; i < section.lines.size(); ++i)
    {
        CLine& line = section.lines[i];
        const ini::CLineInfo info = Classify(line.strText);
        if (info.kind != ini::ELineKind::Key)
        {
            continue;
        }
        if (ini::NameEquals(info.name, strLowerKey))
        {
            // The key keeps the spelling it has in the text, and its line its line end.
            line.strText = std::string(info.name.p, info.name.n) + "=" + strValue;
            return;
        }
        nAfterLastKey = i + 1;
    }
    // The line the new one will follow. It may be the last of the text and lack a line end, which
    // is put right before the insert, since inserting can leave this reference invalid.
    CLine& before = nAfterLastKey == 0 ? section.header : section.lines[nAfterLastKey - 1];
    if (before.end.empty())
    {
        before.end = "\r\n";
    }
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(nAfterLastKey),
                         CLine{strKeyName + "=" + strValue, "\r\n"});
}

void CProfileText::DeleteKey(const std::string& strSection, const std::string& strKey)
{
    const auto itSection = m_sectionIndex.find(ini::LowerName(strSection));
    if (itSection == m_sectionIndex.end())
    {
        return;
    }
    CSection& section = m_sections[itSection->second];
    const std::string strLowerKey = ini::LowerName(strKey);
    std::vector<CLine> kept;
    bool bRemoved = false;
    for (CLine& line : section.lines)
    {
        if (IsKey(line.strText, strLowerKey))
        {
            bRemoved = true;
            continue;
        }
        // With the lines between them gone, a line ending in CR and an empty line ending in
        // LF are one line ending in CR LF, as a reader of the text sees them.
        CLine& previous = kept.empty() ? section.header : kept.back();
        // For example, "x=1" CR, "k=2" CR LF and an empty line ending in LF: deleting k leaves CR
        // right before LF, so the two lines are stored as "x=1" CR LF. The bytes written are the
        // same either way.
        if (bRemoved && previous.end == "\r" && line.strText.empty() && line.end == "\n")
        {
            previous.end = "\r\n";
            bRemoved = false;
            continue;
        }
        // Only the first line kept after a removal has a new neighbour, so the flag lasts no
        // further than that.
        bRemoved = false;
        kept.push_back(std::move(line));
    }
    section.lines = std::move(kept);
}

void CProfileText::DeleteSection(const std::string& strSection)
{
    const std::string strLower = ini::LowerName(strSection);
    if (m_sectionIndex.count(strLower) == 0)
    {
        return;
    }
    // What follows a removed section is another section's header or the end of the text, so
    // no lines run together here.
    std::vector<CSection> kept;
    // The index knows only the first section of a name, so each name is worked out afresh. The
    // survivors go to a second vector because SectionName works by position, and erasing in this
    // loop would shift the sections still to be checked.
    for (std::size_t i = 0; i < m_sections.size(); ++i)
    {
        if (SectionName(i) != strLower)
        {
            kept.push_back(std::move(m_sections[i]));
        }
    }
    m_sections = std::move(kept);
    IndexSections();
}

std::string CProfileText::ToBytes() const
{
    // Measured first, so that the text is put together in one piece of memory.
    std::size_t nSize = 0;
    ForEachLine([&nSize](const CLine& line) { nSize += line.strText.size() + line.end.size(); });
    std::string bytes;
    bytes.reserve(nSize);
    ForEachLine([&bytes](const CLine& line) { bytes.append(line.strText).append(line.end); });
    return bytes;
}
