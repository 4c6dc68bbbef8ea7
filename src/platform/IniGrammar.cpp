// The INI text grammar: what a line is, where it ends, and how names compare.
#include "platform/IniGrammar.h"

#include <cstring>
#include <random>

namespace ini
{
namespace
{
char LowerAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}
} // namespace

bool IsBlank(char ch)
{
    // Ctrl-Z counts as a blank: old DOS editors ended text files with it.
    return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f' || ch == '\x1a';
}

CSpan Trim(const char* p, const char* e)
{
    while (p < e && IsBlank(*p))
    {
        ++p;
    }
    while (e > p && IsBlank(e[-1]))
    {
        --e;
    }
    return {p, static_cast<std::size_t>(e - p)};
}

std::string TrimmedName(const std::string& strName)
{
    const CSpan span = Trim(strName.data(), strName.data() + strName.size());
    return std::string(span.p, span.n);
}

std::string LowerName(const std::string& strName)
{
    std::string str = TrimmedName(strName);
    for (char& ch : str)
    {
        ch = LowerAscii(ch);
    }
    return str;
}

bool NameEquals(CSpan name, const std::string& strLowerName)
{
    if (name.n != strLowerName.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < name.n; ++i)
    {
        if (LowerAscii(name.p[i]) != strLowerName[i])
        {
            return false;
        }
    }
    return true;
}

std::uint32_t HashName(CSpan name, std::uint32_t nSeed)
{
    std::uint32_t h = 2166136261u ^ nSeed; // FNV-1a
    for (std::size_t i = 0; i < name.n; ++i)
    {
        h ^= static_cast<unsigned char>(LowerAscii(name.p[i]));
        h *= 16777619u;
    }
    return h;
}

std::uint32_t ProcessHashSeed()
{
    static const std::uint32_t nSeed = std::random_device{}();
    return nSeed;
}

CLineInfo ClassifyLine(const char* p, const char* e)
{
    CLineInfo info;
    while (p < e && IsBlank(*p))
    {
        ++p;
    }
    if (p == e || *p == ';')
    {
        return info;
    }
    if (*p == '[')
    {
        const char* pClose = static_cast<const char*>(std::memchr(p, ']', e - p));
        if (pClose != nullptr)
        {
            info.kind = ELineKind::Section;
            info.name = Trim(p + 1, pClose);
            return info;
        }
        // Without "]" the line may still be a key, as the Windows reader takes it.
    }
    const char* pEq = static_cast<const char*>(std::memchr(p, '=', e - p));
    if (pEq == nullptr)
    {
        return info;
    }
    info.kind = ELineKind::Key;
    info.name = Trim(p, pEq);
    info.value = Trim(pEq + 1, e);
    return info;
}

const char* LineEnd(const char* p, const char* e)
{
    while (p < e && *p != '\r' && *p != '\n')
    {
        ++p;
    }
    return p;
}

const char* NextLine(const char* pEnd, const char* e)
{
    if (pEnd < e && *pEnd == '\r')
    {
        ++pEnd;
        if (pEnd < e && *pEnd == '\n')
        {
            ++pEnd;
        }
    }
    else if (pEnd < e)
    {
        ++pEnd;
    }
    return pEnd;
}

std::size_t BomLength(const char* p, const char* e)
{
    return (e - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) ? 3 : 0;
}

CSpan Unquote(CSpan value)
{
    if (value.n >= 2 && (value.p[0] == '"' || value.p[0] == '\'') &&
        value.p[value.n - 1] == value.p[0])
    {
        return {value.p + 1, value.n - 2};
    }
    return value;
}
} // namespace ini
