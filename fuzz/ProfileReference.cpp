// The reference profile reader and editor: every rule as a plain loop over whole lines.
#include "ProfileReference.h"

#include <algorithm>

namespace reference
{
namespace
{
// CR and LF are not blanks here: in the lines of a text they are already split off as line ends.
bool Blank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f' || ch == '\x1a';
}

// Only ASCII letters change, whatever the locale. Bytes of 0x80 and above stay as they are, so an
// accented letter matches only its exact bytes.
char Lower(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

std::string_view TrimView(std::string_view str)
{
    while (!str.empty() && Blank(str.front()))
    {
        str.remove_prefix(1);
    }
    while (!str.empty() && Blank(str.back()))
    {
        str.remove_suffix(1);
    }
    return str;
}

// Whether a name in the text matches one already in matching form.
bool Matches(std::string_view name, const std::string& strMatch)
{
    // Comparing the sizes first keeps std::equal from running past strMatch. Only the text's side
    // is lowered, so strMatch must come from MatchName.
    return name.size() == strMatch.size() &&
           std::equal(name.begin(), name.end(), strMatch.begin(),
                      [](char a, char b) { return Lower(a) == b; });
}

// Sets the kind, name and value of a line whose text is already set. A line that fits no rule
// keeps the default kOther and empty views.
void Classify(CLine& line, bool bFirst)
{
    std::string_view str = line.text;
    // The byte order mark is skipped only for classifying and stays in line.text, so an edit still
    // writes it out. Left in front, it would hide a "[" at the start of the text.
    if (bFirst && str.substr(0, 3) == "\xEF\xBB\xBF")
    {
        str.remove_prefix(3);
    }
    while (!str.empty() && Blank(str.front()))
    {
        str.remove_prefix(1);
    }
    // Returning before the "=" test keeps a comment such as ";a=b" from counting as a key.
    if (str.empty() || str[0] == ';')
    {
        return;
    }
    // The first "]" ends the name and the rest of the line is ignored. A "[" line without "]" goes
    // on to the key test, so "[a=b" is a key named "[a".
    const std::size_t nClose = str[0] == '[' ? str.find(']') : std::string_view::npos;
    if (nClose != std::string_view::npos)
    {
        line.kind = CLine::kSection;
        line.name = TrimView(str.substr(1, nClose - 1));
        return;
    }
    // The first "=" divides the line: "a=b=c" is key "a" with value "b=c", and "=x" is a key with
    // an empty name.
    const std::size_t nEq = str.find('=');
    if (nEq != std::string_view::npos)
    {
        line.kind = CLine::kKey;
        line.name = TrimView(str.substr(0, nEq));
        line.value = TrimView(str.substr(nEq + 1));
    }
}

void Append(std::string& bytes, const CLine& line)
{
    bytes.append(line.text).append(line.end);
}
} // namespace

std::string Trim(std::string_view str)
{
    return std::string(TrimView(str));
}

std::string MatchName(std::string_view str)
{
    std::string strName = Trim(str);
    std::transform(strName.begin(), strName.end(), strName.begin(), Lower);
    return strName;
}

// Takes off one pair of equal quotes and keeps blanks inside them. The size test stops a lone
// quote from serving as both ends.
std::string Unquote(std::string_view str)
{
    if (str.size() >= 2 && (str[0] == '"' || str[0] == '\'') && str.back() == str[0])
    {
        str = str.substr(1, str.size() - 2);
    }
    return std::string(str);
}

// The views in m_lines point into m_bytes, so each call invalidates the lines and views taken from
// the call before.
void CText::Read(std::string_view bytes)
{
    m_bytes.assign(bytes.data(), bytes.size());
    m_lines.clear();
    const std::string_view text = m_bytes;
    // A line ends at CR LF, at LF or at CR.
    std::size_t i = 0;
    // Each pass takes at least one byte. An empty text has no lines, a final line end adds no
    // empty line, and only the last line can have an empty end.
    while (i < text.size())
    {
        CLine line;
        std::size_t nEnd = i;
        while (nEnd < text.size() && text[nEnd] != '\r' && text[nEnd] != '\n')
        {
            ++nEnd;
        }
        line.text = text.substr(i, nEnd - i);
        std::size_t nNext = nEnd;
        // CR and then LF are each optional, so CR LF is one line end, while LF CR is two: the CR
        // ends an empty line of its own.
        if (nNext < text.size() && text[nNext] == '\r')
        {
            ++nNext;
        }
        if (nNext < text.size() && text[nNext] == '\n')
        {
            ++nNext;
        }
        line.end = text.substr(nEnd, nNext - nEnd);
        i = nNext;
        Classify(line, m_lines.empty());
        m_lines.push_back(line);
    }
}

std::size_t CText::SectionLine(std::string_view strSection) const
{
    const std::string strMatch = MatchName(strSection);
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        if (m_lines[i].kind == CLine::kSection && Matches(m_lines[i].name, strMatch))
        {
            return i;
        }
    }
    return std::string::npos;
}

std::size_t CText::KeyLine(std::size_t nSection, std::string_view strKey) const
{
    const std::string strMatch = MatchName(strKey);
    // The search stops at the next header, so keys under a later section of the same name are not
    // seen. nSection must not be npos: npos + 1 wraps to 0 and would search the lines before the
    // first header.
    for (std::size_t i = nSection + 1; i < m_lines.size() && m_lines[i].kind != CLine::kSection;
         ++i)
    {
        if (m_lines[i].kind == CLine::kKey && Matches(m_lines[i].name, strMatch))
        {
            return i;
        }
    }
    return std::string::npos;
}

bool CText::HasSection(std::string_view strSection) const
{
    return SectionLine(strSection) != std::string::npos;
}

// *pValue is written only when the key is found. Quotes come off here, as the line's own value
// keeps them.
bool CText::Find(std::string_view strSection, std::string_view strKey, std::string* pValue) const
{
    const std::size_t nSection = SectionLine(strSection);
    const std::size_t nLine =
        nSection == std::string::npos ? std::string::npos : KeyLine(nSection, strKey);
    if (nLine == std::string::npos)
    {
        return false;
    }
    *pValue = Unquote(m_lines[nLine].value);
    return true;
}

// Builds the whole new text in *pBytes, either inserting one piece or rewriting one line. strValue
// must not point into *pBytes, which is cleared before a rewritten line takes the value.
void SetValue(const CText& text, std::string_view strSection, std::string_view strKey,
              std::string_view strValue, std::string* pBytes)
{
    const std::vector<CLine>& lines = text.Lines();
    const std::string strKeyLine = Trim(strKey) + "=" + std::string(strValue) + "\r\n";
    // Where a new line goes (npos: nowhere, the key's line is rewritten), what it is, and which
    // line is rewritten.
    std::size_t nInsertAt = lines.size();
    std::size_t nRewrite = std::string::npos;
    std::string strInsert;
    const std::size_t nSection = text.SectionLine(strSection);
    if (nSection == std::string::npos)
    {
        strInsert = "[" + Trim(strSection) + "]\r\n" + strKeyLine;
    }
    else if ((nRewrite = text.KeyLine(nSection, strKey)) != std::string::npos)
    {
        nInsertAt = std::string::npos;
    }
    else
    {
        nInsertAt = nSection + 1;
        for (std::size_t i = nSection + 1; i < lines.size() && lines[i].kind != CLine::kSection;
             ++i)
        {
            if (lines[i].kind == CLine::kKey)
            {
                nInsertAt = i + 1;
            }
        }
        strInsert = strKeyLine;
    }
    std::string& bytes = *pBytes;
    bytes.clear();
    // The extra pass at lines.size() allows an insertion after the last line, and into an empty
    // text.
    for (std::size_t i = 0; i <= lines.size(); ++i)
    {
        if (i == nInsertAt)
        {
            // Whatever goes after a last line without a line end gives it one first.
            if (i > 0 && lines[i - 1].end.empty())
            {
                bytes += "\r\n";
            }
            bytes += strInsert;
        }
        if (i == lines.size())
        {
            break;
        }
        if (i == nRewrite)
        {
            // The name keeps its spelling and the line its own end, but blanks around name and
            // value and any old quotes go. Later duplicates of the key stay.
            bytes.append(lines[i].name).append("=").append(strValue).append(lines[i].end);
        }
        else
        {
            Append(bytes, lines[i]);
        }
    }
}

// Drops every line of the key in the first section of the name, since a duplicate left behind
// would become the value read. Without such a section, nSection is npos and all lines are copied.
void DeleteKey(const CText& text, std::string_view strSection, std::string_view strKey,
               std::string* pBytes)
{
    const std::size_t nSection = text.SectionLine(strSection);
    const std::string strMatch = MatchName(strKey);
    std::string& bytes = *pBytes;
    bytes.clear();
    bool bInSection = false;
    for (std::size_t i = 0; i < text.Lines().size(); ++i)
    {
        const CLine& line = text.Lines()[i];
        if (line.kind == CLine::kSection)
        {
            bInSection = i == nSection;
        }
        else if (bInSection && line.kind == CLine::kKey && Matches(line.name, strMatch))
        {
            continue;
        }
        Append(bytes, line);
    }
}

// Drops every section of the name, each with its comments and empty lines up to the next header.
// Removing only the first would let SectionLine find the next one. Lines before the first header
// stay.
void DeleteSection(const CText& text, std::string_view strSection, std::string* pBytes)
{
    const std::string strMatch = MatchName(strSection);
    std::string& bytes = *pBytes;
    bytes.clear();
    bool bDropping = false;
    for (const CLine& line : text.Lines())
    {
        if (line.kind == CLine::kSection)
        {
            bDropping = Matches(line.name, strMatch);
        }
        if (!bDropping)
        {
            Append(bytes, line);
        }
    }
}
} // namespace reference
