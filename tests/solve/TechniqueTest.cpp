// One small board per technique, its pattern worked out by hand: the step each finder takes
// from it and the step's three texts.
#include "Fixture.h"
#include "solve/StepText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace solve;
using fixture::Cell;

namespace
{
struct CCase
{
    const char* pszName;
    std::function<CGrid()> board;
    ETechnique eTechnique;
    std::vector<int> units;
    std::vector<int> cells;
    const char* pszDigits;
    CCandidate placement; // m_nDigit 0: the step strikes
    std::vector<CCandidate> strikes;
    const char* pszWhere;
    const char* pszTechnique;
    const char* pszStep;
};

std::vector<CCase> Cases()
{
    using fixture::CBoard;
    return {
        {"naked single",
         [] { return CBoard().Show(Cell(5, 4), "7").Grid(); },
         ETechnique::NakedSingle,
         {BoxUnit(4)},
         {Cell(5, 4)},
         "7",
         {Cell(5, 4), 7},
         {},
         "Look at box 5.",
         "Naked single in box 5.",
         "Naked single in box 5. 7 goes in row 5, column 4."},
        {"hidden single in a box",
         [] { return CBoard().OnlyIn(7, BoxUnit(4), {Cell(5, 4)}).Grid(); },
         ETechnique::HiddenSingleBox,
         {BoxUnit(4)},
         {Cell(5, 4)},
         "7",
         {Cell(5, 4), 7},
         {},
         "Look at box 5.",
         "Hidden single in box 5.",
         "Hidden single in box 5. 7 goes in row 5, column 4."},
        {"hidden single in a row",
         [] { return CBoard().OnlyIn(3, RowUnit(1), {Cell(2, 8)}).Grid(); },
         ETechnique::HiddenSingleRow,
         {RowUnit(1)},
         {Cell(2, 8)},
         "3",
         {Cell(2, 8), 3},
         {},
         "Look at row 2.",
         "Hidden single in row 2.",
         "Hidden single in row 2. 3 goes in row 2, column 8."},
        {"hidden single in a column",
         [] { return CBoard().OnlyIn(9, ColumnUnit(6), {Cell(4, 7)}).Grid(); },
         ETechnique::HiddenSingleColumn,
         {ColumnUnit(6)},
         {Cell(4, 7)},
         "9",
         {Cell(4, 7), 9},
         {},
         "Look at column 7.",
         "Hidden single in column 7.",
         "Hidden single in column 7. 9 goes in row 4, column 7."},
        {"pointing pair",
         []
         {
             return CBoard()
                 .OnlyIn(3, BoxUnit(1), {Cell(1, 4), Cell(1, 5)})
                 .OnlyIn(3, RowUnit(0), {Cell(1, 4), Cell(1, 5), Cell(1, 7), Cell(1, 8)})
                 .Grid();
         },
         ETechnique::Pointing,
         {BoxUnit(1)},
         {Cell(1, 4), Cell(1, 5)},
         "3",
         {},
         {{Cell(1, 7), 3}, {Cell(1, 8), 3}},
         "Look at box 2.",
         "Pointing pair in box 2.",
         "Pointing pair in box 2. 3 is struck from row 1, column 7 and row 1, column 8."},
        {"pointing triple",
         []
         {
             return CBoard()
                 .OnlyIn(6, BoxUnit(8), {Cell(7, 9), Cell(8, 9), Cell(9, 9)})
                 .OnlyIn(6, ColumnUnit(8), {Cell(7, 9), Cell(8, 9), Cell(9, 9), Cell(2, 9)})
                 .Grid();
         },
         ETechnique::Pointing,
         {BoxUnit(8)},
         {Cell(7, 9), Cell(8, 9), Cell(9, 9)},
         "6",
         {},
         {{Cell(2, 9), 6}},
         "Look at box 9.",
         "Pointing triple in box 9.",
         "Pointing triple in box 9. 6 is struck from row 2, column 9."},
        {"claiming pair",
         []
         {
             return CBoard()
                 .OnlyIn(5, RowUnit(2), {Cell(3, 1), Cell(3, 2)})
                 .OnlyIn(5, BoxUnit(0), {Cell(3, 1), Cell(3, 2), Cell(1, 3), Cell(2, 2)})
                 .Grid();
         },
         ETechnique::Claiming,
         {RowUnit(2)},
         {Cell(3, 1), Cell(3, 2)},
         "5",
         {},
         {{Cell(1, 3), 5}, {Cell(2, 2), 5}},
         "Look at row 3.",
         "Claiming pair in row 3.",
         "Claiming pair in row 3. 5 is struck from row 1, column 3 and row 2, column 2."},
        {"naked pair",
         []
         {
             CBoard board;
             board.Show(Cell(1, 2), "47").Show(Cell(1, 6), "47").Show(Cell(1, 1), "127");
             for (int c : {3, 4, 5, 7, 8})
             {
                 board.Show(Cell(1, c), "1235689");
             }
             return board.Grid();
         },
         ETechnique::NakedPair,
         {RowUnit(0)},
         {Cell(1, 2), Cell(1, 6)},
         "47",
         {},
         {{Cell(1, 1), 7}, {Cell(1, 9), 4}, {Cell(1, 9), 7}},
         "Look at row 1.",
         "Naked pair in row 1.",
         "Naked pair in row 1. 4 is struck from row 1, column 9. 7 is struck from row 1, "
         "column 1 and row 1, column 9."},
        {"hidden pair",
         []
         {
             return CBoard()
                 .OnlyIn(2, ColumnUnit(4), {Cell(3, 5), Cell(7, 5)})
                 .OnlyIn(8, ColumnUnit(4), {Cell(3, 5), Cell(7, 5)})
                 .Grid();
         },
         ETechnique::HiddenPair,
         {ColumnUnit(4)},
         {Cell(3, 5), Cell(7, 5)},
         "28",
         {},
         {{Cell(3, 5), 1},
          {Cell(3, 5), 3},
          {Cell(3, 5), 4},
          {Cell(3, 5), 5},
          {Cell(3, 5), 6},
          {Cell(3, 5), 7},
          {Cell(3, 5), 9},
          {Cell(7, 5), 1},
          {Cell(7, 5), 3},
          {Cell(7, 5), 4},
          {Cell(7, 5), 5},
          {Cell(7, 5), 6},
          {Cell(7, 5), 7},
          {Cell(7, 5), 9}},
         "Look at column 5.",
         "Hidden pair in column 5.",
         "Hidden pair in column 5. 1, 3, 4, 5, 6, 7 and 9 are struck from row 3, column 5 and "
         "row 7, column 5."},
        {"naked triple",
         []
         {
             CBoard board;
             board.Show(Cell(7, 7), "12").Show(Cell(8, 8), "23").Show(Cell(9, 9), "13");
             for (int n : {Cell(7, 8), Cell(7, 9), Cell(8, 9), Cell(9, 7)})
             {
                 board.Strike(n, "123");
             }
             board.Show(Cell(8, 7), "156").Show(Cell(9, 8), "234");
             return board.Grid();
         },
         ETechnique::NakedTriple,
         {BoxUnit(8)},
         {Cell(7, 7), Cell(8, 8), Cell(9, 9)},
         "123",
         {},
         {{Cell(8, 7), 1}, {Cell(9, 8), 2}, {Cell(9, 8), 3}},
         "Look at box 9.",
         "Naked triple in box 9.",
         "Naked triple in box 9. 1 is struck from row 8, column 7. 2 and 3 are struck from row "
         "9, column 8."},
        {"hidden triple",
         []
         {
             CBoard board;
             for (int d : {1, 4, 6})
             {
                 board.OnlyIn(d, RowUnit(4), {Cell(5, 1), Cell(5, 5), Cell(5, 9)});
             }
             return board.Grid();
         },
         ETechnique::HiddenTriple,
         {RowUnit(4)},
         {Cell(5, 1), Cell(5, 5), Cell(5, 9)},
         "146",
         {},
         []
         {
             std::vector<CCandidate> strikes;
             for (int c : {1, 5, 9})
             {
                 for (int d : {2, 3, 5, 7, 8, 9})
                 {
                     strikes.push_back({Cell(5, c), d});
                 }
             }
             return strikes;
         }(),
         "Look at row 5.",
         "Hidden triple in row 5.",
         "Hidden triple in row 5. 2, 3, 5, 7, 8 and 9 are struck from row 5, column 1, row 5, "
         "column 5 and row 5, column 9."},
        {"X-wing",
         []
         {
             CBoard board;
             board.OnlyIn(6, RowUnit(1), {Cell(2, 3), Cell(2, 8)})
                 .OnlyIn(6, RowUnit(6), {Cell(7, 3), Cell(7, 8)})
                 .OnlyIn(6, ColumnUnit(2), {Cell(2, 3), Cell(7, 3), Cell(5, 3)})
                 .OnlyIn(6, ColumnUnit(7), {Cell(2, 8), Cell(7, 8), Cell(9, 8)});
             return board.Grid();
         },
         ETechnique::XWing,
         {RowUnit(1), RowUnit(6)},
         {Cell(2, 3), Cell(2, 8), Cell(7, 3), Cell(7, 8)},
         "6",
         {},
         {{Cell(5, 3), 6}, {Cell(9, 8), 6}},
         "Look at rows 2 and 7.",
         "X-wing in rows 2 and 7.",
         "X-wing in rows 2 and 7. 6 is struck from row 5, column 3 and row 9, column 8."},
        {"naked quad",
         []
         {
             CBoard board;
             board.Show(Cell(1, 1), "12").Show(Cell(2, 1), "23").Show(Cell(3, 1), "34");
             board.Show(Cell(4, 1), "14").Show(Cell(9, 1), "159");
             for (int r : {5, 6, 7, 8})
             {
                 board.Strike(Cell(r, 1), "1234");
             }
             return board.Grid();
         },
         ETechnique::NakedQuad,
         {ColumnUnit(0)},
         {Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(4, 1)},
         "1234",
         {},
         {{Cell(9, 1), 1}},
         "Look at column 1.",
         "Naked quad in column 1.",
         "Naked quad in column 1. 1 is struck from row 9, column 1."},
        {"hidden quad",
         []
         {
             CBoard board;
             for (int d : {2, 3, 5, 9})
             {
                 board.OnlyIn(d, BoxUnit(4), {Cell(4, 4), Cell(4, 6), Cell(6, 4), Cell(6, 6)});
             }
             return board.Grid();
         },
         ETechnique::HiddenQuad,
         {BoxUnit(4)},
         {Cell(4, 4), Cell(4, 6), Cell(6, 4), Cell(6, 6)},
         "2359",
         {},
         []
         {
             std::vector<CCandidate> strikes;
             for (int n : {Cell(4, 4), Cell(4, 6), Cell(6, 4), Cell(6, 6)})
             {
                 for (int d : {1, 4, 6, 7, 8})
                 {
                     strikes.push_back({n, d});
                 }
             }
             return strikes;
         }(),
         "Look at box 5.",
         "Hidden quad in box 5.",
         "Hidden quad in box 5. 1, 4, 6, 7 and 8 are struck from row 4, column 4, row 4, column "
         "6, row 6, column 4 and row 6, column 6."},
        {"skyscraper",
         []
         {
             return CBoard()
                 .OnlyIn(4, RowUnit(1), {Cell(2, 1), Cell(2, 5)})
                 .OnlyIn(4, RowUnit(7), {Cell(8, 1), Cell(8, 6)})
                 .Grid();
         },
         ETechnique::Skyscraper,
         {RowUnit(1), RowUnit(7)},
         {Cell(2, 1), Cell(2, 5), Cell(8, 1), Cell(8, 6)},
         "4",
         {},
         {{Cell(1, 6), 4}, {Cell(3, 6), 4}, {Cell(7, 5), 4}, {Cell(9, 5), 4}},
         "Look at rows 2 and 8.",
         "Skyscraper in rows 2 and 8.",
         "Skyscraper in rows 2 and 8. 4 is struck from row 1, column 6, row 3, column 6, row 7, "
         "column 5 and row 9, column 5."},
        {"two-string kite",
         []
         {
             return CBoard()
                 .OnlyIn(9, RowUnit(0), {Cell(1, 2), Cell(1, 7)})
                 .OnlyIn(9, ColumnUnit(2), {Cell(2, 3), Cell(6, 3)})
                 .Grid();
         },
         ETechnique::TwoStringKite,
         {RowUnit(0), ColumnUnit(2)},
         {Cell(1, 7), Cell(1, 2), Cell(2, 3), Cell(6, 3)},
         "9",
         {},
         {{Cell(6, 7), 9}},
         "Look at row 1, column 7, row 1, column 2, row 2, column 3 and row 6, column 3.",
         "Two-string kite in row 1, column 7, row 1, column 2, row 2, column 3 and row 6, "
         "column 3.",
         "Two-string kite in row 1, column 7, row 1, column 2, row 2, column 3 and row 6, "
         "column 3. 9 is struck from row 6, column 7."},
        {"swordfish",
         []
         {
             CBoard board;
             board.OnlyIn(2, RowUnit(0), {Cell(1, 1), Cell(1, 4)})
                 .OnlyIn(2, RowUnit(4), {Cell(5, 4), Cell(5, 7)})
                 .OnlyIn(2, RowUnit(8), {Cell(9, 1), Cell(9, 7)})
                 .OnlyIn(2, ColumnUnit(0), {Cell(1, 1), Cell(9, 1), Cell(7, 1)})
                 .OnlyIn(2, ColumnUnit(3), {Cell(1, 4), Cell(5, 4), Cell(3, 4)})
                 .OnlyIn(2, ColumnUnit(6), {Cell(5, 7), Cell(9, 7)});
             return board.Grid();
         },
         ETechnique::Swordfish,
         {RowUnit(0), RowUnit(4), RowUnit(8)},
         {Cell(1, 1), Cell(1, 4), Cell(5, 4), Cell(5, 7), Cell(9, 1), Cell(9, 7)},
         "2",
         {},
         {{Cell(3, 4), 2}, {Cell(7, 1), 2}},
         "Look at rows 1, 5 and 9.",
         "Swordfish in rows 1, 5 and 9.",
         "Swordfish in rows 1, 5 and 9. 2 is struck from row 3, column 4 and row 7, column 1."},
        {"XY-wing",
         [] {
             return CBoard()
                 .Show(Cell(5, 5), "12")
                 .Show(Cell(5, 1), "13")
                 .Show(Cell(2, 5), "23")
                 .Grid();
         },
         ETechnique::XYWing,
         {},
         {Cell(5, 5), Cell(2, 5), Cell(5, 1)},
         "123",
         {},
         {{Cell(2, 1), 3}},
         "Look at row 5, column 5, row 2, column 5 and row 5, column 1.",
         "XY-wing in row 5, column 5, row 2, column 5 and row 5, column 1.",
         "XY-wing in row 5, column 5, row 2, column 5 and row 5, column 1. 3 is struck from row "
         "2, column 1."},
        {"XYZ-wing",
         [] {
             return CBoard()
                 .Show(Cell(5, 5), "123")
                 .Show(Cell(5, 2), "13")
                 .Show(Cell(4, 6), "23")
                 .Grid();
         },
         ETechnique::XYZWing,
         {},
         {Cell(5, 5), Cell(4, 6), Cell(5, 2)},
         "123",
         {},
         {{Cell(5, 4), 3}, {Cell(5, 6), 3}},
         "Look at row 5, column 5, row 4, column 6 and row 5, column 2.",
         "XYZ-wing in row 5, column 5, row 4, column 6 and row 5, column 2.",
         "XYZ-wing in row 5, column 5, row 4, column 6 and row 5, column 2. 3 is struck from row "
         "5, column 4 and row 5, column 6."},
        {"W-wing",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "58")
                 .Show(Cell(9, 9), "58")
                 .OnlyIn(5, ColumnUnit(4), {Cell(1, 5), Cell(9, 5)})
                 .Grid();
         },
         ETechnique::WWing,
         {ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(9, 5), Cell(9, 9)},
         "58",
         {},
         {{Cell(1, 9), 8}, {Cell(9, 1), 8}},
         "Look at row 1, column 1, row 1, column 5, row 9, column 5 and row 9, column 9.",
         "W-wing in row 1, column 1, row 1, column 5, row 9, column 5 and row 9, column 9.",
         "W-wing in row 1, column 1, row 1, column 5, row 9, column 5 and row 9, column 9. 8 is "
         "struck from row 1, column 9 and row 9, column 1."},
        {"simple colouring",
         []
         {
             return CBoard()
                 .OnlyIn(7, RowUnit(0), {Cell(1, 1), Cell(1, 6)})
                 .OnlyIn(7, ColumnUnit(5), {Cell(1, 6), Cell(5, 6)})
                 .OnlyIn(7, RowUnit(4), {Cell(5, 6), Cell(5, 2)})
                 .Grid();
         },
         ETechnique::SimpleColouring,
         {RowUnit(0), ColumnUnit(5), RowUnit(4)},
         {Cell(1, 1), Cell(1, 6), Cell(5, 2), Cell(5, 6)},
         "7",
         {},
         {{Cell(2, 2), 7}, {Cell(3, 2), 7}, {Cell(4, 1), 7}, {Cell(6, 1), 7}},
         "Look at the 7s.",
         "Simple colouring with the 7s.",
         "Simple colouring with the 7s. 7 is struck from row 2, column 2, row 3, column 2, row "
         "4, column 1 and row 6, column 1."},
        {"simple colouring, two of one colour in one box",
         []
         {
             return CBoard()
                 .OnlyIn(2, RowUnit(0), {Cell(1, 1), Cell(1, 5)})
                 .OnlyIn(2, ColumnUnit(4), {Cell(1, 5), Cell(4, 5)})
                 .OnlyIn(2, RowUnit(3), {Cell(4, 5), Cell(4, 2)})
                 .OnlyIn(2, ColumnUnit(1), {Cell(4, 2), Cell(2, 2)})
                 .Grid();
         },
         ETechnique::SimpleColouring,
         {RowUnit(0), ColumnUnit(4), RowUnit(3), ColumnUnit(1)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 2), Cell(4, 2), Cell(4, 5)},
         "2",
         {},
         {{Cell(1, 1), 2}, {Cell(2, 2), 2}, {Cell(4, 5), 2}},
         "Look at the 2s.",
         "Simple colouring with the 2s.",
         "Simple colouring with the 2s. 2 is struck from row 1, column 1, row 2, column 2 and row "
         "4, column 5."},
        {"jellyfish",
         []
         {
             CBoard board;
             board.OnlyIn(1, RowUnit(0), {Cell(1, 2), Cell(1, 4)})
                 .OnlyIn(1, RowUnit(2), {Cell(3, 4), Cell(3, 6)})
                 .OnlyIn(1, RowUnit(4), {Cell(5, 6), Cell(5, 8)})
                 .OnlyIn(1, RowUnit(6), {Cell(7, 8), Cell(7, 2)})
                 .OnlyIn(1, ColumnUnit(1), {Cell(1, 2), Cell(7, 2), Cell(9, 2)})
                 .OnlyIn(1, ColumnUnit(3), {Cell(1, 4), Cell(3, 4)})
                 .OnlyIn(1, ColumnUnit(5), {Cell(3, 6), Cell(5, 6)})
                 .OnlyIn(1, ColumnUnit(7), {Cell(5, 8), Cell(7, 8)});
             return board.Grid();
         },
         ETechnique::Jellyfish,
         {RowUnit(0), RowUnit(2), RowUnit(4), RowUnit(6)},
         {Cell(1, 2), Cell(1, 4), Cell(3, 4), Cell(3, 6), Cell(5, 6), Cell(5, 8), Cell(7, 2),
          Cell(7, 8)},
         "1",
         {},
         {{Cell(9, 2), 1}},
         "Look at rows 1, 3, 5 and 7.",
         "Jellyfish in rows 1, 3, 5 and 7.",
         "Jellyfish in rows 1, 3, 5 and 7. 1 is struck from row 9, column 2."},
        {"X-chain",
         []
         {
             return CBoard()
                 .OnlyIn(3, RowUnit(0), {Cell(1, 1), Cell(1, 4)})
                 .OnlyIn(3, RowUnit(3), {Cell(4, 4), Cell(4, 8)})
                 .OnlyIn(3, RowUnit(6), {Cell(7, 8), Cell(7, 2)})
                 .Grid();
         },
         ETechnique::XChain,
         {RowUnit(0), RowUnit(3), RowUnit(6)},
         {Cell(1, 1), Cell(1, 4), Cell(4, 4), Cell(4, 8), Cell(7, 8), Cell(7, 2)},
         "3",
         {},
         {{Cell(2, 2), 3}, {Cell(3, 2), 3}, {Cell(8, 1), 3}, {Cell(9, 1), 3}},
         "Look at row 1, column 1, row 1, column 4, row 4, column 4, row 4, column 8, row 7, "
         "column 8 and row 7, column 2.",
         "X-chain in row 1, column 1, row 1, column 4, row 4, column 4, row 4, column 8, row 7, "
         "column 8 and row 7, column 2.",
         "X-chain in row 1, column 1, row 1, column 4, row 4, column 4, row 4, column 8, row 7, "
         "column 8 and row 7, column 2. 3 is struck from row 2, column 2, row 3, column 2, row "
         "8, column 1 and row 9, column 1."},
        {"XY-chain",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "12")
                 .Show(Cell(1, 5), "23")
                 .Show(Cell(5, 5), "34")
                 .Show(Cell(5, 2), "14")
                 .Grid();
         },
         ETechnique::XYChain,
         {},
         {Cell(1, 1), Cell(1, 5), Cell(5, 5), Cell(5, 2)},
         "1234",
         {},
         {{Cell(1, 2), 1},
          {Cell(2, 2), 1},
          {Cell(3, 2), 1},
          {Cell(4, 1), 1},
          {Cell(5, 1), 1},
          {Cell(6, 1), 1}},
         "Look at row 1, column 1, row 1, column 5, row 5, column 5 and row 5, column 2.",
         "XY-chain in row 1, column 1, row 1, column 5, row 5, column 5 and row 5, column 2.",
         "XY-chain in row 1, column 1, row 1, column 5, row 5, column 5 and row 5, column 2. 1 is "
         "struck from row 1, column 2, row 2, column 2, row 3, column 2, row 4, column 1, row 5, "
         "column 1 and row 6, column 1."},
    };
}

std::string Describe(const std::vector<CCandidate>& candidates)
{
    std::string str;
    for (const CCandidate& c : candidates)
    {
        str += "r" + std::to_string(RowOf(c.m_nCell) + 1) + "c" +
               std::to_string(ColumnOf(c.m_nCell) + 1) + ":" + std::to_string(c.m_nDigit) + " ";
    }
    return str;
}
} // namespace

TEST(Technique, EachFinderTakesItsStepFromItsBoard)
{
    for (const CCase& c : Cases())
    {
        SCOPED_TRACE(c.pszName);
        const std::optional<CStep> step = FindStepOf(c.board(), c.eTechnique);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->m_eTechnique, c.eTechnique);
        if (!c.units.empty())
        {
            EXPECT_EQ(step->m_units, c.units);
        }
        EXPECT_EQ(step->m_cells, c.cells);
        EXPECT_EQ(step->m_digits, fixture::Mask(c.pszDigits));
        EXPECT_EQ(step->m_nPlaceCell, c.placement.m_nDigit != 0 ? c.placement.m_nCell : -1);
        EXPECT_EQ(step->m_nPlaceDigit, c.placement.m_nDigit);
        EXPECT_EQ(Describe(step->m_strikes), Describe(c.strikes));
        EXPECT_EQ(StepText(*step, ERung::Where), c.pszWhere);
        EXPECT_EQ(StepText(*step, ERung::Technique), c.pszTechnique);
        EXPECT_EQ(StepText(*step, ERung::Step), c.pszStep);
    }
}

// The boards where every candidate is shown hold no pattern at all, and each finder says so.
TEST(Technique, NoFinderTakesAStepFromAFullyOpenBoard)
{
    for (int k = 0; k < kTechniqueCount; ++k)
    {
        EXPECT_FALSE(FindStepOf(CGrid(), static_cast<ETechnique>(k))) << k;
    }
}

// The simplest technique wins: on each board the step offered is of the technique the board
// was made for or a simpler one, never a harder one.
TEST(Technique, TheSimplestStepIsOffered)
{
    for (const CCase& c : Cases())
    {
        const std::optional<CStep> step = FindTechniqueStep(c.board());
        ASSERT_TRUE(step) << c.pszName;
        EXPECT_LE(step->m_eTechnique, c.eTechnique) << c.pszName;
    }
    // A naked single beats the hidden single of the same board.
    const CGrid grid =
        fixture::CBoard().OnlyIn(7, BoxUnit(4), {Cell(5, 4)}).Show(Cell(9, 9), "2").Grid();
    const std::optional<CStep> step = FindTechniqueStep(grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->m_eTechnique, ETechnique::NakedSingle);
    EXPECT_EQ(step->m_nPlaceCell, Cell(9, 9));
}
