// A plain backtracking counter for the tests and the fuzz target to hold the engine's counter to:
// written apart from it, with no rule but "each digit once in each row, column and box" and no
// inference at all. It fills the empty cell with the fewest digits left first, so that puzzles
// with a unique solution take it milliseconds; inputs made to defeat backtracking can take it
// far longer, so it stops after a number of placements and says so.
#pragma once

#include <array>
#include <cstdint>

namespace count_reference
{
using CDigits = std::array<std::uint8_t, 81>;

struct CResult
{
    int m_nFound = 0;       // solutions found, up to the limit
    bool m_bGaveUp = false; // the placements ran out first: m_nFound is then a lower bound
    CDigits m_first{};      // the first solution found
};

class CBacktracker
{
public:
    CBacktracker(int nLimit, std::int64_t nPlacements) : m_nLimit(nLimit), m_nLeft(nPlacements) {}

    CResult Count(const CDigits& givens)
    {
        for (int n = 0; n < 81; ++n)
        {
            const int d = givens[static_cast<std::size_t>(n)];
            if (d < 1 || d > 9)
            {
                continue;
            }
            if ((Used(n) & (1u << d)) != 0)
            {
                return m_result; // two equal digits in a unit: no solution
            }
            Set(n, d);
        }
        Search();
        return m_result;
    }

private:
    static int Box(int n) { return 3 * (n / 27) + (n % 9) / 3; }
    unsigned Used(int n) const { return m_rows[n / 9] | m_columns[n % 9] | m_boxes[Box(n)]; }
    void Set(int n, int d)
    {
        m_cells[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(d);
        m_rows[n / 9] |= 1u << d;
        m_columns[n % 9] |= 1u << d;
        m_boxes[Box(n)] |= 1u << d;
    }
    void Clear(int n, int d)
    {
        m_cells[static_cast<std::size_t>(n)] = 0;
        m_rows[n / 9] &= ~(1u << d);
        m_columns[n % 9] &= ~(1u << d);
        m_boxes[Box(n)] &= ~(1u << d);
    }

    void Search()
    {
        int nBest = -1;
        int nFewest = 10;
        for (int n = 0; n < 81 && nFewest > 1; ++n)
        {
            if (m_cells[static_cast<std::size_t>(n)] != 0)
            {
                continue;
            }
            int nCount = 0;
            for (int d = 1; d <= 9; ++d)
            {
                nCount += (Used(n) & (1u << d)) == 0 ? 1 : 0;
            }
            if (nCount < nFewest)
            {
                nFewest = nCount;
                nBest = n;
            }
        }
        if (nBest < 0)
        {
            if (m_result.m_nFound++ == 0)
            {
                m_result.m_first = m_cells;
            }
            return;
        }
        for (int d = 1; d <= 9 && m_result.m_nFound < m_nLimit; ++d)
        {
            if ((Used(nBest) & (1u << d)) != 0)
            {
                continue;
            }
            if (m_nLeft-- <= 0)
            {
                m_result.m_bGaveUp = true;
                return;
            }
            Set(nBest, d);
            Search();
            Clear(nBest, d);
            if (m_result.m_bGaveUp)
            {
                return;
            }
        }
    }

    int m_nLimit;
    std::int64_t m_nLeft;
    CDigits m_cells{};
    unsigned m_rows[9] = {};
    unsigned m_columns[9] = {};
    unsigned m_boxes[9] = {};
    CResult m_result;
};

// The solutions of givens (0 empty) up to nLimit, trying at most nPlacements placements.
inline CResult Count(const CDigits& givens, int nLimit, std::int64_t nPlacements)
{
    return CBacktracker(nLimit, nPlacements).Count(givens);
}
} // namespace count_reference
