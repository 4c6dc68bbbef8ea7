// One small board per technique, its pattern worked out by hand: the step each finder takes
// from it and the step's three texts.
#include "Fixture.h"
#include "solve/Cancel.h"
#include "solve/StepText.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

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

// A board from the candidates of each cell, row by row: "{358}" for an empty cell, a digit for
// a filled one.
CGrid FromCandidates(const std::string& strCells)
{
    CGrid grid;
    std::size_t nAt = 0;
    for (int n = 0; n < kCellCount; ++n)
    {
        nAt = strCells.find_first_not_of(' ', nAt);
        if (strCells[nAt] == '{')
        {
            const std::size_t nEnd = strCells.find('}', nAt);
            grid.SetCandidates(n, fixture::Mask(strCells.substr(nAt + 1, nEnd - nAt - 1)));
            nAt = nEnd + 1;
        }
        else
        {
            grid.SetDigit(n, strCells[nAt] - '0', false);
            ++nAt;
        }
    }
    return grid;
}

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
         "Pointing pair in box 2. 3 is struck from row 1, columns 7 and 8."},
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
         "Naked pair in row 1. 4 is struck from row 1, column 9. 7 is struck from row 1, columns 1 "
         "and 9."},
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
         "Hidden pair in column 5. 1, 3, 4, 5, 6, 7 and 9 are struck from rows 3 and 7, column 5."},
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
         "Naked triple in box 9. 1 is struck from row 8, column 7. 2 and 3 are struck from row 9, "
         "column 8."},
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
         "Hidden triple in row 5. 2, 3, 5, 7, 8 and 9 are struck from row 5, columns 1, 5 and 9."},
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
         "Hidden quad in box 5. 1, 4, 6, 7 and 8 are struck from row 4, columns 4 and 6 and row 6, "
         "columns 4 and 6."},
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
         "Skyscraper in rows 2 and 8. 4 is struck from rows 1 and 3, column 6 and rows 7 and 9, "
         "column 5."},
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
         "Look at row 1 and column 3.",
         "Two-string kite in row 1 and column 3.",
         "Two-string kite in row 1 and column 3. 9 is struck from row 6, column 7."},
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
         "XY-wing in row 5, column 5, row 2, column 5 and row 5, column 1. 3 is struck from row 2, "
         "column 1."},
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
         "5, columns 4 and 6."},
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
         "Look at row 1, column 1 and row 9, column 9.",
         "W-wing from row 1, column 1 to row 9, column 9.",
         "W-wing from row 1, column 1 to row 9, column 9. If 8 in row 1, column 1 is false, the "
         "links make 8 in row 9, column 9 true, so at least one of the two is true and 8 is struck "
         "from row 1, column 9 and row 9, column 1. The chain is (8=5)r1c1-r1c5=r9c5-(5=8)r9c9."},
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
         "Simple colouring with the 7s. 7 is struck from rows 2 and 3, column 2 and rows 4 and 6, "
         "column 1."},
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
         "Look at row 1, column 1 and row 7, column 2.",
         "X-chain from row 1, column 1 to row 7, column 2.",
         "X-chain from row 1, column 1 to row 7, column 2. If 3 in row 1, column 1 is false, the "
         "links make 3 in row 7, column 2 true, so at least one of the two is true and 3 is struck "
         "from rows 2 and 3, column 2 and rows 8 and 9, column 1. The chain is "
         "(3)r1c1=r1c4-r4c4=r4c8-r7c8=r7c2."},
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
         "Look at row 1, column 1 and row 5, column 2.",
         "XY-chain from row 1, column 1 to row 5, column 2.",
         "XY-chain from row 1, column 1 to row 5, column 2. If 1 in row 1, column 1 is false, the "
         "links make 1 in row 5, column 2 true, so at least one of the two is true and 1 is struck "
         "from rows 1, 2 and 3, column 2 and rows 4, 5 and 6, column 1. The chain is "
         "(1=2)r1c1-(2=3)r1c5-(3=4)r5c5-(4=1)r5c2."},
        {"empty rectangle",
         []
         {
             return CBoard()
                 .OnlyIn(4, BoxUnit(4), {Cell(4, 5), Cell(5, 4), Cell(5, 6)})
                 .OnlyIn(4, ColumnUnit(7), {Cell(5, 8), Cell(2, 8)})
                 .Grid();
         },
         ETechnique::EmptyRectangle,
         {BoxUnit(4), ColumnUnit(7)},
         {Cell(4, 5), Cell(5, 4), Cell(5, 6), Cell(5, 8), Cell(2, 8)},
         "4",
         {},
         {{Cell(2, 5), 4}},
         "Look at column 8 and box 5.",
         "Empty rectangle in column 8 and box 5.",
         "Empty rectangle in column 8 and box 5. 4 is struck from row 2, column 5."},
        {"finned X-wing",
         []
         {
             return CBoard()
                 .OnlyIn(6, RowUnit(1), {Cell(2, 3), Cell(2, 8)})
                 .OnlyIn(6, RowUnit(6), {Cell(7, 3), Cell(7, 8), Cell(7, 9)})
                 .Grid();
         },
         ETechnique::FinnedXWing,
         {RowUnit(1), RowUnit(6)},
         {Cell(2, 3), Cell(2, 8), Cell(7, 3), Cell(7, 8), Cell(7, 9)},
         "6",
         {},
         {{Cell(8, 8), 6}, {Cell(9, 8), 6}},
         "Look at rows 2 and 7.",
         "Finned X-wing in rows 2 and 7.",
         "Finned X-wing in rows 2 and 7. 6 is struck from rows 8 and 9, column 8."},
        {"sashimi X-wing",
         []
         {
             return CBoard()
                 .OnlyIn(6, RowUnit(1), {Cell(2, 3), Cell(2, 8)})
                 .OnlyIn(6, RowUnit(6), {Cell(7, 3), Cell(7, 7), Cell(7, 9)})
                 .Grid();
         },
         ETechnique::FinnedXWing,
         {RowUnit(1), RowUnit(6)},
         {Cell(2, 3), Cell(2, 8), Cell(7, 3), Cell(7, 7), Cell(7, 9)},
         "6",
         {},
         {{Cell(8, 8), 6}, {Cell(9, 8), 6}},
         "Look at rows 2 and 7.",
         "Sashimi X-wing in rows 2 and 7.",
         "Sashimi X-wing in rows 2 and 7. 6 is struck from rows 8 and 9, column 8."},
        {"remote pairs",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "47")
                 .Show(Cell(1, 5), "47")
                 .Show(Cell(5, 5), "47")
                 .Show(Cell(5, 2), "47")
                 .Grid();
         },
         ETechnique::RemotePairs,
         {},
         {Cell(1, 1), Cell(1, 5), Cell(5, 5), Cell(5, 2)},
         "47",
         {},
         []
         {
             std::vector<CCandidate> strikes;
             for (int n : {Cell(1, 2), Cell(2, 2), Cell(3, 2), Cell(4, 1), Cell(5, 1), Cell(6, 1)})
             {
                 strikes.push_back({n, 4});
                 strikes.push_back({n, 7});
             }
             return strikes;
         }(),
         "Look at row 1, column 1 and row 5, column 2.",
         "Remote pairs from row 1, column 1 to row 5, column 2.",
         "Remote pairs from row 1, column 1 to row 5, column 2. Each cell of the chain holds 4 or "
         "7 and sees the next, so the two digits take turns along it and its ends hold one each, "
         "and 4 and 7 are struck from rows 1, 2 and 3, column 2 and rows 4, 5 and 6, column 1. The "
         "chain is (4=7)r1c1-(7=4)r1c5-(4=7)r5c5-(7=4)r5c2."},
        {"finned swordfish",
         []
         {
             return CBoard()
                 .OnlyIn(2, RowUnit(0), {Cell(1, 1), Cell(1, 4)})
                 .OnlyIn(2, RowUnit(4), {Cell(5, 4), Cell(5, 7)})
                 .OnlyIn(2, RowUnit(8), {Cell(9, 1), Cell(9, 7), Cell(9, 8)})
                 .Grid();
         },
         ETechnique::FinnedSwordfish,
         {RowUnit(0), RowUnit(4), RowUnit(8)},
         {Cell(1, 1), Cell(1, 4), Cell(5, 4), Cell(5, 7), Cell(9, 1), Cell(9, 7), Cell(9, 8)},
         "2",
         {},
         {{Cell(7, 7), 2}, {Cell(8, 7), 2}},
         "Look at rows 1, 5 and 9.",
         "Finned swordfish in rows 1, 5 and 9.",
         "Finned swordfish in rows 1, 5 and 9. 2 is struck from rows 7 and 8, column 7."},
        {"finned jellyfish",
         []
         {
             return CBoard()
                 .OnlyIn(1, RowUnit(0), {Cell(1, 2), Cell(1, 4)})
                 .OnlyIn(1, RowUnit(2), {Cell(3, 4), Cell(3, 6)})
                 .OnlyIn(1, RowUnit(4), {Cell(5, 6), Cell(5, 8)})
                 .OnlyIn(1, RowUnit(6), {Cell(7, 2), Cell(7, 8), Cell(7, 9)})
                 // Else rows 1 and 3 would be a sashimi jellyfish's, finned in box 2.
                 .Strike(Cell(2, 6), "1")
                 .Grid();
         },
         ETechnique::FinnedJellyfish,
         {RowUnit(0), RowUnit(2), RowUnit(4), RowUnit(6)},
         {Cell(1, 2), Cell(1, 4), Cell(3, 4), Cell(3, 6), Cell(5, 6), Cell(5, 8), Cell(7, 2),
          Cell(7, 8), Cell(7, 9)},
         "1",
         {},
         {{Cell(8, 8), 1}, {Cell(9, 8), 1}},
         "Look at rows 1, 3, 5 and 7.",
         "Finned jellyfish in rows 1, 3, 5 and 7.",
         "Finned jellyfish in rows 1, 3, 5 and 7. 1 is struck from rows 8 and 9, column 8."},
        {"unique rectangle type 1",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "27")
                 .Show(Cell(1, 5), "27")
                 .Show(Cell(2, 1), "27")
                 .Show(Cell(2, 5), "2479")
                 .Grid();
         },
         ETechnique::UniqueRectangle1,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5)},
         "27",
         {},
         {{Cell(2, 5), 2}, {Cell(2, 5), 7}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 1 in rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 1 in rows 1 and 2 and columns 1 and 5. 2 and 7 are struck from row "
         "2, column 5. This rests on the puzzle having exactly one solution."},
        {"unique rectangle type 2",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "27")
                 .Show(Cell(2, 1), "27")
                 .Show(Cell(1, 5), "279")
                 .Show(Cell(2, 5), "279")
                 .OnlyIn(9, ColumnUnit(4), {Cell(1, 5), Cell(2, 5), Cell(7, 5)})
                 .OnlyIn(9, BoxUnit(1), {Cell(1, 5), Cell(2, 5), Cell(3, 6)})
                 .Grid();
         },
         ETechnique::UniqueRectangle2,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5)},
         "279",
         {},
         {{Cell(3, 6), 9}, {Cell(7, 5), 9}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 2 in rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 2 in rows 1 and 2 and columns 1 and 5. 9 is struck from row 3, "
         "column 6 and row 7, column 5. This rests on the puzzle having exactly one solution."},
        {"unique rectangle type 3",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "27")
                 .Show(Cell(2, 1), "27")
                 .Show(Cell(1, 5), "278")
                 .Show(Cell(2, 5), "279")
                 .Show(Cell(5, 5), "89")
                 .OnlyIn(8, ColumnUnit(4), {Cell(1, 5), Cell(5, 5), Cell(8, 5)})
                 .OnlyIn(9, ColumnUnit(4), {Cell(2, 5), Cell(5, 5), Cell(8, 5)})
                 .Grid();
         },
         ETechnique::UniqueRectangle3,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5), Cell(5, 5)},
         "2789",
         {},
         {{Cell(8, 5), 8}, {Cell(8, 5), 9}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 3 in rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 3 in rows 1 and 2 and columns 1 and 5. 8 and 9 are struck from row "
         "8, column 5. This rests on the puzzle having exactly one solution."},
        {"unique rectangle type 4",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "27")
                 .Show(Cell(2, 1), "27")
                 .Show(Cell(1, 5), "278")
                 .Show(Cell(2, 5), "279")
                 .OnlyIn(2, ColumnUnit(4), {Cell(1, 5), Cell(2, 5)})
                 .Grid();
         },
         ETechnique::UniqueRectangle4,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5)},
         "27",
         {},
         {{Cell(1, 5), 7}, {Cell(2, 5), 7}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 4 in rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 4 in rows 1 and 2 and columns 1 and 5. 7 is struck from rows 1 and "
         "2, column 5. This rests on the puzzle having exactly one solution."},
        {"unique rectangle type 5",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "27")
                 .Show(Cell(2, 5), "27")
                 .Show(Cell(1, 5), "279")
                 .Show(Cell(2, 1), "279")
                 .Grid();
         },
         ETechnique::UniqueRectangle5,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5)},
         "279",
         {},
         {{Cell(1, 2), 9}, {Cell(1, 3), 9}, {Cell(2, 4), 9}, {Cell(2, 6), 9}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 5 in rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 5 in rows 1 and 2 and columns 1 and 5. 9 is struck from row 1, "
         "columns 2 and 3 and row 2, columns 4 and 6. This rests on the puzzle having exactly one "
         "solution."},
        {"unique rectangle type 6",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "27")
                 .Show(Cell(2, 5), "27")
                 .Show(Cell(1, 5), "279")
                 .Show(Cell(2, 1), "278")
                 .OnlyIn(2, RowUnit(0), {Cell(1, 1), Cell(1, 5)})
                 .OnlyIn(2, RowUnit(1), {Cell(2, 1), Cell(2, 5)})
                 .Grid();
         },
         ETechnique::UniqueRectangle6,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5)},
         "27",
         {},
         {{Cell(1, 5), 2}, {Cell(2, 1), 2}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 6 in rows 1 and 2 and columns 1 and 5.",
         "Unique rectangle type 6 in rows 1 and 2 and columns 1 and 5. 2 is struck from row 1, "
         "column 5 and row 2, column 1. This rests on the puzzle having exactly one solution."},
        {"hidden rectangle",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "27")
                 .Show(Cell(1, 5), "278")
                 .Show(Cell(2, 1), "279")
                 .Show(Cell(2, 5), "2789")
                 .OnlyIn(2, RowUnit(1), {Cell(2, 1), Cell(2, 5)})
                 .OnlyIn(2, ColumnUnit(4), {Cell(1, 5), Cell(2, 5)})
                 .Grid();
         },
         ETechnique::HiddenRectangle,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5)},
         "27",
         {},
         {{Cell(2, 5), 7}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Hidden rectangle in rows 1 and 2 and columns 1 and 5.",
         "Hidden rectangle in rows 1 and 2 and columns 1 and 5. 7 is struck from row 2, column 5. "
         "This rests on the puzzle having exactly one solution."},
        {"avoidable rectangle",
         []
         { return CBoard().Place(Cell(1, 1), 5).Place(Cell(1, 5), 6).Place(Cell(2, 1), 6).Grid(); },
         ETechnique::AvoidableRectangle,
         {RowUnit(0), RowUnit(1), ColumnUnit(0), ColumnUnit(4)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 1), Cell(2, 5)},
         "56",
         {},
         {{Cell(2, 5), 5}},
         "Look at rows 1 and 2 and columns 1 and 5.",
         "Avoidable rectangle in rows 1 and 2 and columns 1 and 5.",
         "Avoidable rectangle in rows 1 and 2 and columns 1 and 5. 5 is struck from row 2, column "
         "5. This rests on the puzzle having exactly one solution."},
        {"BUG+1",
         []
         {
             // A board from the walk of one of qqwing's puzzles.
             return fixture::PencilMarks("6! 34 2! 1! 34 8! 5! 7! 9! "
                                         "1! 7! 45 6! 49 59 3! 8! 2! "
                                         "9! 8! 35 25 27 357 1! 4! 6! "
                                         "3! 49 49 7! 6! 1! 2! 5! 8! "
                                         "2! 1! 8! 3! 5! 4! 6! 9! 7! "
                                         "7! 5! 6! 9! 8! 2! 4! 3! 1! "
                                         "4! 29 79 25 1! 57 8! 6! 3! "
                                         "5! 23 37 8! 27 6! 9! 1! 4! "
                                         "8! 6! 1! 4! 39 39 7! 2! 5!");
         },
         ETechnique::BugPlusOne,
         {BoxUnit(1)},
         {Cell(3, 6)},
         "357",
         {Cell(3, 6), 5},
         {},
         "Look at box 2.",
         "BUG+1 in box 2.",
         "BUG+1 in box 2. 5 goes in row 3, column 6. This rests on the puzzle having exactly one "
         "solution."},
        {"multi-colouring",
         []
         {
             return CBoard()
                 .OnlyIn(5, RowUnit(0), {Cell(1, 1), Cell(1, 5)})
                 .OnlyIn(5, ColumnUnit(1), {Cell(2, 2), Cell(8, 2)})
                 .Grid();
         },
         ETechnique::MultiColouring,
         {RowUnit(0), ColumnUnit(1)},
         {Cell(1, 1), Cell(1, 5), Cell(2, 2), Cell(8, 2)},
         "5",
         {},
         {{Cell(8, 5), 5}},
         "Look at the 5s.",
         "Multi-colouring with the 5s.",
         "Multi-colouring with the 5s. 5 is struck from row 8, column 5."},
        {"3D Medusa",
         []
         {
             return CBoard()
                 .OnlyIn(1, RowUnit(0), {Cell(1, 1), Cell(1, 5)})
                 .Show(Cell(1, 5), "13")
                 .OnlyIn(3, ColumnUnit(4), {Cell(1, 5), Cell(6, 5)})
                 .Show(Cell(6, 5), "23")
                 .OnlyIn(2, RowUnit(5), {Cell(6, 5), Cell(6, 1)})
                 .Grid();
         },
         ETechnique::Medusa,
         {},
         {Cell(1, 1), Cell(1, 5), Cell(6, 1), Cell(6, 5)},
         "123",
         {},
         {{Cell(1, 1), 2}, {Cell(6, 1), 1}},
         "Look at row 1, column 1 and 3 other cells.",
         "3D Medusa in row 1, column 1 and 3 other cells.",
         "3D Medusa in row 1, column 1 and 3 other cells. 1 is struck from row 6, column 1. 2 is "
         "struck from row 1, column 1."},
        {"Sue de Coq",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "1234")
                 .Show(Cell(1, 2), "1234")
                 .Show(Cell(1, 3), "56789")
                 .Show(Cell(1, 5), "12")
                 .Show(Cell(2, 2), "34")
                 .OnlyIn(1, RowUnit(0), {Cell(1, 1), Cell(1, 2), Cell(1, 5), Cell(1, 9)})
                 .OnlyIn(2, RowUnit(0), {Cell(1, 1), Cell(1, 2), Cell(1, 5), Cell(1, 9)})
                 .OnlyIn(3, BoxUnit(0), {Cell(1, 1), Cell(1, 2), Cell(2, 2), Cell(3, 3)})
                 .OnlyIn(4, BoxUnit(0), {Cell(1, 1), Cell(1, 2), Cell(2, 2), Cell(3, 3)})
                 .Grid();
         },
         ETechnique::SueDeCoq,
         {BoxUnit(0), RowUnit(0)},
         {Cell(1, 1), Cell(1, 2), Cell(1, 5), Cell(2, 2)},
         "1234",
         {},
         {{Cell(1, 9), 1}, {Cell(1, 9), 2}, {Cell(3, 3), 3}, {Cell(3, 3), 4}},
         "Look at row 1 and box 1.",
         "Sue de Coq in row 1 and box 1.",
         "Sue de Coq in row 1 and box 1. 1 and 2 are struck from row 1, column 9. 3 and 4 are "
         "struck from row 3, column 3."},
        {"continuous nice loop",
         []
         {
             // Four cells of two candidates in a loop, each weak link a unit's digit.
             return CBoard()
                 .Show(Cell(1, 1), "35")
                 .Show(Cell(1, 5), "57")
                 .Show(Cell(4, 5), "27")
                 .Show(Cell(4, 1), "23")
                 .OnlyIn(5, RowUnit(0), {Cell(1, 1), Cell(1, 5), Cell(1, 9)})
                 .OnlyIn(7, ColumnUnit(4), {Cell(1, 5), Cell(4, 5), Cell(9, 5)})
                 .OnlyIn(2, RowUnit(3), {Cell(4, 1), Cell(4, 5), Cell(4, 9)})
                 .OnlyIn(3, ColumnUnit(0), {Cell(1, 1), Cell(4, 1), Cell(9, 1)})
                 .Grid();
         },
         ETechnique::ContinuousNiceLoop,
         {},
         {Cell(1, 1), Cell(1, 5), Cell(4, 5), Cell(4, 1)},
         "2357",
         {},
         {{Cell(1, 9), 5}, {Cell(4, 9), 2}, {Cell(9, 1), 3}, {Cell(9, 5), 7}},
         "Look at row 1, column 1.",
         "Continuous nice loop through row 1, column 1.",
         "Continuous nice loop through row 1, column 1. The loop closes, so each of its weak links "
         "has exactly one true end, and 2 is struck from row 4, column 9. 3 is struck from row 9, "
         "column 1. 5 is struck from row 1, column 9. 7 is struck from row 9, column 5. The loop "
         "is (3=5)r1c1-(5=7)r1c5-(7=2)r4c5-(2=3)r4c1-r1c1."},
        {"discontinuous nice loop",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "35")
                 .Show(Cell(1, 5), "35")
                 .OnlyIn(5, BoxUnit(0), {Cell(1, 1), Cell(1, 3)})
                 .Grid();
         },
         ETechnique::DiscontinuousNiceLoop,
         {},
         {Cell(1, 1), Cell(1, 5), Cell(1, 3)},
         "35",
         {Cell(1, 1), 5},
         {},
         "Look at row 1, column 1.",
         "Discontinuous nice loop through row 1, column 1.",
         "Discontinuous nice loop through row 1, column 1. If 5 in row 1, column 1 were false, the "
         "loop would make it true, so 5 goes in row 1, column 1. The loop is "
         "(5=3)r1c1-(3=5)r1c5-r1c3=r1c1."},
        {"alternating inference chain",
         []
         {
             return CBoard()
                 .OnlyIn(5, ColumnUnit(0), {Cell(1, 1), Cell(4, 1)})
                 .OnlyIn(3, RowUnit(3), {Cell(4, 1), Cell(4, 5)})
                 .OnlyIn(7, ColumnUnit(4), {Cell(4, 5), Cell(1, 5)})
                 .Grid();
         },
         ETechnique::Aic,
         {},
         {Cell(1, 1), Cell(4, 1), Cell(4, 5), Cell(1, 5)},
         "357",
         {},
         {{Cell(1, 1), 7}, {Cell(1, 5), 5}},
         "Look at row 1, column 1 and row 1, column 5.",
         "Alternating inference chain from row 1, column 1 to row 1, column 5.",
         "Alternating inference chain from row 1, column 1 to row 1, column 5. If 5 in row 1, "
         "column 1 is false, the links make 7 in row 1, column 5 true, so at least one of the two "
         "is true and 5 is struck from row 1, column 5. 7 is struck from row 1, column 1. The "
         "chain is (5)r1c1=r4c1-(3)r4c1=r4c5-(7)r4c5=r1c5."},
        {"grouped continuous nice loop",
         []
         {
             return CBoard()
                 .OnlyIn(5, RowUnit(0), {Cell(1, 1), Cell(1, 7), Cell(1, 8)})
                 .OnlyIn(5, RowUnit(1), {Cell(2, 9), Cell(2, 2)})
                 .Grid();
         },
         ETechnique::GroupedContinuousNiceLoop,
         {},
         {Cell(1, 1), Cell(1, 7), Cell(1, 8), Cell(2, 9), Cell(2, 2)},
         "5",
         {},
         {{Cell(3, 1), 5},
          {Cell(3, 2), 5},
          {Cell(3, 3), 5},
          {Cell(3, 7), 5},
          {Cell(3, 8), 5},
          {Cell(3, 9), 5}},
         "Look at row 1, column 1.",
         "Grouped continuous nice loop through row 1, column 1.",
         "Grouped continuous nice loop through row 1, column 1. The loop closes, so each of its "
         "weak links has exactly one true end, and 5 is struck from row 3, columns 1, 2, 3, 7, 8 "
         "and 9. The loop is (5)r1c1=r1c78-r2c9=r2c2-r1c1."},
        {"grouped discontinuous nice loop",
         []
         {
             return CBoard()
                 .OnlyIn(5, RowUnit(0), {Cell(1, 1), Cell(1, 7), Cell(1, 8)})
                 .OnlyIn(5, ColumnUnit(8), {Cell(2, 9), Cell(5, 9)})
                 .OnlyIn(5, RowUnit(4), {Cell(5, 9), Cell(5, 1)})
                 .OnlyIn(5, ColumnUnit(0), {Cell(1, 1), Cell(5, 1)})
                 .Grid();
         },
         ETechnique::GroupedDiscontinuousNiceLoop,
         {},
         {Cell(1, 1), Cell(5, 1), Cell(5, 9), Cell(2, 9), Cell(1, 7), Cell(1, 8)},
         "5",
         {Cell(1, 1), 5},
         {},
         "Look at row 1, column 1.",
         "Grouped discontinuous nice loop through row 1, column 1.",
         "Grouped discontinuous nice loop through row 1, column 1. If 5 in row 1, column 1 were "
         "false, the loop would make it true, so 5 goes in row 1, column 1. The loop is "
         "(5)r1c1=r5c1-r5c9=r2c9-r1c78=r1c1."},
        {"grouped alternating inference chain",
         []
         {
             return CBoard()
                 .OnlyIn(5, RowUnit(0), {Cell(1, 1), Cell(1, 7), Cell(1, 8)})
                 .OnlyIn(5, ColumnUnit(8), {Cell(2, 9), Cell(6, 9)})
                 .Grid();
         },
         ETechnique::GroupedAic,
         {},
         {Cell(1, 1), Cell(1, 7), Cell(1, 8), Cell(2, 9), Cell(6, 9)},
         "5",
         {},
         {{Cell(6, 1), 5}},
         "Look at row 1, column 1 and row 6, column 9.",
         "Grouped alternating inference chain from row 1, column 1 to row 6, column 9.",
         "Grouped alternating inference chain from row 1, column 1 to row 6, column 9. If 5 in row "
         "1, column 1 is false, the links make 5 in row 6, column 9 true, so at least one of the "
         "two is true and 5 is struck from row 6, column 1. The chain is (5)r1c1=r1c78-r2c9=r6c9."},
        {"ALS-XZ",
         []
         {
             // A cell of two candidates and a set of two cells with three, joined by 3.
             return CBoard()
                 .Show(Cell(1, 2), "23")
                 .Show(Cell(2, 3), "34")
                 .Show(Cell(5, 3), "24")
                 .Grid();
         },
         ETechnique::AlsXz,
         {},
         {Cell(1, 2), Cell(2, 3), Cell(5, 3)},
         "23",
         {},
         {{Cell(1, 3), 2}, {Cell(3, 3), 2}, {Cell(4, 2), 2}, {Cell(5, 2), 2}, {Cell(6, 2), 2}},
         "Look at row 1, column 2 and row 5, column 3.",
         "ALS-XZ from row 1, column 2 to row 5, column 3.",
         "ALS-XZ from row 1, column 2 to row 5, column 3. If 2 in row 1, column 2 is false, the "
         "links make 2 in row 5, column 3 true, so at least one of the two is true and 2 is struck "
         "from rows 1 and 3, column 3 and rows 4, 5 and 6, column 2. The chain is "
         "(2=3)r1c2-(3=2)r25c3."},
        {"doubly linked ALS-XZ",
         []
         {
             // A cell and a set of three cells, joined by 1 and by 4: each set keeps its other
             // digits.
             CBoard board;
             board.Show(Cell(1, 1), "14")
                 .Show(Cell(1, 2), "24")
                 .Show(Cell(1, 8), "15")
                 .Show(Cell(1, 9), "25");
             for (int c = 3; c <= 7; ++c)
             {
                 board.Show(Cell(1, c), "36789");
             }
             return board.OnlyIn(4, BoxUnit(0), {Cell(1, 1), Cell(1, 2), Cell(2, 1)})
                 .OnlyIn(5, BoxUnit(2), {Cell(1, 8), Cell(1, 9), Cell(3, 9)})
                 .Grid();
         },
         ETechnique::AlsXz,
         {},
         {Cell(1, 1), Cell(1, 2), Cell(1, 8), Cell(1, 9)},
         "14",
         {},
         {{Cell(2, 1), 4}, {Cell(3, 9), 5}},
         "Look at row 1, column 1.",
         "Doubly linked ALS-XZ through row 1, column 1.",
         "Doubly linked ALS-XZ through row 1, column 1. The loop closes, so each of its weak links "
         "has exactly one true end, and 4 is struck from row 2, column 1. 5 is struck from row 3, "
         "column 9. The loop is (1=4)r1c1-(4=1)r1c289-r1c1."},
        {"ALS-XY-wing",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "15")
                 .Show(Cell(1, 5), "12")
                 .Show(Cell(2, 5), "23")
                 .Show(Cell(2, 8), "35")
                 .Grid();
         },
         ETechnique::AlsXyWing,
         {},
         {Cell(1, 1), Cell(1, 5), Cell(2, 5), Cell(2, 8)},
         "125",
         {},
         {{Cell(1, 7), 5},
          {Cell(1, 8), 5},
          {Cell(1, 9), 5},
          {Cell(2, 1), 5},
          {Cell(2, 2), 5},
          {Cell(2, 3), 5}},
         "Look at row 1, column 1 and row 2, column 8.",
         "ALS-XY-wing from row 1, column 1 to row 2, column 8.",
         "ALS-XY-wing from row 1, column 1 to row 2, column 8. If 5 in row 1, column 1 is false, "
         "the links make 5 in row 2, column 8 true, so at least one of the two is true and 5 is "
         "struck from row 1, columns 7, 8 and 9 and row 2, columns 1, 2 and 3. The chain is "
         "(5=1)r1c1-(1=2)r1c5-(2=5)r2c58."},
        {"ALS chain",
         []
         {
             return CBoard()
                 .Show(Cell(1, 1), "15")
                 .Show(Cell(1, 5), "12")
                 .Show(Cell(4, 5), "24")
                 .Show(Cell(4, 6), "34")
                 .Show(Cell(4, 8), "35")
                 .Grid();
         },
         ETechnique::AlsChain,
         {},
         {Cell(1, 1), Cell(1, 5), Cell(4, 5), Cell(4, 6), Cell(4, 8)},
         "1235",
         {},
         {{Cell(1, 8), 5}, {Cell(4, 1), 5}},
         "Look at row 1, column 1 and row 4, column 8.",
         "ALS chain from row 1, column 1 to row 4, column 8.",
         "ALS chain from row 1, column 1 to row 4, column 8. If 5 in row 1, column 1 is false, the "
         "links make 5 in row 4, column 8 true, so at least one of the two is true and 5 is struck "
         "from row 1, column 8 and row 4, column 1. The chain is "
         "(5=1)r1c1-(1=2)r1c5-(2=3)r4c56-(3=5)r4c8."},
        {"alternating inference chain with almost locked sets",
         []
         {
             return CBoard()
                 .Show(Cell(2, 5), "37")
                 .Show(Cell(3, 5), "57")
                 .OnlyIn(3, ColumnUnit(8), {Cell(2, 9), Cell(7, 9)})
                 .OnlyIn(5, RowUnit(6), {Cell(7, 9), Cell(7, 1)})
                 .Grid();
         },
         ETechnique::AlsAic,
         {},
         {Cell(7, 1), Cell(7, 9), Cell(2, 9), Cell(2, 5), Cell(3, 5)},
         "35",
         {},
         {{Cell(3, 1), 5}},
         "Look at row 7, column 1 and row 3, column 5.",
         "Alternating inference chain with almost locked sets from row 7, column 1 to row 3, "
         "column 5.",
         "Alternating inference chain with almost locked sets from row 7, column 1 to row 3, "
         "column 5. If 5 in row 7, column 1 is false, the links make 5 in row 3, column 5 true, so "
         "at least one of the two is true and 5 is struck from row 3, column 1. The chain is "
         "(5)r7c1=r7c9-(3)r7c9=r2c9-(3=5)r23c5."},
        {"death blossom",
         []
         {
             // The stem's 1, 2 and 6 each joined to a set that holds 3.
             return CBoard()
                 .Show(Cell(5, 5), "126")
                 .Show(Cell(5, 1), "13")
                 .Show(Cell(4, 4), "234")
                 .Show(Cell(6, 4), "24")
                 .Show(Cell(4, 6), "36")
                 .Grid();
         },
         ETechnique::DeathBlossom,
         {},
         {Cell(5, 5), Cell(5, 1), Cell(4, 4), Cell(6, 4), Cell(4, 6)},
         "1236",
         {},
         {{Cell(4, 1), 3}, {Cell(4, 2), 3}, {Cell(4, 3), 3}, {Cell(5, 4), 3}, {Cell(5, 6), 3}},
         "Look at row 5, column 5.",
         "Death blossom in row 5, column 5.",
         "Death blossom in row 5, column 5. Whichever digit row 5, column 5 holds, the set its "
         "links join to that digit loses it and so holds 3, so 3 is struck from row 4, columns 1, "
         "2 and 3 and row 5, columns 4 and 6. The chains are (1)r5c5-(1=3)r5c1; "
         "(2)r5c5-(2=3)r46c4; (6)r5c5-(6=3)r4c6."},
        {"forcing chain from a cell",
         []
         {
             // Either digit of row 5, column 5 takes 3 from row 2, column 1.
             return CBoard()
                 .Show(Cell(5, 5), "12")
                 .Show(Cell(5, 1), "13")
                 .Show(Cell(2, 5), "23")
                 .Grid();
         },
         ETechnique::ForcingChain,
         {},
         {Cell(5, 5)},
         "12",
         {},
         {{Cell(2, 1), 3}},
         "Look at row 5, column 5.",
         "Forcing chain in row 5, column 5.",
         "Forcing chain in row 5, column 5. Whichever digit row 5, column 5 holds, every branch "
         "leads to this, so 3 is struck from row 2, column 1. The chains are "
         "(1)r5c5-(1=3)r5c1-r2c1; (2)r5c5-(2=3)r2c5-r2c1."},
        {"forcing chain from a unit",
         []
         {
             // Either place of 7 in column 1 takes 7 from the same four cells.
             return CBoard()
                 .OnlyIn(7, ColumnUnit(0), {Cell(1, 1), Cell(9, 1)})
                 .OnlyIn(7, ColumnUnit(5), {Cell(1, 6), Cell(8, 6)})
                 .Grid();
         },
         ETechnique::ForcingChain,
         {},
         {Cell(1, 1), Cell(9, 1)},
         "7",
         {},
         {{Cell(8, 2), 7}, {Cell(8, 3), 7}, {Cell(9, 4), 7}, {Cell(9, 5), 7}},
         "Look at rows 1 and 9, column 1.",
         "Forcing chain in rows 1 and 9, column 1.",
         "Forcing chain in rows 1 and 9, column 1. Wherever 7 goes in column 1, every branch leads "
         "to this, so 7 is struck from row 8, columns 2 and 3 and row 9, columns 4 and 5. The "
         "chains are (7)r1c1-r1c6=r8c6-r8c2; (7)r1c1-r1c6=r8c6-r8c3; (7)r1c1-r1c6=r8c6-r9c4; "
         "(7)r1c1-r1c6=r8c6-r9c5; (7)r9c1-r8c2; (7)r9c1-r8c3; (7)r9c1-r9c4; (7)r9c1-r9c5."},
        {"forcing chain to a contradiction",
         [] {
             return CBoard().OnlyIn(5, BoxUnit(1), {Cell(1, 4), Cell(1, 5), Cell(1, 6)}).Grid();
         },
         ETechnique::ForcingChain,
         {},
         {Cell(1, 1)},
         "5",
         {},
         {{Cell(1, 1), 5}},
         "Look at row 1, column 1.",
         "Forcing chain in row 1, column 1.",
         "Forcing chain in row 1, column 1. If 5 in row 1, column 1 were true, box 2 would have no "
         "place left for 5, so 5 is struck from row 1, column 1. The chains are (5)r1c1-r1c4; "
         "(5)r1c1-r1c5; (5)r1c1-r1c6."},
        {"forcing net",
         []
         {
             // 3 in row 2, column 1 leaves row 4, column 4 and row 5, column 5 each one digit
             // after two of its others are struck, both 4 in box 5: no chain of single links
             // shows it.
             return CBoard()
                 .Show(Cell(5, 5), "124")
                 .Show(Cell(5, 1), "13")
                 .Show(Cell(2, 5), "23")
                 .Show(Cell(4, 4), "468")
                 .Show(Cell(2, 4), "36")
                 .Show(Cell(4, 1), "38")
                 .Grid();
         },
         ETechnique::ForcingNet,
         {},
         {Cell(2, 1)},
         "3",
         {},
         {{Cell(2, 1), 3}},
         "Look at row 2, column 1.",
         "Forcing net in row 2, column 1.",
         "Forcing net in row 2, column 1. If 3 in row 2, column 1 were true, 4 in row 5, column 5 "
         "would be both true and false, so 3 is struck from row 2, column 1. The net is r2c1=3 => "
         "r2c45<>3, r45c1<>3 => r2c4=6, r4c1=8, r5c1=1, r2c5=2 => r4c4<>68, r5c5<>12 => r4c4=4, "
         "r5c5=4 => r5c5<>4."},
        {"nested forcing net",
         []
         {
             // A position of the walk of a published hard puzzle where no net of single steps
             // is left: the net from 2 in row 6, column 4 needs four nets of its own.
             return FromCandidates(
                 "{35678} {34589} {34679} {4679} {5689} {58} {679} 1 2 "
                 "{15678} {14589} {4679} {124679} {125689} {12578} {679} {56789} 3 "
                 "{15678} {1589} 2 3 {15689} {1578} 4 {56789} {6789} "
                 "{237} {239} 1 8 {236} 4 {23679} {23679} 5 "
                 "{235} 6 {49} {12} 7 {1235} 8 {23} {49} "
                 "{23578} {23458} {347} {26} {235} 9 {1237} {2467} {1467} "
                 "{1236} {123} 8 5 {1239} {1237} {12679} {234679} {14679} "
                 "9 {123} {36} {127} 4 {12378} 5 {23678} {1678} "
                 "4 7 5 {129} {12389} 6 {1239} {2389} {189} ");
         },
         ETechnique::NestedForcingNet,
         {},
         {Cell(6, 4)},
         "2",
         {},
         {{Cell(6, 4), 2}},
         "Look at row 6, column 4.",
         "Nested forcing net in row 6, column 4.",
         "Nested forcing net in row 6, column 4. If 2 in row 6, column 4 were true, row 8, column "
         "8 would have no digit left, so 2 is struck from row 6, column 4. The net is r6c4=2 => "
         "r5c46<>2, r89c4<>2, r6c4<>6 => r5c4=1, r4c5=6 => r5c6<>1, r89c4<>1, r3c5<>6 => r8c4=7, "
         "r9c4=9, r8c8<>6 (r8c8=6 => no 6 in r3), r8c8<>2 (r8c8=2 => r1c6 empty) => r8c89<>7, "
         "r9c89<>9 => r8c8<>3 (r8c8=3 => r9c9=1, r9c9<>1), r8c8<>8 (r8c8=8 => no 6 in r3)."},
        {"nested forcing net, the shortest to tell",
         []
         {
             // A position of the walk of Inkala's 2012 puzzle: of the nets from a candidate that
             // end in a contradiction, the one from 6 in row 3, column 3 takes fewest words,
             // three nested facts; the shallowest, from 4 there, takes twice as many.
             return FromCandidates("8 {1246} {2459} {2347} {12357} {1234} {13569} {4579} {1345679} "
                                   "{12459} {14} 3 6 {12578} {1248} {1589} {45789} {14579} "
                                   "{1456} 7 {456} {48} 9 {13} 2 {458} {136} "
                                   "{123469} 5 {2469} {2389} {2368} 7 {1689} {2489} {12469} "
                                   "{12369} {12368} {269} {2389} 4 5 7 {289} {1269} "
                                   "{2479} {2468} {2479} 1 {268} {2689} {5689} 3 {24569} "
                                   "{23457} {234} 1 {23479} {237} {2349} {359} 6 8 "
                                   "{23467} {2346} 8 5 {2367} {23469} {39} 1 {2379} "
                                   "{23567} 9 {2567} {2378} {1368} {12368} 4 {257} {2357} ");
         },
         ETechnique::NestedForcingNet,
         {},
         {Cell(3, 3)},
         "6",
         {},
         {{Cell(3, 3), 6}},
         "Look at row 3, column 3.",
         "Nested forcing net in row 3, column 3.",
         "Nested forcing net in row 3, column 3. If 6 in row 3, column 3 were true, column 3 would "
         "have no place left for 4, so 6 is struck from row 3, column 3. The net is r3c3=6 => "
         "r3c3<>45, r59c3<>6 => r6c3<>4 (r6c3=4 => r4c8=8, r4c8<>8), r1c3<>4 (r1c3=4 => no 2 in "
         "r8), r4c3<>4 (r4c3=4 => r4c4=2, r4c4<>2)."},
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
        // The puzzles of the boards count as having one solution, so that the techniques
        // that rest on it are tried.
        const std::optional<CStep> step = FindStepOf(c.board(), c.eTechnique, ECount::Unique);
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

// The searches that may run for milliseconds (nice loops and chains over candidates, groups and
// sets, the death blossom, forcing chains and nets) ask IsCancelled between their walks and
// runs: under a cancelled scope each finds nothing on the board where it finds its step, so
// that Cancel stops the engine's thread within one of them.
TEST(Technique, TheLongSearchesGiveUpUnderACancelledScope)
{
    std::set<ETechnique> tried;
    for (const CCase& c : Cases())
    {
        if (c.eTechnique < ETechnique::ContinuousNiceLoop)
        {
            continue;
        }
        SCOPED_TRACE(c.pszName);
        std::atomic<bool> bCancel{true};
        const CCancelScope scope(&bCancel);
        EXPECT_FALSE(FindStepOf(c.board(), c.eTechnique, ECount::Unique));
        bCancel = false;
        EXPECT_TRUE(FindStepOf(c.board(), c.eTechnique, ECount::Unique));
        tried.insert(c.eTechnique);
    }
    // Every one of them has a board.
    EXPECT_EQ(static_cast<int>(tried.size()), static_cast<int>(kLastTechnique) -
                                                  static_cast<int>(ETechnique::ContinuousNiceLoop) +
                                                  1);
}

// The simplest technique wins: on each board the step offered is of the technique the board
// was made for or a simpler one, never a harder one.
TEST(Technique, TheSimplestStepIsOffered)
{
    for (const CCase& c : Cases())
    {
        const std::optional<CStep> step =
            FindTechniqueStep(c.board(), kLastTechnique, ECount::Unique);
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

// The techniques that rest on the puzzle having one solution are offered only where the caller
// says its givens have exactly one: not when it has several, or when nobody counted.
TEST(Technique, UniquenessStepsNeedAPuzzleCountedUnique)
{
    int nUniqueness = 0;
    for (const CCase& c : Cases())
    {
        SCOPED_TRACE(c.pszName);
        const bool bUniqueness = TechniqueOf(c.eTechnique).m_eBasis == EBasis::Uniqueness;
        ASSERT_EQ(FindStepOf(c.board(), c.eTechnique, ECount::Unique)->m_bUniqueness, bUniqueness);
        if (!bUniqueness)
        {
            continue;
        }
        ++nUniqueness;
        for (ECount eCount : {ECount::Unknown, ECount::Several, ECount::None})
        {
            EXPECT_FALSE(FindStepOf(c.board(), c.eTechnique, eCount));
            const std::optional<CStep> step = FindTechniqueStep(c.board(), kLastTechnique, eCount);
            EXPECT_TRUE(!step || !step->m_bUniqueness);
        }
    }
    EXPECT_EQ(nUniqueness, 9);
}

// An avoidable rectangle's filled corners must be the player's: with a given among them, the
// two digits could not swap, and the rectangle says nothing.
TEST(Technique, AnAvoidableRectangleNeedsDigitsThePlayerFilledIn)
{
    const CGrid grid =
        fixture::CBoard().Place(Cell(1, 5), 6).Place(Cell(2, 1), 6).Given(Cell(1, 1), 5).Grid();
    EXPECT_FALSE(FindStepOf(grid, ETechnique::AvoidableRectangle, ECount::Unique));
}
