// The mistakes on a player's board, against the puzzle's solution: what Check shows and what
// keeps a hint from being offered; and the dead ends that need no solution to be seen.
#pragma once

#include "solve/Grid.h"

#include <vector>

namespace solve
{
enum class EMistake
{
    WrongDigit,     // a digit that is not the solution's (never a given)
    StruckCandidate // the solution's digit struck by hand: not shown, and no digit forbids it
};

struct CMistake
{
    EMistake m_eKind = EMistake::WrongDigit;
    int m_nCell = 0;  // 0-80
    int m_nDigit = 0; // the wrong digit, or the struck candidate that belongs

    bool operator==(const CMistake& other) const
    {
        return m_eKind == other.m_eKind && m_nCell == other.m_nCell && m_nDigit == other.m_nDigit;
    }
};

// Every mistake of grid against solution, in cell order. A struck candidate that a wrong digit
// forbids is not one: the wrong digit is.
std::vector<CMistake> FindMistakes(const CGrid& grid, const CDigits& solution);

// The dead ends the rules alone show, no solution needed: empty cells without a candidate, and
// digits that have no place left in a unit where they are not placed (the candidates shown, a
// candidate that a digit forbids counting as struck).
struct CDeadEnds
{
    std::vector<int> m_cells; // in cell order
    struct CUnitDigit
    {
        int m_nUnit = 0;  // numbered as in solve/Units.h
        int m_nDigit = 0; // 1-9

        bool operator==(const CUnitDigit& other) const
        {
            return m_nUnit == other.m_nUnit && m_nDigit == other.m_nDigit;
        }
    };
    std::vector<CUnitDigit> m_digits; // by unit, then digit

    bool IsEmpty() const { return m_cells.empty() && m_digits.empty(); }
};
CDeadEnds FindDeadEnds(const CGrid& grid);
} // namespace solve
