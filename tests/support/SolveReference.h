// What the solving engine must find on a board, worked out cell by cell by counting alone, for
// the property test and the fuzz target to hold the engine to.
#pragma once

#include "solve/Check.h"
#include "solve/Grid.h"

#include <vector>

namespace solve_reference
{
// Whether cell n is empty and shows the candidate d: not struck, and not forbidden by a digit in
// its row, column or box.
inline bool Shows(const solve::CGrid& grid, int n, int d)
{
    return grid.GetDigit(n) == 0 &&
           (grid.GetCandidates(n) & grid.RuleCandidates(n) & solve::DigitBit(d)) != 0;
}

// Whether the board shows a naked single (an empty cell with one candidate) or a hidden single
// (a digit not placed in a unit, with one place there).
inline bool HasSingle(const solve::CGrid& grid)
{
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        int nShown = 0;
        for (int d = 1; d <= 9; ++d)
        {
            nShown += Shows(grid, n, d) ? 1 : 0;
        }
        if (grid.GetDigit(n) == 0 && nShown == 1)
        {
            return true;
        }
    }
    for (const solve::CUnitCells& cells : solve::kUnits)
    {
        for (int d = 1; d <= 9; ++d)
        {
            int nPlaces = 0;
            bool bPlaced = false;
            for (int n : cells)
            {
                nPlaces += Shows(grid, n, d) ? 1 : 0;
                bPlaced = bPlaced || grid.GetDigit(n) == d;
            }
            if (!bPlaced && nPlaces == 1)
            {
                return true;
            }
        }
    }
    return false;
}

// The mistakes against the solution, in cell order: digits that are not the solution's, and the
// solution's candidates struck by hand (not shown while no digit in the row, column or box
// forbids them).
inline std::vector<solve::CMistake> MistakesOf(const solve::CGrid& grid,
                                               const solve::CDigits& solution)
{
    std::vector<solve::CMistake> mistakes;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const int d = grid.GetDigit(n);
        const int nRight = solution[static_cast<std::size_t>(n)];
        if (d != 0 && d != nRight)
        {
            mistakes.push_back({solve::EMistake::WrongDigit, n, d});
        }
        if (d != 0 || (grid.GetCandidates(n) & solve::DigitBit(nRight)) != 0)
        {
            continue;
        }
        bool bForbidden = false;
        for (int m : solve::kPeers[static_cast<std::size_t>(n)])
        {
            bForbidden = bForbidden || grid.GetDigit(m) == nRight;
        }
        if (!bForbidden)
        {
            mistakes.push_back({solve::EMistake::StruckCandidate, n, nRight});
        }
    }
    return mistakes;
}
} // namespace solve_reference
