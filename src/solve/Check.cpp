// The mistakes of a board against its solution, and its dead ends.
#include "solve/Check.h"

namespace solve
{
// Each cell gives at most one mistake: a filled cell is compared with the solution, an empty one
// must still show the solution's digit unless the rules exclude it.
std::vector<CMistake> FindMistakes(const CGrid& grid, const CDigits& solution)
{
    std::vector<CMistake> mistakes;
    for (int n = 0; n < kCellCount; ++n)
    {
        // An entry outside 1 to 9 gives no mistake on an empty cell, but any digit placed there
        // differs from it and counts as wrong.
        const int nRight = solution[n];
        const int d = grid.GetDigit(n);
        if (d != 0)
        {
            if (d != nRight)
            {
                mistakes.push_back({EMistake::WrongDigit, n, d});
            }
        }
        else if (nRight >= 1 && nRight <= 9 && (grid.GetCandidates(n) & DigitBit(nRight)) == 0 &&
                 (grid.RuleCandidates(n) & DigitBit(nRight)) != 0)
        {
            mistakes.push_back({EMistake::StruckCandidate, n, nRight});
        }
    }
    return mistakes;
}

// The first pass must finish before the second, which reads the masks in shown unit by unit.
CDeadEnds FindDeadEnds(const CGrid& grid)
{
    CDeadEnds ends;
    std::array<CMask, kCellCount> shown{};
    for (int n = 0; n < kCellCount; ++n)
    {
        if (grid.GetDigit(n) == 0)
        {
            shown[n] = static_cast<CMask>(grid.GetCandidates(n) & grid.RuleCandidates(n));
            if (shown[n] == 0)
            {
                ends.m_cells.push_back(n);
            }
        }
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        CMask covered = 0;
        for (int n : kUnits[u])
        {
            // A placed digit covers itself; if the unit's cells together cover only 1 to 8, {u, 9}
            // is reported.
            covered |= grid.GetDigit(n) != 0 ? DigitBit(grid.GetDigit(n)) : shown[n];
        }
        for (int d = 1; d <= 9; ++d)
        {
            if ((covered & DigitBit(d)) == 0)
            {
                ends.m_digits.push_back({u, d});
            }
        }
    }
    return ends;
}
} // namespace solve
