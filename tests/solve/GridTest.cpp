// The grid value: reading puzzles, the player's moves, the rule candidates and the mistakes.
#include "solve/Grid.h"
#include "Fixture.h"
#include "solve/Check.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace solve;
using fixture::Cell;

namespace
{
const char kPuzzle[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char kSolution[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
} // namespace

TEST(Grid, ReadsPuzzlesAndRefusesOtherText)
{
    const std::optional<CGrid> grid = CGrid::FromString(kPuzzle);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->ToString(), kPuzzle);
    EXPECT_EQ(grid->GetDigit(Cell(1, 1)), 5);
    EXPECT_TRUE(grid->IsGiven(Cell(1, 1)));
    EXPECT_FALSE(grid->IsGiven(Cell(1, 3)));
    EXPECT_EQ(grid->CountEmpty(), 51);
    // '0' is an empty cell as '.' is.
    std::string strZeros = kPuzzle;
    std::replace(strZeros.begin(), strZeros.end(), '.', '0');
    EXPECT_EQ(CGrid::FromString(strZeros), grid);
    for (const std::string& strBad : {std::string(80, '.'), std::string(82, '.'),
                                      std::string(80, '.') + "x", std::string(80, '.') + " "})
    {
        EXPECT_FALSE(CGrid::FromString(strBad)) << strBad;
    }
}

TEST(Grid, RuleCandidatesAreWhatNoPeerForbids)
{
    const CGrid grid = *CGrid::FromString(kPuzzle);
    // Row 1 holds 5, 3, 7; column 3 holds 8; box 1 holds 5, 3, 6, 9, 8.
    EXPECT_EQ(grid.RuleCandidates(Cell(1, 3)), fixture::Mask("124"));
    EXPECT_EQ(grid.GetCandidates(Cell(1, 3)), fixture::Mask("124"));
    // A filled cell shows nothing.
    EXPECT_EQ(grid.GetCandidates(Cell(1, 1)), 0);
}

TEST(Grid, PlacingStrikesThePeersAndGivensForgetThePlay)
{
    const CGrid before = *CGrid::FromString(kPuzzle);
    CGrid grid = before;
    grid.Strike(Cell(9, 1), 3);
    grid.Place(Cell(1, 3), 4);
    EXPECT_EQ(grid.GetDigit(Cell(1, 3)), 4);
    EXPECT_FALSE(grid.IsGiven(Cell(1, 3)));
    for (int n = 0; n < kCellCount; ++n)
    {
        const bool bPeer = std::count(kPeers[Cell(1, 3)].begin(), kPeers[Cell(1, 3)].end(), n);
        const CMask expected = n == Cell(9, 1)   ? before.GetCandidates(n) & ~DigitBit(3)
                               : bPeer           ? before.GetCandidates(n) & ~DigitBit(4)
                               : n == Cell(1, 3) ? grid.GetCandidates(n)
                                                 : before.GetCandidates(n);
        EXPECT_EQ(grid.GetCandidates(n), expected) << n;
    }
    EXPECT_EQ(grid.Givens(), *CGrid::FromString(kPuzzle));
    EXPECT_NE(grid, *CGrid::FromString(kPuzzle));
}

TEST(Grid, BreaksRulesWhenADigitRepeatsInAUnit)
{
    EXPECT_FALSE(CGrid::FromString(kPuzzle)->BreaksRules());
    for (int n : {Cell(1, 9), Cell(9, 1), Cell(2, 2)})
    {
        CGrid grid = *CGrid::FromString(kPuzzle);
        grid.SetDigit(n, 5, false);
        EXPECT_TRUE(grid.BreaksRules()) << n;
    }
}

TEST(Check, FindsWrongDigitsAndStruckCandidatesThatBelong)
{
    CDigits solution{};
    for (int n = 0; n < kCellCount; ++n)
    {
        solution[n] = static_cast<std::uint8_t>(kSolution[n] - '0');
    }
    CGrid grid = *CGrid::FromString(kPuzzle);
    EXPECT_TRUE(FindMistakes(grid, solution).empty());
    // Row 1, column 3 is 4: striking 4 there is a mistake, striking 1 is none.
    grid.Strike(Cell(1, 3), 1);
    EXPECT_TRUE(FindMistakes(grid, solution).empty());
    grid.Strike(Cell(1, 3), 4);
    // Row 9, column 1 is 3; a wrong 2 there strikes 2 from its peers, which is no further
    // mistake. Row 1, column 4 (6): striking 6 is hidden by no digit, so it counts.
    grid.Place(Cell(9, 1), 2);
    grid.Strike(Cell(1, 4), 6);
    const std::vector<CMistake> expected = {{EMistake::StruckCandidate, Cell(1, 3), 4},
                                            {EMistake::StruckCandidate, Cell(1, 4), 6},
                                            {EMistake::WrongDigit, Cell(9, 1), 2}};
    EXPECT_EQ(FindMistakes(grid, solution), expected);
    // A wrong digit that forbids the right one elsewhere is the one mistake: the cell where
    // the right digit cannot show is not counted again.
    CGrid forbidding = *CGrid::FromString(kPuzzle);
    forbidding.Place(Cell(1, 4), 9); // row 1, column 7 is 9
    const std::vector<CMistake> one = {{EMistake::WrongDigit, Cell(1, 4), 9}};
    EXPECT_EQ(FindMistakes(forbidding, solution), one);
}

TEST(Check, DeadEndsNeedNoSolution)
{
    CGrid grid = *CGrid::FromString(kPuzzle);
    EXPECT_TRUE(FindDeadEnds(grid).IsEmpty());
    // Row 1, column 3 shows 1, 2 and 4: striking them all leaves it no candidate.
    grid.Strike(Cell(1, 3), 1);
    grid.Strike(Cell(1, 3), 2);
    EXPECT_TRUE(FindDeadEnds(grid).m_cells.empty());
    grid.Strike(Cell(1, 3), 4);
    EXPECT_EQ(FindDeadEnds(grid).m_cells, std::vector<int>{Cell(1, 3)});

    // 4 struck from the whole of row 2 (where it is not placed): the row is a dead end for 4,
    // and so is any other unit whose last places of 4 were there.
    CGrid row = *CGrid::FromString(kPuzzle);
    for (int c = 1; c <= 9; ++c)
    {
        row.Strike(Cell(2, c), 4);
    }
    const CDeadEnds ends = FindDeadEnds(row);
    EXPECT_TRUE(ends.m_cells.empty());
    ASSERT_FALSE(ends.m_digits.empty());
    EXPECT_EQ(ends.m_digits.front(), (CDeadEnds::CUnitDigit{RowUnit(1), 4}));
    for (const CDeadEnds::CUnitDigit& end : ends.m_digits)
    {
        EXPECT_EQ(end.m_nDigit, 4);
        for (int n : kUnits[end.m_nUnit])
        {
            EXPECT_TRUE(row.GetDigit(n) != 4 &&
                        (row.GetDigit(n) != 0 ||
                         !(row.GetCandidates(n) & row.RuleCandidates(n) & DigitBit(4))));
        }
    }
    // Row 1 holds a 5: 5 struck from its empty cells is no dead end there.
    CGrid placed = *CGrid::FromString(kPuzzle);
    for (int c = 3; c <= 9; ++c)
    {
        placed.Strike(Cell(1, c), 5);
    }
    EXPECT_TRUE(FindDeadEnds(placed).IsEmpty());
}
