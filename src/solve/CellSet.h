// Sets of cells and of candidates as bit sets, for the chain finders: a group's cells, the cells
// that see all of a node's, a node's weak neighbours; each test a few word operations.
#pragma once

#include "solve/Grid.h"
#include "solve/Units.h"

#include <array>
#include <cstdint>

namespace solve
{
// A set of cells 0-80: bits 0-63 in the low word, 64-80 in the high one.
class CCellSet
{
public:
    constexpr CCellSet() = default;
    static constexpr CCellSet Of(int n)
    {
        CCellSet set;
        set.Add(n);
        return set;
    }

    constexpr void Add(int n)
    {
        if (n < 64)
        {
            m_nLow |= std::uint64_t{1} << n;
        }
        else
        {
            m_nHigh |= std::uint64_t{1} << (n - 64);
        }
    }
    constexpr void Remove(int n)
    {
        if (n < 64)
        {
            m_nLow &= ~(std::uint64_t{1} << n);
        }
        else
        {
            m_nHigh &= ~(std::uint64_t{1} << (n - 64));
        }
    }
    constexpr bool Has(int n) const
    {
        return n < 64 ? ((m_nLow >> n) & 1) != 0 : ((m_nHigh >> (n - 64)) & 1) != 0;
    }
    constexpr bool IsEmpty() const { return (m_nLow | m_nHigh) == 0; }
    int Count() const { return __builtin_popcountll(m_nLow) + __builtin_popcountll(m_nHigh); }
    // The lowest cell; -1 for the empty set.
    int First() const
    {
        if (m_nLow != 0)
        {
            return __builtin_ctzll(m_nLow);
        }
        return m_nHigh != 0 ? 64 + __builtin_ctzll(m_nHigh) : -1;
    }
    constexpr bool IsSubsetOf(const CCellSet& other) const
    {
        return (m_nLow & ~other.m_nLow) == 0 && (m_nHigh & ~other.m_nHigh) == 0;
    }
    constexpr bool Meets(const CCellSet& other) const
    {
        return (m_nLow & other.m_nLow) != 0 || (m_nHigh & other.m_nHigh) != 0;
    }

    constexpr CCellSet operator&(const CCellSet& other) const
    {
        return CCellSet(m_nLow & other.m_nLow, m_nHigh & other.m_nHigh);
    }
    constexpr CCellSet operator|(const CCellSet& other) const
    {
        return CCellSet(m_nLow | other.m_nLow, m_nHigh | other.m_nHigh);
    }
    // The cells of this set that are not in other.
    constexpr CCellSet Without(const CCellSet& other) const
    {
        return CCellSet(m_nLow & ~other.m_nLow, m_nHigh & ~other.m_nHigh);
    }
    constexpr CCellSet& operator&=(const CCellSet& other)
    {
        m_nLow &= other.m_nLow;
        m_nHigh &= other.m_nHigh;
        return *this;
    }
    constexpr CCellSet& operator|=(const CCellSet& other)
    {
        m_nLow |= other.m_nLow;
        m_nHigh |= other.m_nHigh;
        return *this;
    }
    constexpr bool operator==(const CCellSet& other) const
    {
        return m_nLow == other.m_nLow && m_nHigh == other.m_nHigh;
    }
    constexpr bool operator!=(const CCellSet& other) const { return !(*this == other); }
    // An order for sorting and maps.
    constexpr bool operator<(const CCellSet& other) const
    {
        return m_nHigh != other.m_nHigh ? m_nHigh < other.m_nHigh : m_nLow < other.m_nLow;
    }

    // Calls visit(n) for each cell, lowest first.
    template <typename TVisit> void ForEach(TVisit visit) const
    {
        for (std::uint64_t w = m_nLow; w != 0; w &= w - 1)
        {
            visit(__builtin_ctzll(w));
        }
        for (std::uint64_t w = m_nHigh; w != 0; w &= w - 1)
        {
            visit(64 + __builtin_ctzll(w));
        }
    }

private:
    constexpr CCellSet(std::uint64_t nLow, std::uint64_t nHigh) : m_nLow(nLow), m_nHigh(nHigh) {}

    std::uint64_t m_nLow = 0;
    std::uint64_t m_nHigh = 0;
};

namespace detail
{
constexpr std::array<CCellSet, kCellCount> MakePeerSets()
{
    std::array<CCellSet, kCellCount> sets{};
    for (int n = 0; n < kCellCount; ++n)
    {
        for (int m : kPeers[n])
        {
            sets[n].Add(m);
        }
    }
    return sets;
}

constexpr std::array<CCellSet, kUnitCount> MakeUnitSets()
{
    std::array<CCellSet, kUnitCount> sets{};
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int m : kUnits[u])
        {
            sets[u].Add(m);
        }
    }
    return sets;
}
} // namespace detail

// kPeerSet[n]: the 20 peers of n; kUnitSet[u]: the nine cells of unit u.
inline constexpr std::array<CCellSet, kCellCount> kPeerSet = detail::MakePeerSets();
inline constexpr std::array<CCellSet, kUnitCount> kUnitSet = detail::MakeUnitSets();

// The cells (none of them in cells) that see every cell of a non-empty set.
inline CCellSet SeenByAll(const CCellSet& cells)
{
    CCellSet seen = kPeerSet[cells.First()];
    cells.ForEach([&](int n) { seen &= kPeerSet[n]; });
    return seen;
}

// A set of candidates: bit 9 * n + d - 1 stands for the digit d in cell n.
class CCandidateSet
{
public:
    static constexpr int Index(int n, int d) { return 9 * n + d - 1; }

    void Add(int n, int d) { Set(Index(n, d)); }
    bool Has(int n, int d) const { return Test(Index(n, d)); }
    void Set(int k) { m_words[k >> 6] |= std::uint64_t{1} << (k & 63); }
    void Reset(int k) { m_words[k >> 6] &= ~(std::uint64_t{1} << (k & 63)); }
    bool Test(int k) const { return ((m_words[k >> 6] >> (k & 63)) & 1) != 0; }
    bool IsEmpty() const
    {
        for (std::uint64_t w : m_words)
        {
            if (w != 0)
            {
                return false;
            }
        }
        return true;
    }
    int Count() const
    {
        int nCount = 0;
        for (std::uint64_t w : m_words)
        {
            nCount += __builtin_popcountll(w);
        }
        return nCount;
    }
    CCandidateSet operator&(const CCandidateSet& other) const
    {
        CCandidateSet set;
        for (std::size_t k = 0; k < m_words.size(); ++k)
        {
            set.m_words[k] = m_words[k] & other.m_words[k];
        }
        return set;
    }
    CCandidateSet& operator|=(const CCandidateSet& other)
    {
        for (std::size_t k = 0; k < m_words.size(); ++k)
        {
            m_words[k] |= other.m_words[k];
        }
        return *this;
    }
    CCandidateSet& operator&=(const CCandidateSet& other)
    {
        for (std::size_t k = 0; k < m_words.size(); ++k)
        {
            m_words[k] &= other.m_words[k];
        }
        return *this;
    }
    CCandidateSet Without(const CCandidateSet& other) const
    {
        CCandidateSet set;
        for (std::size_t k = 0; k < m_words.size(); ++k)
        {
            set.m_words[k] = m_words[k] & ~other.m_words[k];
        }
        return set;
    }
    bool operator==(const CCandidateSet& other) const { return m_words == other.m_words; }

    // Calls visit(n, d) for each candidate, by cell, then digit.
    template <typename TVisit> void ForEach(TVisit visit) const
    {
        for (std::size_t k = 0; k < m_words.size(); ++k)
        {
            for (std::uint64_t w = m_words[k]; w != 0; w &= w - 1)
            {
                const int nIndex = static_cast<int>(64 * k) + __builtin_ctzll(w);
                visit(nIndex / 9, nIndex % 9 + 1);
            }
        }
    }

private:
    std::array<std::uint64_t, 12> m_words{}; // 729 bits
};
} // namespace solve
