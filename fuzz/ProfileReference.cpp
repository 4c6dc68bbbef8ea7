// The reference profile reader and editor: every rule as a plain loop over whole lines.
#include "ProfileReference.h"

#include <algorithm>

namespace reference
{
namespace
{
bool Blank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f' || ch == '\x1a';
}

void Classify(CLine& line, bool bFirst)
{
    const std::string& str = line.strText;
    std::size_t i = (bFirst && str.compare(0, 3, "\xEF\xBB\xBF") == 0) ? 3 : 0;
    while (i < str.size() && Blank(str[i]))
    {
        ++i;
    }
    if (i == str.size() || str[i] == ';')
    {
        return;
    }
    const std::size_t nClose = str[i] == '[' ? str.find(']', i) : std::string::npos;
    if (nClose != std::string::npos)
    {
        line.kind = CLine::kSection;
        line.strName = Trim(str.substr(i + 1, nClose - i - 1));
        line.strLower = MatchName(line.strName);
        return;
    }
    const std::size_t nEq = str.find('=', i);
    if (nEq != std::string::npos)
    {
        line.kind = CLine::kKey;
        line.strName = Trim(str.substr(i, nEq - i));
        line.strLower = MatchName(line.strName);
        line.strValue = Trim(str.substr(nEq + 1));
    }
}
} // namespace

std::string Trim(const std::string& str)
{
    std::size_t nBegin = 0;
    std::size_t nEnd = str.size();
    while (nBegin < nEnd && Blank(str[nBegin]))
    {
        ++nBegin;
    }
    while (nEnd > nBegin && Blank(str[nEnd - 1]))
    {
        --nEnd;
    }
    return str.substr(nBegin, nEnd - nBegin);
}

std::string MatchName(const std::string& str)
{
    std::string strName = Trim(str);
    for (char& ch : strName)
    {
        if (ch >= 'A' && ch <= 'Z')
        {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return strName;
}

std::string Unquote(const std::string& str)
{
    if (str.size() >= 2 && (str[0] == '"' || str[0] == '\'') && str.back() == str[0])
    {
        return str.substr(1, str.size() - 2);
    }
    return str;
}

CText::CText(const std::string& bytes)
{
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                           std::count(bytes.begin(), bytes.end(), '\r')) +
                  1);
    // A line ends at CR LF, at LF or at CR.
    std::size_t i = 0;
    while (i < bytes.size())
    {
        CLine line;
        const std::size_t nEnd = std::min(bytes.find_first_of("\r\n", i), bytes.size());
        line.strText = bytes.substr(i, nEnd - i);
        i = nEnd;
        if (i < bytes.size() && bytes[i] == '\r')
        {
            line.strEnd += bytes[i++];
        }
        if (i < bytes.size() && bytes[i] == '\n')
        {
            line.strEnd += bytes[i++];
        }
        Classify(line, lines.empty());
        if (line.kind == CLine::kSection)
        {
            sections.emplace(line.strLower, lines.size());
        }
        lines.push_back(std::move(line));
    }
}

std::size_t CText::KeyLine(std::size_t nSection, const std::string& strKey) const
{
    const std::string strLower = MatchName(strKey);
    for (std::size_t i = nSection + 1; i < lines.size() && lines[i].kind != CLine::kSection; ++i)
    {
        if (lines[i].kind == CLine::kKey && lines[i].strLower == strLower)
        {
            return i;
        }
    }
    return std::string::npos;
}

bool CText::HasSection(const std::string& strSection) const
{
    return sections.count(MatchName(strSection)) != 0;
}

bool CText::Find(const std::string& strSection, const std::string& strKey,
                 std::string* pValue) const
{
    const auto it = sections.find(MatchName(strSection));
    if (it == sections.end())
    {
        return false;
    }
    const std::size_t nLine = KeyLine(it->second, strKey);
    if (nLine == std::string::npos)
    {
        return false;
    }
    *pValue = Unquote(lines[nLine].strValue);
    return true;
}

std::string SetValue(const CText& text, const std::string& strSection, const std::string& strKey,
                     const std::string& strValue)
{
    const std::vector<CLine>& lines = text.lines;
    const std::string strKeyLine = Trim(strKey) + "=" + strValue + "\r\n";
    // Where the new line goes (npos: the key's line is rewritten), and which line is rewritten.
    std::size_t nInsertAt = lines.size();
    std::size_t nRewrite = std::string::npos;
    std::string strInsert;
    const auto it = text.sections.find(MatchName(strSection));
    if (it == text.sections.end())
    {
        strInsert = "[" + Trim(strSection) + "]\r\n" + strKeyLine;
    }
    else if ((nRewrite = text.KeyLine(it->second, strKey)) != std::string::npos)
    {
        nInsertAt = std::string::npos;
    }
    else
    {
        nInsertAt = it->second + 1;
        for (std::size_t i = it->second + 1; i < lines.size() && lines[i].kind != CLine::kSection;
             ++i)
        {
            if (lines[i].kind == CLine::kKey)
            {
                nInsertAt = i + 1;
            }
        }
        strInsert = strKeyLine;
    }
    std::string bytes;
    for (std::size_t i = 0; i <= lines.size(); ++i)
    {
        if (i == nInsertAt)
        {
            // Whatever goes after a last line without a line end gives it one first.
            if (i > 0 && lines[i - 1].strEnd.empty())
            {
                bytes += "\r\n";
            }
            bytes += strInsert;
        }
        if (i == lines.size())
        {
            break;
        }
        bytes += i == nRewrite ? lines[i].strName + "=" + strValue : lines[i].strText;
        bytes += lines[i].strEnd;
    }
    return bytes;
}

std::string DeleteKey(const CText& text, const std::string& strSection, const std::string& strKey)
{
    const auto it = text.sections.find(MatchName(strSection));
    const std::string strLower = MatchName(strKey);
    std::string bytes;
    bool bInSection = false;
    for (std::size_t i = 0; i < text.lines.size(); ++i)
    {
        const CLine& line = text.lines[i];
        if (line.kind == CLine::kSection)
        {
            bInSection = it != text.sections.end() && i == it->second;
        }
        else if (bInSection && line.kind == CLine::kKey && line.strLower == strLower)
        {
            continue;
        }
        bytes += line.strText + line.strEnd;
    }
    return bytes;
}

std::string DeleteSection(const CText& text, const std::string& strSection)
{
    const std::string strLower = MatchName(strSection);
    std::string bytes;
    bool bDropping = false;
    for (const CLine& line : text.lines)
    {
        if (line.kind == CLine::kSection)
        {
            bDropping = line.strLower == strLower;
        }
        if (!bDropping)
        {
            bytes += line.strText + line.strEnd;
        }
    }
    return bytes;
}
} // namespace reference
