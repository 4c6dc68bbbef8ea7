// What the assistant teaches with besides proofs: the way through (the walk from a board), the
// steps common to every solution of a puzzle with several, the likely typo of a puzzle with
// none, and practice puzzles by technique.
#include "Fixture.h"
#include "solve/Count.h"
#include "solve/Practice.h"
#include "solve/Several.h"
#include "solve/TechniqueTable.h"
#include "solve/Typo.h"
#include "solve/Walk.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace solve;

namespace
{
// Checks the solver's teaching features against independent evidence: CountSolutions says how many
// solutions a grid has, and steps are replayed on a copy of the board to see where they lead.
// Puzzles() reads the same qqwing puzzles afresh on each call, and With() changes one cell to turn
// a puzzle with one solution into one with several or none. The tests share no state, and the
// steps of a walk or a practice puzzle have to be applied in the order given. The walk, typo and
// practice searches are also run with a cancel flag already set, and must then return nothing.
std::vector<CGrid> Puzzles()
{
    std::vector<CGrid> puzzles;
    for (const auto& row : fixture::ReadTable("qqwing.txt", ' '))
    {
        // The first column has to be a puzzle FromString accepts, as its result is dereferenced
        // without a test.
        puzzles.push_back(*CGrid::FromString(row[0]));
    }
    return puzzles;
}

// The puzzle with the given at n set to d (0: taken away).
CGrid With(const CGrid& puzzle, int n, int d)
{
    // Starts from Givens(), so digits filled in on the grid don't reach the copy. The tests apply
    // With to its own result, so digits handed to CGrid's constructor have to count as givens.
    CDigits digits = puzzle.Givens().GetDigits();
    digits[n] = static_cast<std::uint8_t>(d);
    return CGrid(digits);
}
} // namespace

TEST(Walk, TheWalkFromAPuzzleFillsItWithItsSolutionAndEachStepIsMadeAfterIt)
{
    for (const CGrid& puzzle : Puzzles())
    {
        const std::optional<CWalk> walk = WalkFrom(puzzle, ECount::Unique);
        ASSERT_TRUE(walk);
        // Comes from the counter and not from the walk, so a walk that ends on a wrong but full
        // board is caught.
        const CDigits solution = CountSolutions(puzzle).m_solution;
        CGrid board = puzzle;
        for (const CStep& step : walk->m_steps)
        {
            // Asked before and after ApplyStep: a step that changes nothing, or an IsStepMade with
            // one fixed answer, fails one of the two.
            EXPECT_FALSE(IsStepMade(board, step));
            ApplyStep(board, step);
            EXPECT_TRUE(IsStepMade(board, step));
        }
        if (walk->m_bFinished)
        {
            EXPECT_EQ(board.GetDigits(), solution);
        }
        else
        {
            // A walk may stop short, but only on a board where no technique up to the last has a
            // step left.
            EXPECT_FALSE(FindTechniqueStep(board, kLastTechnique, ECount::Unique));
        }
    }
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(WalkFrom(Puzzles().front(), ECount::Unique, &cancel));
}

TEST(Several, EveryCommonStepHoldsInEverySolutionUntilAChoiceIsLeft)
{
    int nPuzzles = 0;
    for (const CGrid& unique : Puzzles())
    {
        // Givens taken away, in order, until the puzzle has several solutions.
        CGrid puzzle = unique;
        // Cells already empty are cleared again without effect. Taking givens away never loses a
        // solution, so the count can only go from one to several.
        for (int n = 0; n < kCellCount && CountSolutions(puzzle).m_eCount != ECount::Several; ++n)
        {
            puzzle = With(puzzle, n, 0);
        }
        ASSERT_EQ(CountSolutions(puzzle).m_eCount, ECount::Several);
        // The thirteenth puzzle is prepared and then dropped, so twelve are walked.
        if (++nPuzzles > 12)
        {
            break;
        }
        CGrid board = puzzle;
        // Ends by the break alone, so each common step has to bring the board nearer to one
        // without any.
        for (;;)
        {
            const CCommonStep common = FindCommonStep(board);
            ASSERT_NE(common.m_eResult, ECommon::NoFit);
            if (common.m_eResult != ECommon::Step)
            {
                // Several solutions are left: no step can hold in all.
                EXPECT_EQ(common.m_eResult, ECommon::NoStep);
                // Counts from the digits alone, leaving the strikes out. Were one solution left,
                // its digits would still give a step, so NoStep is right only with several.
                CDigits digits = board.GetDigits();
                EXPECT_EQ(CountSolutions(CGrid(digits)).m_eCount, ECount::Several);
                break;
            }
            const CStep& step = common.m_step;
            // A step resting on a single solution can't be used here, as the puzzle has several.
            EXPECT_FALSE(step.m_bUniqueness);
            // No solution of the board's digits has another digit where a step places one.
            if (step.IsPlacement())
            {
                for (int e = 1; e <= 9; ++e)
                {
                    if (e == step.m_nPlaceDigit)
                    {
                        continue;
                    }
                    CDigits digits = board.GetDigits();
                    digits[step.m_nPlaceCell] = static_cast<std::uint8_t>(e);
                    const CGrid other(digits);
                    // BreaksRules is asked first, so the count runs only on grids that keep the
                    // rules.
                    EXPECT_TRUE(other.BreaksRules() ||
                                CountSolutions(other).m_eCount == ECount::None);
                }
            }
            // A struck candidate is tested by writing it in as a digit: it must clash or leave no
            // solution.
            for (const CCandidate& strike : step.m_strikes)
            {
                CDigits digits = board.GetDigits();
                digits[strike.m_nCell] = static_cast<std::uint8_t>(strike.m_nDigit);
                const CGrid other(digits);
                EXPECT_TRUE(other.BreaksRules() || CountSolutions(other).m_eCount == ECount::None);
            }
            ApplyStep(board, step);
        }
    }
}

TEST(Several, ABoardNoSolutionFitsIsSaidToBeSo)
{
    const CGrid puzzle = Puzzles().front();
    const CDigits solution = CountSolutions(puzzle).m_solution;
    EXPECT_EQ(FitsSomeSolution(puzzle), EFit::Fits);
    EXPECT_EQ(FitsSomeSolution(CGrid()), EFit::Fits);
    // The solution's digit struck by hand, or a wrong digit placed.
    for (int n = 0; n < kCellCount; ++n)
    {
        if (puzzle.GetDigit(n) != 0)
        {
            continue;
        }
        CGrid struck = puzzle;
        struck.Strike(n, solution[n]);
        EXPECT_EQ(FitsSomeSolution(struck), EFit::NoFit);
        EXPECT_EQ(FindCommonStep(struck).m_eResult, ECommon::NoFit);
        // The other digits the rules allow at n. Placing one breaks no rule by itself, so NoFit
        // has to come from the search. The mask is empty when the solution's digit is the only one
        // allowed.
        const CMask wrong = static_cast<CMask>(puzzle.RuleCandidates(n) & ~DigitBit(solution[n]));
        if (wrong != 0)
        {
            CGrid placed = puzzle;
            placed.Place(n, LowestDigit(wrong));
            EXPECT_EQ(FitsSomeSolution(placed), EFit::NoFit);
        }
        // One empty cell, the first, is enough.
        break;
    }
}

TEST(Typo, TheMistypedGivenIsAmongTheTyposAndEachLeavesOneSolution)
{
    int nPuzzles = 0;
    for (const CGrid& puzzle : Puzzles())
    {
        const CDigits solution = CountSolutions(puzzle).m_solution;
        // The first given that, typed as another digit the rules allow, leaves no solution.
        for (int n = 0; n < kCellCount; ++n)
        {
            if (puzzle.GetDigit(n) == 0)
            {
                continue;
            }
            // What the other givens allow at n, found with the given itself taken away.
            const CMask allowed = With(puzzle, n, 0).RuleCandidates(n);
            int nTypo = 0;
            for (int d = 1; d <= 9 && nTypo == 0; ++d)
            {
                // Another digit may happen to leave solutions of its own; that would be no puzzle
                // with none, so it is passed over.
                if (d != solution[n] && (allowed & DigitBit(d)) != 0 &&
                    CountSolutions(With(puzzle, n, d)).m_eCount == ECount::None)
                {
                    nTypo = d;
                }
            }
            if (nTypo == 0)
            {
                continue;
            }
            const CGrid typed = With(puzzle, n, nTypo);
            SCOPED_TRACE(typed.ToString());
            const std::optional<std::vector<CTypo>> typos = FindTypos(typed);
            ASSERT_TRUE(typos);
            ASSERT_FALSE(typos->empty());
            // The given taken away, or put right.
            const bool bFound =
                std::find(typos->begin(), typos->end(), CTypo{n, nTypo, 0}) != typos->end() ||
                std::find(typos->begin(), typos->end(), CTypo{n, nTypo, solution[n]}) !=
                    typos->end();
            EXPECT_TRUE(bFound);
            // The removals first, and no change of a given whose removal is there.
            EXPECT_TRUE(std::is_partitioned(typos->begin(), typos->end(),
                                            [](const CTypo& typo)
                                            { return typo.m_nInstead == 0; }));
            for (const CTypo& typo : *typos)
            {
                if (typo.m_nInstead != 0)
                {
                    EXPECT_EQ(std::find(typos->begin(), typos->end(),
                                        CTypo{typo.m_nCell, typo.m_nGiven, 0}),
                              typos->end());
                }
                EXPECT_EQ(typed.GetDigit(typo.m_nCell), typo.m_nGiven);
                EXPECT_EQ(CountSolutions(With(typed, typo.m_nCell, typo.m_nInstead)).m_eCount,
                          ECount::Unique);
            }
            break;
        }
        // Counts puzzles looked at, whether or not a typo could be made in them.
        if (++nPuzzles == 8)
        {
            break;
        }
    }
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(FindTypos(With(Puzzles().front(), 0, 0), &cancel));
}

TEST(Practice, EveryTechniqueFromMediumUpHasPracticeButThoseNeverNeeded)
{
    const std::vector<ETechnique> techniques = PracticeTechniques();
    ASSERT_FALSE(techniques.empty());
    EXPECT_EQ(techniques.front(), ETechnique::Pointing);
    std::vector<ETechnique> expected;
    for (const CTechnique& row : GetTechniques())
    {
        if (row.m_eLevel >= ELevel::Medium && row.m_eTechnique != ETechnique::MultiColouring &&
            row.m_eTechnique != ETechnique::NestedForcingNet)
        {
            expected.push_back(row.m_eTechnique);
        }
    }
    // Compares whole vectors, so the practice list must also keep the table's order.
    EXPECT_EQ(techniques, expected);
}

TEST(Practice, APracticePuzzleHasOneSolutionAndStartsJustBeforeItsTechnique)
{
    for (ETechnique eTechnique :
         {ETechnique::Pointing, ETechnique::HiddenPair, ETechnique::XWing, ETechnique::XYWing})
    {
        SCOPED_TRACE(TechniqueName(eTechnique));
        const std::optional<CPractice> practice = MakePractice(eTechnique, 7);
        ASSERT_TRUE(practice);
        const CGrid& givens = practice->m_puzzle.m_givens;
        const CCount count = CountSolutions(givens);
        ASSERT_EQ(count.m_eCount, ECount::Unique);
        EXPECT_EQ(count.m_solution, practice->m_puzzle.m_solution);
        // The steps before, each simpler, lead from the givens to the start.
        CGrid board = givens;
        for (const CStep& step : practice->m_steps)
        {
            // Technique values run from simple to hard, so less than means simpler.
            EXPECT_LT(step.m_eTechnique, eTechnique);
            ApplyStep(board, step);
        }
        EXPECT_EQ(board, practice->m_start);
        // The search offers the simplest step first, so getting eTechnique here shows that nothing
        // simpler is left at the start.
        const std::optional<CStep> first =
            FindTechniqueStep(practice->m_start, kLastTechnique, ECount::Unique);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->m_eTechnique, eTechnique);
        EXPECT_EQ(practice->m_step.m_strikes, first->m_strikes);
    }
}

TEST(Practice, TheSameSeedGivesTheSamePuzzleOnAnyNumberOfThreads)
{
    const std::optional<CPractice> one = MakePractice(ETechnique::NakedTriple, 11, nullptr, 1);
    const std::optional<CPractice> three = MakePractice(ETechnique::NakedTriple, 11, nullptr, 3);
    ASSERT_TRUE(one && three);
    // With one thread and with three the same puzzle must win, whichever thread finishes first.
    EXPECT_EQ(one->m_puzzle.m_givens, three->m_puzzle.m_givens);
    EXPECT_EQ(one->m_start, three->m_start);
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(MakePractice(ETechnique::Jellyfish, 11, &cancel, 2));
}
