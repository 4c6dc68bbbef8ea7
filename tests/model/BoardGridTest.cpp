// The board as the engine's grid: digits, given flags and shown candidates, cell for cell.
#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "solve/Check.h"
#include "solve/Count.h"

#include <gtest/gtest.h>

TEST(BoardGrid, CarriesDigitsGivensAndShownCandidates)
{
    const std::string strPuzzle =
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < digits.size(); ++n)
    {
        digits[n] = strPuzzle[n] == '.' ? 0 : strPuzzle[n] - '0';
    }
    CBoardWnd board;
    board.NewFromGivens(digits);
    board.RestartPlay();
    // Row 1, column 3 (box 0, cell 2) gets 4; row 9, column 1 (box 6, cell 6) loses its 3 by
    // hand.
    board.PlaceDigit(0, 2, 3);
    board.SetCandidate(6, 6, 2, 0);

    const solve::CGrid grid = GridOf(board);
    EXPECT_EQ(grid.Givens(), *solve::CGrid::FromString(strPuzzle));
    EXPECT_EQ(grid.GetDigit(solve::CellAt(2, 0)), 4);
    EXPECT_FALSE(grid.IsGiven(solve::CellAt(2, 0)));
    EXPECT_TRUE(grid.IsGiven(solve::CellAt(0, 0)));
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = board.CellAt(n);
        for (int i = 0; i < 9; ++i)
        {
            const bool bShown = !cell.HasDigit() && cell.GetCandidate(i);
            EXPECT_EQ((grid.GetCandidates(n) & solve::DigitBit(i + 1)) != 0, bShown) << n;
        }
    }
    // The engine sees the hand strike as the mistake it is: 3 belongs there.
    const solve::CCount count = solve::CountSolutions(grid.Givens());
    ASSERT_EQ(count.m_eCount, solve::ECount::Unique);
    const std::vector<solve::CMistake> expected = {
        {solve::EMistake::StruckCandidate, solve::CellAt(0, 8), 3}};
    EXPECT_EQ(solve::FindMistakes(grid, count.m_solution), expected);
}
