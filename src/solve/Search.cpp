// The band-mask search: placing, propagating singles, guessing on the most constrained cell.
#include "solve/Search.h"

#include <algorithm>
#include <array>

namespace solve
{
namespace
{
constexpr std::uint32_t kRow = 0x1ff;
constexpr std::uint32_t kBand = 0x7ffffff;

int BandOf(int n)
{
    return n / 27;
}

std::uint32_t BitOf(int n)
{
    return 1u << (n % 27);
}

// kPeerBands[n][b]: the peers of cell n in band b, as band bits.
constexpr std::array<std::array<std::uint32_t, 3>, kCellCount> MakePeerBands()
{
    std::array<std::array<std::uint32_t, 3>, kCellCount> table{};
    for (int n = 0; n < kCellCount; ++n)
    {
        for (int m : kPeers[static_cast<std::size_t>(n)])
        {
            table[static_cast<std::size_t>(n)][static_cast<std::size_t>(m / 27)] |= 1u << (m % 27);
        }
    }
    return table;
}
constexpr std::array<std::array<std::uint32_t, 3>, kCellCount> kPeerBands = MakePeerBands();

// A band's places of one digit, seen as a 3 x 3 matrix of mini-rows (a row's three cells in
// one box; mini-row 3 * row + box). Within the band the digit goes into exactly one mini-row of
// each row and of each box, so the mini-rows that can still hold it are those of the
// permutation matrices that fit the non-empty ones: the row and box interactions of the band
// (pointing and claiming) in one table look-up.
struct CBandTables
{
    // m_boxesOf[row]: the boxes (bit k) where a row's nine bits are not empty.
    std::uint8_t m_boxesOf[512];
    // The mini-rows that some permutation matrix within the non-empty ones uses (0: none fits).
    std::uint16_t m_fitting[512];
    // The mini-rows alone in their row or in their box.
    std::uint16_t m_alone[512];
    // The cells of a set of mini-rows.
    std::uint32_t m_cells[512];
};

constexpr CBandTables MakeBandTables()
{
    CBandTables t{};
    for (int row = 0; row < 512; ++row)
    {
        for (int k = 0; k < 3; ++k)
        {
            t.m_boxesOf[row] |= ((row >> (3 * k)) & 7) != 0 ? 1u << k : 0u;
        }
    }
    const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int s = 0; s < 512; ++s)
    {
        for (const auto& p : perms)
        {
            const int m = (1 << p[0]) | (1 << (3 + p[1])) | (1 << (6 + p[2]));
            if ((s & m) == m)
            {
                t.m_fitting[s] = static_cast<std::uint16_t>(t.m_fitting[s] | m);
            }
        }
        for (int r = 0; r < 3; ++r)
        {
            for (int k = 0; k < 3; ++k)
            {
                const int m = 3 * r + k;
                if ((s & (1 << m)) == 0)
                {
                    continue;
                }
                const bool bAloneInRow = ((s >> (3 * r)) & 7) == (1 << k);
                const int inBox = (s & (0x49 << k));
                if (bAloneInRow || inBox == (1 << m))
                {
                    t.m_alone[s] = static_cast<std::uint16_t>(t.m_alone[s] | (1 << m));
                }
            }
        }
        for (int m = 0; m < 9; ++m)
        {
            if ((s & (1 << m)) != 0)
            {
                t.m_cells[s] |= 7u << (9 * (m / 3) + 3 * (m % 3));
            }
        }
    }
    return t;
}
constexpr CBandTables kBandTables = MakeBandTables();

// The bits of x that are alone in their group of three (a mini-row).
std::uint32_t AloneInMiniRow(std::uint32_t x)
{
    constexpr std::uint32_t kLow = 0x1249249; // bit 0 of each of the nine groups
    const std::uint32_t a = x & kLow;
    const std::uint32_t b = (x >> 1) & kLow;
    const std::uint32_t c = (x >> 2) & kLow;
    const std::uint32_t one = (a | b | c) & ~((a & b) | (a & c) | (b & c));
    return x & (one * 7);
}

int LowBit(std::uint32_t x)
{
    return __builtin_ctz(x);
}
} // namespace

CSearch::CSearch(int nLimit, std::int64_t nBudget) : m_nLimit(nLimit), m_nBudget(nBudget)
{
}

// Puts digit d into the empty cell n: d leaves the cell's peers, every other digit leaves the
// cell. False when d cannot go there.
bool CSearch::Place(CState& state, int d, int n)
{
    const int b = BandOf(n);
    const std::uint32_t bit = BitOf(n);
    std::uint32_t* places = state.m_places[d - 1];
    if ((places[b] & bit) == 0 || (state.m_empty[b] & bit) == 0)
    {
        return false;
    }
    const auto& peers = kPeerBands[static_cast<std::size_t>(n)];
    for (int c = 0; c < 3; ++c)
    {
        const std::uint32_t kept = places[c] & ~peers[c];
        state.m_changed[d - 1] |= kept != places[c] ? 1u << c : 0u;
        places[c] = kept;
    }
    for (int e = 0; e < 9; ++e)
    {
        const std::uint32_t x = state.m_places[e][b];
        state.m_changed[e] |= static_cast<std::uint8_t>(((x & bit) != 0 ? 1u : 0u) << b);
        state.m_places[e][b] = x & ~bit;
    }
    places[b] |= bit;
    state.m_empty[b] &= ~bit;
    return true;
}

// Places naked and hidden singles until there are none; false on a contradiction (a cell with
// no candidate, a unit with no place for a digit). Only the digits and bands that changed are
// looked at again.
bool CSearch::Propagate(CState& state)
{
    for (;;)
    {
        if (++m_nWork > m_nBudget)
        {
            m_bOutOfBudget = true;
            return false;
        }
        std::uint32_t bands = 0;
        for (int e = 0; e < 9; ++e)
        {
            bands |= state.m_changed[e];
        }
        if (bands == 0)
        {
            return true;
        }
        // Naked singles: the empty cells with one candidate, in the bands that changed.
        for (int b = 0; b < 3; ++b)
        {
            if ((bands & (1u << b)) == 0)
            {
                continue;
            }
            std::uint32_t one = 0;
            std::uint32_t two = 0;
            for (int e = 0; e < 9; ++e)
            {
                const std::uint32_t x = state.m_places[e][b];
                two |= one & x;
                one |= x;
            }
            if ((state.m_empty[b] & ~one) != 0)
            {
                return false;
            }
            for (std::uint32_t singles = state.m_empty[b] & ~two; singles != 0;
                 singles &= singles - 1)
            {
                const int k = LowBit(singles);
                int d = 0;
                for (int e = 0; e < 9 && d == 0; ++e)
                {
                    d = (state.m_places[e][b] >> k) & 1u ? e + 1 : 0;
                }
                // An earlier single of this pass can have taken the last candidate.
                if (d == 0 || !Place(state, d, 27 * b + k))
                {
                    return false;
                }
            }
        }
        // Hidden singles, and the digits left without a place in some unit.
        for (int e = 0; e < 9; ++e)
        {
            const std::uint32_t changed = state.m_changed[e];
            if (changed == 0)
            {
                continue;
            }
            state.m_changed[e] = 0;
            std::uint32_t* places = state.m_places[e];
            for (int b = 0; b < 3; ++b)
            {
                if ((changed & (1u << b)) == 0)
                {
                    continue;
                }
                const std::uint32_t x = places[b];
                const int s = kBandTables.m_boxesOf[x & kRow] |
                              kBandTables.m_boxesOf[(x >> 9) & kRow] << 3 |
                              kBandTables.m_boxesOf[x >> 18] << 6;
                const int fitting = kBandTables.m_fitting[s];
                if (fitting == 0)
                {
                    return false;
                }
                const std::uint32_t kept = x & kBandTables.m_cells[fitting];
                if (kept != x)
                {
                    places[b] = kept;
                    // Its cells elsewhere are unchanged; only the empty cells it left matter
                    // to the naked singles of this band.
                    state.m_changed[e] |= 1u << b;
                }
                for (std::uint32_t singles = AloneInMiniRow(kept) &
                                             kBandTables.m_cells[kBandTables.m_alone[fitting]] &
                                             state.m_empty[b];
                     singles != 0; singles &= singles - 1)
                {
                    if (!Place(state, e + 1, 27 * b + LowBit(singles)))
                    {
                        return false;
                    }
                }
            }
            std::uint32_t columns = 0;
            std::uint32_t columnsTwice = 0;
            for (int b = 0; b < 3; ++b)
            {
                const std::uint32_t z = places[b];
                const std::uint32_t r0 = z & kRow;
                const std::uint32_t r1 = (z >> 9) & kRow;
                const std::uint32_t r2 = z >> 18;
                const std::uint32_t any = r0 | r1 | r2;
                columnsTwice |= (r0 & r1) | (r0 & r2) | (r1 & r2) | (columns & any);
                columns |= any;
            }
            if (columns != kRow)
            {
                return false;
            }
            // The columns with one place, where that place is still empty.
            const std::uint32_t lone = (columns & ~columnsTwice) * 0x40201u;
            for (int b = 0; b < 3; ++b)
            {
                for (std::uint32_t singles = places[b] & lone & state.m_empty[b]; singles != 0;
                     singles &= singles - 1)
                {
                    if (!Place(state, e + 1, 27 * b + LowBit(singles)))
                    {
                        return false;
                    }
                }
            }
        }
    }
}

void CSearch::Record(const CState& state)
{
    if (m_nFound++ > 0)
    {
        return;
    }
    for (int e = 0; e < 9; ++e)
    {
        for (int b = 0; b < 3; ++b)
        {
            for (std::uint32_t x = state.m_places[e][b]; x != 0; x &= x - 1)
            {
                m_first[static_cast<std::size_t>(27 * b + LowBit(x))] =
                    static_cast<std::uint8_t>(e + 1);
            }
        }
    }
}

void CSearch::Recurse(const CState& state)
{
    if ((state.m_empty[0] | state.m_empty[1] | state.m_empty[2]) == 0)
    {
        Record(state);
        return;
    }
    // A cell of two candidates if there is one, else the empty cell with the fewest.
    int nBest = -1;
    for (int b = 0; b < 3 && nBest < 0; ++b)
    {
        std::uint32_t one = 0;
        std::uint32_t two = 0;
        std::uint32_t three = 0;
        for (int e = 0; e < 9; ++e)
        {
            const std::uint32_t x = state.m_places[e][b];
            three |= two & x;
            two |= one & x;
            one |= x;
        }
        const std::uint32_t pairs = state.m_empty[b] & two & ~three;
        if (pairs != 0)
        {
            nBest = 27 * b + LowBit(pairs);
        }
    }
    int digits[9];
    int nDigits = 0;
    if (nBest < 0)
    {
        int nFewest = 10;
        for (int n = 0; n < kCellCount; ++n)
        {
            if ((state.m_empty[BandOf(n)] & BitOf(n)) == 0)
            {
                continue;
            }
            int nCount = 0;
            for (int e = 0; e < 9; ++e)
            {
                nCount += (state.m_places[e][BandOf(n)] & BitOf(n)) != 0 ? 1 : 0;
            }
            if (nCount < nFewest)
            {
                nFewest = nCount;
                nBest = n;
            }
        }
    }
    for (int e = 0; e < 9; ++e)
    {
        if ((state.m_places[e][BandOf(nBest)] & BitOf(nBest)) != 0)
        {
            digits[nDigits++] = e + 1;
        }
    }
    if (m_pRandom != nullptr)
    {
        Shuffle(digits, static_cast<std::size_t>(nDigits), *m_pRandom);
    }
    for (int k = 0; k < nDigits && m_nFound < m_nLimit && !m_bOutOfBudget; ++k)
    {
        CState next = state;
        if (Place(next, digits[k], nBest) && Propagate(next))
        {
            Recurse(next);
        }
    }
}

void CSearch::Run(const CDigits& givens)
{
    CState state;
    for (auto& places : state.m_places)
    {
        places[0] = places[1] = places[2] = kBand;
    }
    state.m_empty[0] = state.m_empty[1] = state.m_empty[2] = kBand;
    std::fill(std::begin(state.m_changed), std::end(state.m_changed), std::uint8_t{7});
    for (int n = 0; n < kCellCount; ++n)
    {
        const int d = givens[static_cast<std::size_t>(n)];
        if (d >= 1 && d <= 9 && !Place(state, d, n))
        {
            return;
        }
    }
    if (Propagate(state))
    {
        Recurse(state);
    }
}
} // namespace solve
