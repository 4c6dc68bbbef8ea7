// The grader: the simplest steps from the givens to the end.
#include "solve/Grade.h"

#include "solve/Cancel.h"
#include "solve/Count.h"
#include "solve/Techniques.h"

#include <algorithm>

namespace solve
{
CGrade Grade(const CGrid& givens, ELevel eAtMost, ECount eCount)
{
    CGrade grade;
    grade.m_end = givens.Givens();
    if (grade.m_end.BreaksRules())
    {
        return grade;
    }
    // Every step holds for every solution, so steps that fill the grid leave one: a puzzle with
    // several solutions, or none, is Beyond. Counting says so in microseconds, where walking
    // it through every technique in vain took up to seconds (the forcing nets tried on every
    // candidate); and a puzzle counted Unique lets in the steps that rest on it, as New puzzle's
    // grades do.
    if (eCount == ECount::Unknown)
    {
        eCount = CountSolutions(grade.m_end).m_eCount;
    }
    if (eCount == ECount::Several || eCount == ECount::None)
    {
        return grade;
    }
    const ETechnique eCap = HardestOf(eAtMost);
    ETechnique eHardest = ETechnique::NakedSingle;
    // One view for the whole run, kept up to date step by step.
    CView view(grade.m_end, eCount);
    for (int nEmpty = grade.m_end.CountEmpty(); nEmpty > 0;)
    {
        const std::optional<CStep> step = FindInView(view, eCap);
        // A cancelled walk ends as one the techniques cannot finish.
        if (!step || IsCancelled())
        {
            grade.m_eHardest = eHardest;
            return grade;
        }
        eHardest = std::max(eHardest, step->m_eTechnique);
        grade.m_nRating = std::max(grade.m_nRating, RatingOf(step->m_eTechnique));
        ApplyStep(grade.m_end, *step);
        view.Apply(*step);
        nEmpty -= step->IsPlacement() ? 1 : 0;
        ++grade.m_nSteps;
    }
    grade.m_eHardest = eHardest;
    grade.m_eLevel = grade.m_end.BreaksRules() ? ELevel::Beyond : LevelOf(eHardest);
    return grade;
}
} // namespace solve
