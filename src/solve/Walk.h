// The way through: the steps from a board as it stands to the end, simplest first, as hints
// would give them one after another.
#pragma once

#include "solve/Count.h"
#include "solve/Grid.h"
#include "solve/Step.h"

#include <atomic>
#include <optional>
#include <vector>

namespace solve
{
struct CWalk
{
    std::vector<CStep> m_steps;
    // Whether the steps fill the board; otherwise the techniques stop after the last of them.
    bool m_bFinished = false;
};

// The steps of the techniques from grid, each the simplest on the board the steps before it
// leave, until the board is full or no technique helps, or after nMaxSteps (a board has at most
// 81 placements and 729 strikes, so the walk always ends). eCount as for FindTechniqueStep.
// Nothing once *pCancel turns true (checked between steps; null: never cancelled) or the cancel
// scope of solve/Cancel.h the walk runs in is cancelled.
std::optional<CWalk> WalkFrom(const CGrid& grid, ECount eCount = ECount::Unknown,
                              const std::atomic<bool>* pCancel = nullptr, int nMaxSteps = 810);

// Whether the step's result is on grid already: its digit placed, every candidate it strikes
// struck (or its cell filled).
bool IsStepMade(const CGrid& grid, const CStep& step);
} // namespace solve
