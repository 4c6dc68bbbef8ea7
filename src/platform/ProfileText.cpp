// CProfileText: the lines of an INI text grouped by section, with indexes of their names.
#include "platform/ProfileText.h"

#include "platform/IniGrammar.h"

#include <algorithm>
#include <utility>

namespace
{
std::string Lower(ini::CSpan span)
{
    return ini::LowerName(std::string(span.p, span.n));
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
        CLine line{std::string(p, pEnd), std::string(pEnd, pNext)};
        const char* pText = (p == pBase) ? p + ini::BomLength(p, pEnd) : p;
        const ini::CLineInfo info = ini::ClassifyLine(pText, pEnd);
        if (info.kind == ini::ELineKind::Section)
        {
            m_sectionIndex.emplace(Lower(info.name), m_sections.size());
            m_sections.push_back(CSection{std::move(line), {}, {}, 0});
        }
        else if (m_sections.empty())
        {
            m_preamble.push_back(std::move(line));
        }
        else
        {
            CSection& section = m_sections.back();
            if (info.kind == ini::ELineKind::Key)
            {
                section.keyLines.emplace(Lower(info.name), section.lines.size());
                section.nAfterLastKey = section.lines.size() + 1;
            }
            section.lines.push_back(std::move(line));
        }
        p = pNext;
    }
}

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

    auto itSection = m_sectionIndex.find(strLowerSection);
    if (itSection == m_sectionIndex.end())
    {
        CLine* pLast = LastLine();
        if (pLast != nullptr && pLast->strEnd.empty())
        {
            pLast->strEnd = "\r\n";
        }
        CSection section;
        section.header = CLine{"[" + strSectionName + "]", "\r\n"};
        section.lines.push_back(CLine{strKeyName + "=" + strValue, "\r\n"});
        section.keyLines.emplace(strLowerKey, 0);
        section.nAfterLastKey = 1;
        m_sectionIndex.emplace(strLowerSection, m_sections.size());
        m_sections.push_back(std::move(section));
        return;
    }

    CSection& section = m_sections[itSection->second];
    auto itKey = section.keyLines.find(strLowerKey);
    if (itKey != section.keyLines.end())
    {
        // The key keeps the spelling it has in the text, and its line its line end.
        CLine& line = section.lines[itKey->second];
        const ini::CLineInfo info =
            ini::ClassifyLine(line.strText.data(), line.strText.data() + line.strText.size());
        line.strText = std::string(info.name.p, info.name.n) + "=" + strValue;
        return;
    }
    const std::size_t nAt = section.nAfterLastKey;
    CLine& before = nAt == 0 ? section.header : section.lines[nAt - 1];
    if (before.strEnd.empty())
    {
        before.strEnd = "\r\n";
    }
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(nAt),
                         CLine{strKeyName + "=" + strValue, "\r\n"});
    section.keyLines.emplace(strLowerKey, nAt);
    section.nAfterLastKey = nAt + 1;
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
    if (section.keyLines.count(strLowerKey) == 0)
    {
        return;
    }
    auto itEnd = std::remove_if(
        section.lines.begin(), section.lines.end(),
        [&](const CLine& line)
        {
            const ini::CLineInfo info =
                ini::ClassifyLine(line.strText.data(), line.strText.data() + line.strText.size());
            return info.kind == ini::ELineKind::Key && ini::NameEquals(info.name, strLowerKey);
        });
    section.lines.erase(itEnd, section.lines.end());
    // The lines around a removed one can now read as one: "x" ending in CR before an empty line
    // ending in LF is "x" ending in CR LF. Reading the text again keeps this object's lines the
    // lines a reader sees, for every later edit.
    *this = CProfileText(ToBytes());
}

void CProfileText::DeleteSection(const std::string& strSection)
{
    const std::string strLower = ini::LowerName(strSection);
    if (m_sectionIndex.count(strLower) == 0)
    {
        return;
    }
    std::vector<CSection> kept;
    for (std::size_t i = 0; i < m_sections.size(); ++i)
    {
        const std::string& strText = m_sections[i].header.strText;
        const char* p = strText.data();
        const char* e = p + strText.size();
        if (i == 0 && m_preamble.empty())
        {
            p += ini::BomLength(p, e); // the first line of the text
        }
        if (!ini::NameEquals(ini::ClassifyLine(p, e).name, strLower))
        {
            kept.push_back(std::move(m_sections[i]));
        }
    }
    m_sections = std::move(kept);
    *this = CProfileText(ToBytes());
}

std::string CProfileText::ToBytes() const
{
    std::string bytes;
    auto append = [&bytes](const CLine& line)
    {
        bytes += line.strText;
        bytes += line.strEnd;
    };
    std::for_each(m_preamble.begin(), m_preamble.end(), append);
    for (const CSection& section : m_sections)
    {
        append(section.header);
        std::for_each(section.lines.begin(), section.lines.end(), append);
    }
    return bytes;
}
