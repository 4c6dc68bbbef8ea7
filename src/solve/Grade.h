// Grading a puzzle by the hardest technique a person needs for it, and its rating.
#pragma once

#include "solve/Grid.h"
#include "solve/Step.h"
#include "solve/TechniqueTable.h"

namespace solve
{
struct CGrade
{
    ELevel m_eLevel = ELevel::Beyond;
    // The hardest technique used (meaningless when no step was needed).
    ETechnique m_eHardest = ETechnique::NakedSingle;
    // The rating of the hardest step, in tenths on the scale of the technique table; 0 when no
    // step was needed.
    int m_nRating = 0;
    // The steps taken, and where they ended: the solution, unless the level is Beyond.
    int m_nSteps = 0;
    CGrid m_end;
};

// Applies the simplest step again and again from the givens of grid (rule candidates) until
// the grid is full; the level is that of the hardest technique needed. Only the techniques up
// to eAtMost are tried: a puzzle that needs more grades Beyond. eCount is what the caller knows
// of the solutions of the givens; Unknown has them counted first. A puzzle with several
// solutions or none grades Beyond at once, without a step; one with exactly one gets the
// techniques that rest on there being one.
CGrade Grade(const CGrid& givens, ELevel eAtMost = ELevel::Diabolical,
             ECount eCount = ECount::Unknown);
} // namespace solve
