// The engine's walk on hard puzzles: hints alone, taken from the givens one after another,
// finish every puzzle of tests/data/solve/hard.txt and the published hardest ones, each step
// true for the solution and its texts whole; and on the way every technique past the XY-chain that
// the set was chosen for is needed somewhere.
#include "Fixture.h"
#include "solve/Count.h"
#include "solve/Step.h"
#include "solve/StepText.h"
#include "solve/TechniqueTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace solve;

namespace
{
std::vector<std::string> HardPuzzles()
{
    std::vector<std::string> puzzles;
    for (const char* pszFile : {"hard.txt", "classic.txt"})
    {
        for (const auto& row : fixture::ReadTable(pszFile, '|'))
        {
            puzzles.push_back(row[0]);
        }
    }
    return puzzles;
}

// Whether a step places the solution's digit or strikes only digits that are not the
// solution's.
bool IsTrue(const CStep& step, const CDigits& solution)
{
    if (step.IsPlacement())
    {
        return solution[step.m_nPlaceCell] == step.m_nPlaceDigit;
    }
    for (const CCandidate& strike : step.m_strikes)
    {
        if (solution[strike.m_nCell] == strike.m_nDigit)
        {
            return false;
        }
    }
    return !step.m_strikes.empty();
}
} // namespace

TEST(Walk, HintsAloneFinishEveryHardPuzzle)
{
    const std::vector<std::string> puzzles = HardPuzzles();
    ASSERT_GE(puzzles.size(), 40u);
    std::set<ETechnique> used;
    for (const std::string& strPuzzle : puzzles)
    {
        SCOPED_TRACE(strPuzzle);
        const std::optional<CGrid> puzzle = CGrid::FromString(strPuzzle);
        ASSERT_TRUE(puzzle);
        const CCount count = CountSolutions(*puzzle);
        ASSERT_EQ(count.m_eCount, ECount::Unique);
        CGrid grid = *puzzle;
        int nSteps = 0;
        for (CHint hint = FindStep(grid, count.m_solution, count.m_eCount);
             hint.m_eResult != EHint::Solved;
             hint = FindStep(grid, count.m_solution, count.m_eCount))
        {
            ASSERT_EQ(hint.m_eResult, EHint::Step)
                << "stopped after " << nSteps << " steps on " << grid.ToString();
            ASSERT_TRUE(IsTrue(hint.m_step, count.m_solution))
                << TechniqueName(hint.m_step.m_eTechnique) << " on " << grid.ToString();
            used.insert(hint.m_step.m_eTechnique);
            // Each rung says something, every argument of its template filled in, and is short
            // enough to take in: the first two name a place, not every cell of a long chain;
            // the third a nested net's inner nets by their premise and end.
            for (ERung eRung : {ERung::Where, ERung::Technique, ERung::Step})
            {
                const std::string strText = StepText(hint.m_step, eRung);
                ASSERT_FALSE(strText.empty());
                ASSERT_EQ(strText.find('%'), std::string::npos) << strText;
                const std::size_t nMost = eRung == ERung::Where       ? 90
                                          : eRung == ERung::Technique ? 130
                                                                      : 2000;
                EXPECT_LE(strText.size(), nMost) << strText;
            }
            ApplyStep(grid, hint.m_step);
            ASSERT_LT(++nSteps, 400);
        }
        EXPECT_EQ(grid.GetDigits(), count.m_solution);
    }
    for (ETechnique eTechnique :
         {ETechnique::ContinuousNiceLoop, ETechnique::DiscontinuousNiceLoop, ETechnique::Aic,
          ETechnique::GroupedContinuousNiceLoop, ETechnique::GroupedDiscontinuousNiceLoop,
          ETechnique::GroupedAic, ETechnique::AlsXz, ETechnique::AlsXyWing, ETechnique::AlsChain,
          ETechnique::AlsAic, ETechnique::DeathBlossom, ETechnique::ForcingChain,
          ETechnique::ForcingNet, ETechnique::NestedForcingNet})
    {
        EXPECT_TRUE(used.count(eTechnique)) << TechniqueName(eTechnique) << " was never needed";
    }
}
