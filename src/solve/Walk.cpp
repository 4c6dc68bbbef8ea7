// The walk of simplest steps from a board, and whether a step has been made on it.
#include "solve/Walk.h"

#include "solve/Cancel.h"
#include "solve/Techniques.h"

namespace solve
{
std::optional<CWalk> WalkFrom(const CGrid& grid, ECount eCount, const std::atomic<bool>* pCancel,
                              int nMaxSteps)
{
    CWalk walk;
    CView view(grid, eCount);
    int nEmpty = grid.CountEmpty();
    while (nEmpty > 0 && static_cast<int>(walk.m_steps.size()) < nMaxSteps)
    {
        if ((pCancel != nullptr && pCancel->load(std::memory_order_relaxed)) || IsCancelled())
        {
            return std::nullopt;
        }
        std::optional<CStep> step = FindInView(view, kLastTechnique);
        if (IsCancelled())
        {
            // The finders gave up on the way: what they said is not to be trusted.
            return std::nullopt;
        }
        if (!step)
        {
            return walk;
        }
        view.Apply(*step);
        nEmpty -= step->IsPlacement() ? 1 : 0;
        walk.m_steps.push_back(std::move(*step));
    }
    walk.m_bFinished = nEmpty == 0;
    return walk;
}

bool IsStepMade(const CGrid& grid, const CStep& step)
{
    if (step.IsPlacement())
    {
        return grid.GetDigit(step.m_nPlaceCell) == step.m_nPlaceDigit;
    }
    for (const CCandidate& strike : step.m_strikes)
    {
        if (grid.GetDigit(strike.m_nCell) == 0 &&
            (grid.GetCandidates(strike.m_nCell) & grid.RuleCandidates(strike.m_nCell) &
             DigitBit(strike.m_nDigit)) != 0)
        {
            return false;
        }
    }
    return true;
}
} // namespace solve
