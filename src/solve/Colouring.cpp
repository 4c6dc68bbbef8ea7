// Colouring beyond one digit's one chain: multi-colouring (two chains of strong links of one
// digit, joined where their colours see each other) and 3D Medusa (one chain of strong links
// over every digit: the two places of a digit in a unit and the two digits of a cell).
#include "solve/Techniques.h"

#include <algorithm>
#include <array>
#include <vector>

namespace solve
{
namespace
{
// The chains of strong links of digit d: m_colour[n] is 2 * chain + colour, -1 for a cell on
// none; only chains of two cells or more whose colours never clash are kept.
struct CDigitChains
{
    std::array<int, kCellCount> m_colour{};
    // The cells of each colour, by 2 * chain + colour.
    std::vector<std::vector<int>> m_cells;
    // The units of each chain's links, by chain.
    std::vector<std::vector<int>> m_units;
};

CDigitChains ChainsOf(const CView& view, int d)
{
    CDigitChains chains;
    chains.m_colour.fill(-1);
    std::array<int, kCellCount> seen;
    seen.fill(-1);
    for (int nStart = 0; nStart < kCellCount; ++nStart)
    {
        if (seen[nStart] >= 0 || !view.Has(nStart, d))
        {
            continue;
        }
        std::vector<int> cells{nStart};
        std::vector<int> units;
        seen[nStart] = 0;
        bool bConsistent = true;
        for (std::size_t k = 0; k < cells.size(); ++k)
        {
            const int n = cells[k];
            for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
            {
                const CMask places = view.Places(u, d);
                if (CountDigits(places) != 2)
                {
                    continue;
                }
                const int a = UnitCell(u, __builtin_ctz(places));
                const int m = a == n ? UnitCell(u, 31 - __builtin_clz(places)) : a;
                if (seen[m] < 0)
                {
                    seen[m] = 1 - seen[n];
                    cells.push_back(m);
                    if (std::find(units.begin(), units.end(), u) == units.end())
                    {
                        units.push_back(u);
                    }
                }
                else if (seen[m] == seen[n])
                {
                    bConsistent = false;
                }
            }
        }
        if (!bConsistent || cells.size() < 2)
        {
            continue;
        }
        const int nChain = static_cast<int>(chains.m_units.size());
        chains.m_cells.resize(2 * nChain + 2);
        for (int n : cells)
        {
            chains.m_colour[n] = 2 * nChain + seen[n];
            chains.m_cells[2 * nChain + seen[n]].push_back(n);
        }
        chains.m_units.push_back(units);
    }
    return chains;
}

bool SeesAny(int n, const std::vector<int>& cells)
{
    return std::any_of(cells.begin(), cells.end(), [n](int m) { return Sees(n, m); });
}

bool AnySees(const std::vector<int>& a, const std::vector<int>& b)
{
    return std::any_of(a.begin(), a.end(), [&b](int n) { return SeesAny(n, b); });
}

void Fill(CStep& step, const CDigitChains& chains, int i, int j, int d)
{
    step.m_cells.clear();
    step.m_units.clear();
    for (int k : {i, j})
    {
        for (int c = 0; c < 2; ++c)
        {
            const std::vector<int>& cells = chains.m_cells[2 * k + c];
            step.m_cells.insert(step.m_cells.end(), cells.begin(), cells.end());
        }
        for (int u : chains.m_units[k])
        {
            if (std::find(step.m_units.begin(), step.m_units.end(), u) == step.m_units.end())
            {
                step.m_units.push_back(u);
            }
        }
    }
    std::sort(step.m_cells.begin(), step.m_cells.end());
    step.m_digits = DigitBit(d);
}
} // namespace

bool FindMultiColouring(const CView& view, CStep& step)
{
    for (int d = 1; d <= 9; ++d)
    {
        const CDigitChains chains = ChainsOf(view, d);
        const int nChains = static_cast<int>(chains.m_units.size());
        for (int i = 0; i < nChains; ++i)
        {
            for (int j = 0; j < nChains; ++j)
            {
                if (i == j)
                {
                    continue;
                }
                for (int a = 2 * i; a < 2 * i + 2; ++a)
                {
                    for (int b = 2 * j; b < 2 * j + 2; ++b)
                    {
                        const std::vector<int>& cellsA = chains.m_cells[a];
                        const std::vector<int>& cellsB = chains.m_cells[b];
                        if (!AnySees(cellsA, cellsB))
                        {
                            continue;
                        }
                        // a and b exclude each other: one of their other colours is true.
                        const std::vector<int>& otherA = chains.m_cells[a ^ 1];
                        const std::vector<int>& otherB = chains.m_cells[b ^ 1];
                        step.m_strikes.clear();
                        if (AnySees(cellsA, otherB))
                        {
                            // a sees both colours of the other chain: a is false.
                            for (int n : cellsA)
                            {
                                step.m_strikes.push_back({n, d});
                            }
                        }
                        else
                        {
                            for (int n = 0; n < kCellCount; ++n)
                            {
                                if (view.Has(n, d) && chains.m_colour[n] != (a ^ 1) &&
                                    chains.m_colour[n] != (b ^ 1) && SeesAny(n, otherA) &&
                                    SeesAny(n, otherB))
                                {
                                    step.m_strikes.push_back({n, d});
                                }
                            }
                        }
                        if (!step.m_strikes.empty())
                        {
                            Fill(step, chains, i, j, d);
                            return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}

namespace
{
// A candidate as one number: 9 * cell + digit - 1.
constexpr int CandidateAt(int n, int d)
{
    return 9 * n + d - 1;
}

// Whether candidates p and q are the same digit in two cells that see each other.
bool SameDigitSees(int p, int q)
{
    return p % 9 == q % 9 && Sees(p / 9, q / 9);
}
} // namespace

bool FindMedusa(const CView& view, CStep& step)
{
    constexpr int kCandidates = 9 * kCellCount;
    // Each candidate's colour in its chain, 0 or 1, and the chain's first candidate (-1: not
    // reached yet).
    std::array<int, kCandidates> colour;
    std::array<int, kCandidates> chainOf;
    chainOf.fill(-1);
    for (int nStart = 0; nStart < kCandidates; ++nStart)
    {
        if (chainOf[nStart] >= 0 || !view.Has(nStart / 9, nStart % 9 + 1))
        {
            continue;
        }
        // Colour the chain of nStart: the other digit of a two-candidate cell, the other place
        // of a digit with two in a unit.
        std::vector<int> chain{nStart};
        colour[nStart] = 0;
        chainOf[nStart] = nStart;
        for (std::size_t k = 0; k < chain.size(); ++k)
        {
            const int p = chain[k];
            const int n = p / 9;
            const int d = p % 9 + 1;
            int next[4];
            int nNext = 0;
            const CMask mask = view.Candidates(n);
            if (CountDigits(mask) == 2)
            {
                next[nNext++] =
                    CandidateAt(n, LowestDigit(static_cast<CMask>(mask & ~DigitBit(d))));
            }
            for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
            {
                const CMask places = view.Places(u, d);
                if (CountDigits(places) == 2)
                {
                    const int a = UnitCell(u, __builtin_ctz(places));
                    next[nNext++] =
                        CandidateAt(a == n ? UnitCell(u, 31 - __builtin_clz(places)) : a, d);
                }
            }
            for (int j = 0; j < nNext; ++j)
            {
                if (chainOf[next[j]] < 0)
                {
                    colour[next[j]] = 1 - colour[p];
                    chainOf[next[j]] = nStart;
                    chain.push_back(next[j]);
                }
            }
        }
        // Chains of one digit are colouring's; of two candidates, nothing.
        const int nDigit0 = chain.front() % 9;
        if (chain.size() < 3 ||
            std::all_of(chain.begin(), chain.end(), [nDigit0](int p) { return p % 9 == nDigit0; }))
        {
            continue;
        }
        std::vector<int> cells;
        for (int p : chain)
        {
            cells.push_back(p / 9);
        }
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        std::vector<int> members[2];
        for (int p : chain)
        {
            members[colour[p]].push_back(p);
        }
        // A colour is false when two of its candidates share a cell or see each other as one
        // digit, or when an empty cell has every candidate seen by the colour.
        int nFalse = -1;
        for (int c = 0; c < 2 && nFalse < 0; ++c)
        {
            const std::vector<int>& own = members[c];
            for (std::size_t i = 0; i < own.size() && nFalse < 0; ++i)
            {
                for (std::size_t j = i + 1; j < own.size(); ++j)
                {
                    if (own[i] / 9 == own[j] / 9 || SameDigitSees(own[i], own[j]))
                    {
                        nFalse = c;
                        break;
                    }
                }
            }
            for (int n = 0; n < kCellCount && nFalse < 0; ++n)
            {
                const CMask mask = view.Candidates(n);
                if (mask == 0 || std::binary_search(cells.begin(), cells.end(), n))
                {
                    continue;
                }
                bool bAllSeen = true;
                for (CMask m = mask; m != 0 && bAllSeen; m &= static_cast<CMask>(m - 1))
                {
                    const int q = CandidateAt(n, LowestDigit(m));
                    bAllSeen = std::any_of(own.begin(), own.end(),
                                           [q](int p) { return SameDigitSees(p, q); });
                }
                nFalse = bAllSeen ? c : -1;
            }
        }
        step.m_strikes.clear();
        if (nFalse >= 0)
        {
            for (int p : members[nFalse])
            {
                step.m_strikes.push_back({p / 9, p % 9 + 1});
            }
        }
        else
        {
            // A candidate off the chain is false when both colours reach it: one sees it as the
            // same digit, or stands in its cell, and the other sees it or stands in its cell.
            for (int n = 0; n < kCellCount; ++n)
            {
                for (CMask m = view.Candidates(n); m != 0; m &= static_cast<CMask>(m - 1))
                {
                    const int q = CandidateAt(n, LowestDigit(m));
                    if (chainOf[q] == nStart)
                    {
                        continue;
                    }
                    bool bReached[2] = {false, false};
                    for (int c = 0; c < 2; ++c)
                    {
                        for (int p : members[c])
                        {
                            bReached[c] = bReached[c] || p / 9 == n || SameDigitSees(p, q);
                        }
                    }
                    if (bReached[0] && bReached[1])
                    {
                        step.m_strikes.push_back({n, q % 9 + 1});
                    }
                }
            }
        }
        if (step.m_strikes.empty())
        {
            continue;
        }
        step.m_cells = cells;
        step.m_units.clear();
        step.m_digits = 0;
        for (int p : chain)
        {
            step.m_digits |= DigitBit(p % 9 + 1);
        }
        return true;
    }
    return false;
}
} // namespace solve
