// The step that strikes a candidate: a small board per way a candidate is struck (a single that
// fills its cell, a single of its digit in a cell that sees it, a step that strikes it among
// others of its technique, one that only a step before it shows), and on boards of real puzzles
// every such step true and never slower than the simplest step.
#include "solve/Striking.h"
#include "Fixture.h"
#include "solve/Count.h"
#include "solve/StepText.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace solve;
using fixture::Cell;

namespace
{
struct CCase
{
    const char* pszName;
    std::function<CGrid()> board;
    CCandidate candidate;
    // The step on the board as it stands (empty: none), then the walk's later one.
    const char* pszNow;
    const char* pszLater;
};

std::vector<CCase> Cases()
{
    using fixture::CBoard;
    return {
        {"another digit's hidden single fills the cell",
         [] { return CBoard().OnlyIn(3, BoxUnit(4), {Cell(5, 5)}).Grid(); },
         {Cell(5, 5), 8},
         "Hidden single in box 5. 3 goes in row 5, column 5.",
         "Hidden single in box 5. 3 goes in row 5, column 5."},
        {"its digit's naked single in a cell that sees it",
         [] { return CBoard().Show(Cell(5, 1), "8").Grid(); },
         {Cell(5, 5), 8},
         "Naked single in box 4. 8 goes in row 5, column 1.",
         "Naked single in box 4. 8 goes in row 5, column 1."},
        {"its digit's hidden single in a column",
         [] { return CBoard().OnlyIn(8, ColumnUnit(0), {Cell(5, 1)}).Grid(); },
         {Cell(5, 5), 8},
         "Hidden single in column 1. 8 goes in row 5, column 1.",
         "Hidden single in column 1. 8 goes in row 5, column 1."},
        {"the second pointing pair of the board",
         []
         {
             return CBoard()
                 .OnlyIn(4, BoxUnit(0), {Cell(1, 1), Cell(1, 2)})
                 .OnlyIn(6, BoxUnit(8), {Cell(9, 8), Cell(9, 9)})
                 .Grid();
         },
         {Cell(9, 1), 6},
         "Pointing pair in box 9. 6 is struck from row 9, columns 1, 2, 3, 4, 5 and 6.",
         "Pointing pair in box 1. 4 is struck from row 1, columns 4, 5, 6, 7, 8 and 9."},
        {"a naked pair that only the naked pair before it shows",
         // The pair of row 1 takes 1 out of row 1, column 5, which then makes a pair of column 5
         // with row 9, column 5.
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "12")
                 .Show(Cell(1, 2), "12")
                 .Show(Cell(1, 5), "134")
                 .Show(Cell(9, 5), "34")
                 .Grid();
         },
         {Cell(5, 5), 3},
         nullptr,
         "Naked pair in column 5. 3 and 4 are struck from rows 2, 3, 4, 5, 6, 7 and 8, column 5."},
    };
}
} // namespace

TEST(Striking, EachWayACandidateIsStruckFindsItsStep)
{
    for (const CCase& test : Cases())
    {
        SCOPED_TRACE(test.pszName);
        const CGrid grid = test.board();
        // The techniques up to the XY-chain: on a board this open the almost locked sets find
        // steps of their own.
        const std::optional<CStep> now =
            FindStepStriking(grid, test.candidate, ECount::Unknown, ETechnique::XYChain);
        if (test.pszNow == nullptr)
        {
            EXPECT_FALSE(now) << TechniqueName(now->m_eTechnique) << ": "
                              << StepText(*now, ERung::Step);
        }
        else
        {
            ASSERT_TRUE(now);
            EXPECT_TRUE(StepStrikes(*now, test.candidate));
            EXPECT_EQ(StepText(*now, ERung::Step), test.pszNow);
        }
        // The walk strikes it where the board shows the step, or with the step that the
        // steps before it show, and the walk's first step is the board's simplest.
        const std::optional<CStep> later = FindLaterStepStriking(grid, test.candidate);
        ASSERT_TRUE(later);
        EXPECT_TRUE(StepStrikes(*later, test.candidate));
        if (test.pszNow == nullptr)
        {
            EXPECT_EQ(StepText(*later, ERung::Step), test.pszLater);
        }
    }
}

TEST(Striking, ACandidateThatIsNotShownOrHasItsCellFilledHasNoStep)
{
    CGrid grid = fixture::CBoard().Strike(Cell(1, 1), "8").Grid();
    EXPECT_FALSE(FindStepStriking(grid, {Cell(1, 1), 8}));
    grid.Place(Cell(2, 2), 4);
    EXPECT_FALSE(FindStepStriking(grid, {Cell(2, 2), 5}));
}

TEST(Striking, OnBoardsOfRealPuzzlesTheStepIsTrueAndNoHarderThanTheSimplest)
{
    std::mt19937 random(5);
    int nFound = 0;
    int nBoards = 0;
    for (const auto& row : fixture::ReadTable("qqwing.txt", ' '))
    {
        // Every fourth puzzle of the file, each of its levels: the whole table's question takes
        // some milliseconds a candidate.
        if (nBoards++ % 4 != 0)
        {
            continue;
        }
        const CGrid puzzle = *CGrid::FromString(row[0]);
        const CDigits solution = CountSolutions(puzzle).m_solution;
        // A board some steps into the walk, every candidate it shows still there.
        CGrid grid = puzzle;
        for (int k = static_cast<int>(random() % 30); k > 0; --k)
        {
            const std::optional<CStep> step =
                FindTechniqueStep(grid, kLastTechnique, ECount::Unique);
            if (!step)
            {
                break;
            }
            ApplyStep(grid, *step);
        }
        const std::optional<CStep> simplest =
            FindTechniqueStep(grid, kLastTechnique, ECount::Unique);
        // Some candidates of the board, and the solution's digit of one cell.
        for (int nTry = 0; nTry < 8; ++nTry)
        {
            const int n = static_cast<int>(random() % kCellCount);
            const CMask shown = grid.GetCandidates(n);
            if (grid.GetDigit(n) != 0 || CountDigits(shown) < 2)
            {
                continue;
            }
            const int d = nTry == 0
                              ? solution[n]
                              : LowestDigit(static_cast<CMask>(shown & ~DigitBit(solution[n])));
            SCOPED_TRACE(grid.ToString() + " cell " + std::to_string(n) + " digit " +
                         std::to_string(d));
            const std::optional<CStep> step = FindStepStriking(grid, {n, d}, ECount::Unique);
            if (d == solution[n])
            {
                // No true step strikes the solution's digit.
                EXPECT_FALSE(step);
                continue;
            }
            if (!step)
            {
                // Then the walk strikes it later, unless it stops first.
                const std::optional<CStep> later =
                    FindLaterStepStriking(grid, {n, d}, ECount::Unique);
                if (later)
                {
                    EXPECT_TRUE(StepStrikes(*later, {n, d}));
                }
                continue;
            }
            ++nFound;
            EXPECT_TRUE(StepStrikes(*step, {n, d}));
            if (step->IsPlacement())
            {
                EXPECT_EQ(solution[step->m_nPlaceCell], step->m_nPlaceDigit);
            }
            for (const CCandidate& strike : step->m_strikes)
            {
                EXPECT_NE(solution[strike.m_nCell], strike.m_nDigit);
            }
            // Where the simplest step strikes it, so does a step of that technique.
            if (simplest && StepStrikes(*simplest, {n, d}))
            {
                EXPECT_EQ(step->m_eTechnique, simplest->m_eTechnique);
            }
            else if (simplest)
            {
                EXPECT_GE(step->m_eTechnique, simplest->m_eTechnique);
            }
        }
    }
    EXPECT_GT(nFound, 20);
}
