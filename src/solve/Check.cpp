// The mistakes of a board against its solution.
#include "solve/Check.h"

namespace solve
{
std::vector<CMistake> FindMistakes(const CGrid& grid, const CDigits& solution)
{
    std::vector<CMistake> mistakes;
    for (int n = 0; n < kCellCount; ++n)
    {
        const int nRight = solution[static_cast<std::size_t>(n)];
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
} // namespace solve
