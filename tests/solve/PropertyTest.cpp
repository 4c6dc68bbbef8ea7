// Random boards reached by play from real puzzles: whatever the board, every step the engine
// offers is true for the solution, a single is offered whenever one is there, mistakes are
// reported instead of steps, and the grader and the step finder agree.
#include "Fixture.h"
#include "solve/Count.h"
#include "solve/Grade.h"
#include "solve/Step.h"
#include "solve/StepText.h"
#include "support/SolveReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace solve;
using solve_reference::HasSingle;
using solve_reference::MistakesOf;
using solve_reference::Shows;

namespace
{
unsigned SeedFromEnvironment()
{
    if (const char* text = std::getenv("CELLWICK_SEED"))
    {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
}

std::vector<CGrid> Puzzles()
{
    std::vector<CGrid> puzzles;
    for (const auto& row : fixture::ReadTable("qqwing.txt", ' '))
    {
        puzzles.push_back(*CGrid::FromString(row[0]));
    }
    for (const auto& row : fixture::ReadTable("classic.txt", '|'))
    {
        puzzles.push_back(*CGrid::FromString(row[0]));
    }
    return puzzles;
}

::testing::AssertionResult TrueForSolution(const CStep& step, const CGrid& grid,
                                           const CDigits& solution)
{
    if (step.IsPlacement())
    {
        if (!Shows(grid, step.m_nPlaceCell, step.m_nPlaceDigit) ||
            solution[step.m_nPlaceCell] != step.m_nPlaceDigit || !step.m_strikes.empty())
        {
            return ::testing::AssertionFailure() << "a false placement at " << step.m_nPlaceCell;
        }
        return ::testing::AssertionSuccess();
    }
    if (step.m_strikes.empty())
    {
        return ::testing::AssertionFailure() << "a step that strikes nothing";
    }
    for (const CCandidate& strike : step.m_strikes)
    {
        if (!Shows(grid, strike.m_nCell, strike.m_nDigit))
        {
            return ::testing::AssertionFailure() << "a strike of a candidate not shown";
        }
        if (solution[strike.m_nCell] == strike.m_nDigit)
        {
            return ::testing::AssertionFailure()
                   << "the solution's " << strike.m_nDigit << " struck at " << strike.m_nCell;
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether cells a and b are two and share a row, a column or a box.
bool SeeEachOther(int a, int b)
{
    return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

// Whether the places of digit d that cells hold are, in some unit, all its places there.
bool AllPlacesInAUnit(const CGrid& grid, const std::vector<int>& cells, int d)
{
    for (int u = 0; u < kUnitCount; ++u)
    {
        const auto& unit = kUnits[u];
        const auto inUnit = [&unit](int n)
        { return std::find(unit.begin(), unit.end(), n) != unit.end(); };
        if (!std::all_of(cells.begin(), cells.end(), inUnit))
        {
            continue;
        }
        bool bOthers = false;
        for (int n : unit)
        {
            bOthers = bOthers || (!std::count(cells.begin(), cells.end(), n) && Shows(grid, n, d));
        }
        if (!bOthers)
        {
            return true;
        }
    }
    return false;
}

// A chain's links hold on the board: each node's cells show its digit; a weak link joins two
// digits of one cell, or one digit in cells that all see each other; a strong link joins the
// only two digits of a cell, or one digit whose every place in a unit the two nodes hold. Links
// to almost locked sets are the sets' own and are not checked here.
::testing::AssertionResult LinksHold(const CStep& step, const CGrid& grid)
{
    for (const CNode& node : step.m_nodes)
    {
        for (int n : node.m_cells)
        {
            if (!Shows(grid, n, node.m_nDigit))
            {
                return ::testing::AssertionFailure() << "a node on a candidate not shown";
            }
        }
    }
    for (const CLink& link : step.m_links)
    {
        const CNode& a = step.m_nodes[link.m_nFrom];
        const CNode& b = step.m_nodes[link.m_nTo];
        if (a.m_eKind == ENode::Set || b.m_eKind == ENode::Set)
        {
            continue;
        }
        const bool bOneCell = a.m_cells.size() == 1 && a.m_cells == b.m_cells;
        std::vector<int> both = a.m_cells;
        both.insert(both.end(), b.m_cells.begin(), b.m_cells.end());
        bool bHolds = false;
        if (bOneCell && a.m_nDigit != b.m_nDigit)
        {
            const int n = a.m_cells[0];
            int nShown = 0;
            for (int d = 1; d <= 9; ++d)
            {
                nShown += Shows(grid, n, d) ? 1 : 0;
            }
            bHolds = link.m_eKind == ELink::Weak || nShown == 2;
        }
        else if (a.m_nDigit == b.m_nDigit && link.m_eKind == ELink::Weak)
        {
            bHolds = std::all_of(a.m_cells.begin(), a.m_cells.end(),
                                 [&](int n)
                                 {
                                     return std::all_of(b.m_cells.begin(), b.m_cells.end(),
                                                        [n](int m) { return SeeEachOther(n, m); });
                                 });
        }
        else if (a.m_nDigit == b.m_nDigit)
        {
            bHolds = AllPlacesInAUnit(grid, both, a.m_nDigit);
        }
        if (!bHolds)
        {
            return ::testing::AssertionFailure()
                   << (link.m_eKind == ELink::Strong ? "a strong" : "a weak")
                   << " link that does not hold, from node " << link.m_nFrom << " to "
                   << link.m_nTo;
        }
    }
    return ::testing::AssertionSuccess();
}

// One random move: a correct placement, a strike of a wrong candidate, or a mistake.
void RandomMove(CGrid& grid, const CDigits& solution, std::mt19937& random, bool bMistake)
{
    std::vector<int> empty;
    for (int n = 0; n < kCellCount; ++n)
    {
        if (grid.GetDigit(n) == 0)
        {
            empty.push_back(n);
        }
    }
    if (empty.empty())
    {
        return;
    }
    const int n = empty[random() % empty.size()];
    const CMask shown = static_cast<CMask>(grid.GetCandidates(n) & grid.RuleCandidates(n));
    const CMask right = DigitBit(solution[n]);
    const CMask wrong = static_cast<CMask>(shown & ~right);
    const auto pick = [&](CMask mask)
    {
        std::vector<int> digits;
        for (int d = 1; d <= 9; ++d)
        {
            if (mask & DigitBit(d))
            {
                digits.push_back(d);
            }
        }
        return digits[random() % digits.size()];
    };
    if (bMistake)
    {
        if (random() % 2 == 0 && wrong != 0)
        {
            grid.Place(n, pick(wrong));
        }
        else
        {
            grid.Strike(n, solution[n]);
        }
    }
    else if (random() % 3 == 0)
    {
        grid.Place(n, solution[n]);
    }
    else if (wrong != 0)
    {
        grid.Strike(n, pick(wrong));
    }
}
// The three rungs as a screen reader speaks them: no colon, semicolon or bracket, which it
// would say at its default punctuation, outside a chain's notation; the second rung one
// sentence, the third going on from it after a full stop.
testing::AssertionResult SpokenTextsHold(const CStep& step)
{
    const std::string strWhere = StepText(step, ERung::Where);
    const std::string strTechnique = StepText(step, ERung::Technique);
    const std::string strStep = StepText(step, ERung::Step);
    std::string strSpoken = strStep;
    for (const char* pszNotation :
         {" The chain is ", " The loop is ", " The chains are ", " The net is "})
    {
        strSpoken = strSpoken.substr(0, strSpoken.find(pszNotation));
    }
    for (const std::string& str : {strWhere, strTechnique, strSpoken})
    {
        if (str.find_first_of(":;()[]") != std::string::npos)
        {
            return testing::AssertionFailure() << "punctuation spoken aloud in " << str;
        }
    }
    const std::string strHead = strTechnique.substr(0, strTechnique.size() - 1) + ". ";
    if (strTechnique.find(". ") != std::string::npos || strStep.rfind(strHead, 0) != 0)
    {
        return testing::AssertionFailure()
               << "the third rung " << strStep << " does not go on from " << strTechnique;
    }
    return testing::AssertionSuccess();
}
} // namespace

TEST(Property, StepsOnBoardsReachedByPlayAreTrueForTheSolution)
{
    const unsigned nSeed = SeedFromEnvironment();
    std::printf("Property seed %u (CELLWICK_SEED=%u repeats it)\n", nSeed, nSeed);
    std::mt19937 random(nSeed);
    const std::vector<CGrid> puzzles = Puzzles();
    int nSteps = 0;
    int nMistakes = 0;
    std::vector<int> nFound(kTechniqueCount);
    for (int nBoard = 0; nBoard < 24; ++nBoard)
    {
        const CGrid& puzzle = puzzles[random() % puzzles.size()];
        const CCount count = CountSolutions(puzzle);
        ASSERT_EQ(count.m_eCount, ECount::Unique);
        const CDigits& solution = count.m_solution;
        CGrid grid = puzzle;
        for (int nMove = 0; nMove < 120 && !grid.IsFull(); ++nMove)
        {
            SCOPED_TRACE("seed " + std::to_string(nSeed) + ", board " + grid.ToString());
            const CHint hint = FindStep(grid, solution, ECount::Unique);
            ASSERT_NE(hint.m_eResult, EHint::Mistake);
            ASSERT_TRUE(FindDeadEnds(grid).IsEmpty());
            ASSERT_EQ(hint.m_eResult == EHint::Solved, grid.IsFull());
            if (hint.m_eResult == EHint::Step)
            {
                ++nSteps;
                ASSERT_TRUE(TrueForSolution(hint.m_step, grid, solution));
                ASSERT_TRUE(LinksHold(hint.m_step, grid));
                ASSERT_TRUE(SpokenTextsHold(hint.m_step));
                ASSERT_EQ(hint.m_step.m_eTechnique <= ETechnique::HiddenSingleColumn,
                          HasSingle(grid));
            }
            else
            {
                ASSERT_FALSE(HasSingle(grid));
            }
            // Now and then every technique on its own, not only the simplest, those that rest on
            // the puzzle's one solution included.
            if (nMove % 8 == 0)
            {
                for (int k = 0; k < kTechniqueCount; ++k)
                {
                    if (const std::optional<CStep> step =
                            FindStepOf(grid, static_cast<ETechnique>(k), ECount::Unique))
                    {
                        ASSERT_EQ(step->m_eTechnique, static_cast<ETechnique>(k));
                        ASSERT_TRUE(TrueForSolution(*step, grid, solution))
                            << TechniqueName(step->m_eTechnique);
                        ASSERT_TRUE(LinksHold(*step, grid)) << TechniqueName(step->m_eTechnique);
                        ASSERT_TRUE(SpokenTextsHold(*step));
                        ++nFound[k];
                    }
                }
            }
            // A mistake now and then: reported, with every mistake, and no step; then taken
            // back.
            if (random() % 8 == 0)
            {
                CGrid wrong = grid;
                RandomMove(wrong, solution, random, true);
                const std::vector<CMistake> expected = MistakesOf(wrong, solution);
                ASSERT_EQ(FindMistakes(wrong, solution), expected);
                const CHint mistaken = FindStep(wrong, solution);
                ASSERT_EQ(mistaken.m_eResult == EHint::Mistake, !expected.empty());
                ASSERT_EQ(mistaken.m_mistakes, expected);
                nMistakes += expected.empty() ? 0 : 1;
            }
            if (hint.m_eResult == EHint::Step && random() % 3 != 0)
            {
                ApplyStep(grid, hint.m_step);
            }
            else
            {
                RandomMove(grid, solution, random, false);
            }
        }
    }
    EXPECT_GT(nSteps, 500);
    EXPECT_GT(nMistakes, 50);
    std::printf("Steps found by each technique on its own:");
    for (int k = 0; k < kTechniqueCount; ++k)
    {
        std::printf(" %d", nFound[k]);
    }
    std::printf("\n");
}

// On a puzzle with several solutions no step rests on there being one, and every step the
// walk from the givens takes holds for the solution it is played towards (a step that needs no
// uniqueness holds for every solution). A uniqueness step there could strike a solution's
// candidate: without the count's word, the walk offers none.
TEST(Property, NoUniquenessStepOnAPuzzleWithSeveralSolutions)
{
    int nPuzzles = 0;
    for (const auto& row : fixture::ReadTable("counts.txt", ' '))
    {
        const CGrid puzzle = *CGrid::FromString(row[0]);
        const CCount count = CountSolutions(puzzle);
        if (count.m_eCount != ECount::Several)
        {
            continue;
        }
        ++nPuzzles;
        SCOPED_TRACE(row[0]);
        CGrid grid = puzzle;
        for (CHint hint = FindStep(grid, count.m_solution, count.m_eCount);
             hint.m_eResult == EHint::Step; hint = FindStep(grid, count.m_solution, count.m_eCount))
        {
            ASSERT_FALSE(hint.m_step.m_bUniqueness);
            ASSERT_EQ(TechniqueOf(hint.m_step.m_eTechnique).m_eBasis, EBasis::Rules);
            ASSERT_TRUE(TrueForSolution(hint.m_step, grid, count.m_solution));
            for (int k = 0; k < kTechniqueCount; ++k)
            {
                const auto eTechnique = static_cast<ETechnique>(k);
                if (TechniqueOf(eTechnique).m_eBasis == EBasis::Uniqueness)
                {
                    ASSERT_FALSE(FindStepOf(grid, eTechnique, count.m_eCount));
                }
            }
            ApplyStep(grid, hint.m_step);
        }
    }
    EXPECT_GE(nPuzzles, 10);
}

// Taking the offered steps from the givens solves a puzzle exactly when its grade is not
// Beyond, in the grader's number of steps, with its hardest technique and its rating. The grader
// counts the givens itself and so takes the steps that rest on one solution, as the hints on a
// puzzle counted Unique do; and Diabolical is exactly what Fiendish leaves unfinished.
TEST(Property, TheGraderAndTheStepFinderAgree)
{
    for (const CGrid& puzzle : Puzzles())
    {
        const CCount count = CountSolutions(puzzle);
        CGrid grid = puzzle;
        int nSteps = 0;
        int nRating = 0;
        ETechnique eHardest = ETechnique::NakedSingle;
        CHint hint = FindStep(grid, count.m_solution, count.m_eCount);
        for (; hint.m_eResult == EHint::Step;
             hint = FindStep(grid, count.m_solution, count.m_eCount))
        {
            eHardest = std::max(eHardest, hint.m_step.m_eTechnique);
            nRating = std::max(nRating, RatingOf(hint.m_step.m_eTechnique));
            ApplyStep(grid, hint.m_step);
            ++nSteps;
        }
        const CGrade grade = Grade(puzzle);
        SCOPED_TRACE(puzzle.ToString());
        EXPECT_EQ(hint.m_eResult == EHint::Solved, grade.m_eLevel != ELevel::Beyond);
        EXPECT_EQ(nSteps, grade.m_nSteps);
        EXPECT_EQ(eHardest, grade.m_eHardest);
        EXPECT_EQ(nRating, grade.m_nRating);
        EXPECT_EQ(grid, grade.m_end);
        if (grade.m_eLevel != ELevel::Beyond)
        {
            EXPECT_EQ(LevelOf(grade.m_eHardest), grade.m_eLevel);
            EXPECT_EQ(grid.GetDigits(), count.m_solution);
        }
        EXPECT_EQ(Grade(puzzle, ELevel::Fiendish).m_eLevel == ELevel::Beyond,
                  grade.m_eLevel == ELevel::Diabolical);
    }
}

// A puzzle with several solutions or none can never be finished by true steps: it grades
// Beyond at once, with no step tried (walking one through the forcing nets in vain took up to
// seconds, the empty board a third of one).
TEST(Property, APuzzleWithoutExactlyOneSolutionGradesBeyondAtOnce)
{
    std::vector<CGrid> puzzles = {CGrid()};
    for (const auto& row : fixture::ReadTable("counts.txt", ' '))
    {
        if (row[1] != "1")
        {
            puzzles.push_back(*CGrid::FromString(row[0]));
        }
    }
    ASSERT_GE(puzzles.size(), 20u);
    for (const CGrid& puzzle : puzzles)
    {
        SCOPED_TRACE(puzzle.ToString());
        const CGrade grade = Grade(puzzle);
        EXPECT_EQ(grade.m_eLevel, ELevel::Beyond);
        EXPECT_EQ(grade.m_nSteps, 0);
        EXPECT_EQ(grade.m_nRating, 0);
        EXPECT_EQ(grade.m_end, puzzle.Givens());
    }
}
