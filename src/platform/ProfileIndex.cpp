// CProfileIndex: one pass over the text finds every section; lookups then cost one section.
#include "platform/ProfileIndex.h"

#include "platform/IniGrammar.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
constexpr std::size_t kMaxIndexed = std::numeric_limits<std::uint32_t>::max();

// Calls f(nLineStart, name) for each section line of [pBase, e), the first line taken after its
// byte order mark.
template <typename F> void ForEachSection(const char* pBase, const char* e, F f)
{
    const char* p = pBase + ini::BomLength(pBase, e);
    while (p < e)
    {
        const char* pEnd = ini::LineEnd(p, e);
        const char* q = p;
        while (q < pEnd && ini::IsBlank(*q))
        {
            ++q;
        }
        // Most lines of a real file are keys: look no further than their first character.
        if (q < pEnd && *q == '[')
        {
            const ini::CLineInfo info = ini::ClassifyLine(q, pEnd);
            if (info.kind == ini::ELineKind::Section)
            {
                f(static_cast<std::size_t>(p - pBase), info.name);
            }
        }
        p = ini::NextLine(pEnd, e);
    }
}
} // namespace

CProfileIndex::CProfileIndex(std::string bytes) : m_bytes(std::move(bytes))
{
    if (m_bytes.size() > kMaxIndexed)
    {
        return; // every lookup scans
    }
    const char* const pBase = m_bytes.data();
    const char* const e = pBase + m_bytes.size();
    const std::uint32_t nSeed = ini::ProcessHashSeed();

    // Calls f(entry) for each section line whose name's hash was not met lately. A small table
    // of the hashes last met keeps a file of one name, or of a few names over and over, to a
    // few entries; the section lines that still make one take five bytes or more each.
    // (No more slots than a text this long can use: a small text is indexed at every load.)
    std::vector<std::uint64_t> recent(std::min<std::size_t>(4096, m_bytes.size() / 8 + 1));
    const auto forEachEntry = [&](auto f)
    {
        std::fill(recent.begin(), recent.end(), 0); // the hash plus one; 0 is empty
        ForEachSection(pBase, e,
                       [&](std::size_t nLine, ini::CSpan name)
                       {
                           const std::uint32_t h = ini::HashName(name, nSeed);
                           std::uint64_t& nRecent = recent[h % recent.size()];
                           if (nRecent != std::uint64_t{h} + 1)
                           {
                               nRecent = std::uint64_t{h} + 1;
                               f(std::uint64_t{h} << 32 | nLine);
                           }
                       });
    };
    // Counted first, so that the table is made once at its size, never copied while it grows.
    std::size_t nEntries = 0;
    forEachEntry([&](std::uint64_t) { ++nEntries; });
    m_entries.reserve(nEntries);
    forEachEntry([&](std::uint64_t nEntry) { m_entries.push_back(nEntry); });
    // In order of hash, then of place: the first entry of each hash is the first section line
    // with that hash, and the others can go.
    std::sort(m_entries.begin(), m_entries.end());
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](std::uint64_t a, std::uint64_t b)
                                { return a >> 32 == b >> 32; }),
                    m_entries.end());
}

std::size_t CProfileIndex::FirstLine() const
{
    return ini::BomLength(m_bytes.data(), m_bytes.data() + m_bytes.size());
}

std::size_t CProfileIndex::ScanForSection(const std::string& strLower, std::size_t nFrom) const
{
    const char* const pBase = m_bytes.data();
    const char* const e = pBase + m_bytes.size();
    const std::size_t nStart = std::max(nFrom, FirstLine());
    std::size_t nBody = kNone;
    const char* p = pBase + nStart;
    while (p < e && nBody == kNone)
    {
        const char* pEnd = ini::LineEnd(p, e);
        const ini::CLineInfo info = ini::ClassifyLine(p, pEnd);
        p = ini::NextLine(pEnd, e);
        if (info.kind == ini::ELineKind::Section && ini::NameEquals(info.name, strLower))
        {
            nBody = static_cast<std::size_t>(p - pBase);
        }
    }
    return nBody;
}

std::size_t CProfileIndex::FindSectionBody(const std::string& strLower) const
{
    if (m_bytes.size() > kMaxIndexed)
    {
        return ScanForSection(strLower, 0);
    }
    const std::uint32_t h =
        ini::HashName(ini::CSpan{strLower.data(), strLower.size()}, ini::ProcessHashSeed());
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::uint64_t{h} << 32);
    if (it == m_entries.end() || *it >> 32 != h)
    {
        return kNone;
    }
    const std::size_t nLine = static_cast<std::uint32_t>(*it);
    const char* const pBase = m_bytes.data();
    const char* const e = pBase + m_bytes.size();
    const char* pEnd = ini::LineEnd(pBase + nLine, e);
    if (ini::NameEquals(ini::ClassifyLine(pBase + nLine, pEnd).name, strLower))
    {
        return static_cast<std::size_t>(ini::NextLine(pEnd, e) - pBase);
    }
    // Another name with the same hash comes first; the one asked for, if any, is further on.
    return ScanForSection(strLower, ini::NextLine(pEnd, e) - pBase);
}

bool CProfileIndex::HasSection(const std::string& strSection) const
{
    return FindSectionBody(ini::LowerName(strSection)) != kNone;
}

bool CProfileIndex::Find(const std::string& strSection, const std::string& strKey,
                         std::string* pValue) const
{
    const std::size_t nBody = FindSectionBody(ini::LowerName(strSection));
    if (nBody == kNone)
    {
        return false;
    }
    const std::string strLowerKey = ini::LowerName(strKey);
    const char* const e = m_bytes.data() + m_bytes.size();
    for (const char* p = m_bytes.data() + nBody; p < e;)
    {
        const char* pEnd = ini::LineEnd(p, e);
        const ini::CLineInfo info = ini::ClassifyLine(p, pEnd);
        if (info.kind == ini::ELineKind::Section)
        {
            return false;
        }
        if (info.kind == ini::ELineKind::Key && ini::NameEquals(info.name, strLowerKey))
        {
            const ini::CSpan value = ini::Unquote(info.value);
            pValue->assign(value.p, value.n);
            return true;
        }
        p = ini::NextLine(pEnd, e);
    }
    return false;
}
