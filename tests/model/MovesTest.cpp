// The board's moves, called as any command would call them: in every mode each one either
// changes the board as one undo step, or changes and records nothing and says why.
#include "model/BoardWnd.h"
#include "support/FakePort.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
int Box(int x, int y)
{
    return 3 * (y / 3) + x / 3;
}
int Cell(int x, int y)
{
    return 3 * (y % 3) + x % 3;
}

// A live board under an owner that records what the board posts to it.
struct COwnedBoard
{
    COwnedBoard()
    {
        owner.SetPort(&ownerPort);
        ownerPort.m_pChildPort = &boardPort;
        if (!board.Create(2324, &owner))
        {
            ADD_FAILURE() << "the board has no window";
        }
    }
    ~COwnedBoard()
    {
        board.SetPort(nullptr);
        owner.SetPort(nullptr);
    }
    void Forget()
    {
        boardPort.m_nInvalidations = 0;
        ownerPort.m_posted.clear();
    }

    CFakePort ownerPort;
    CFakePort boardPort;
    CWnd owner;
    CBoardWnd board;
};

// A given 5 at column 0, row 0; outside setup also a placed 3 at column 4, row 0, and the
// candidate 7 of column 8, row 8 struck by hand.
void MakeBoard(CBoardWnd& board, int nMode)
{
    board.Reset();
    board.PlaceDigit(0, 0, 4);
    if (nMode != MODE_SETUP)
    {
        board.SetMode(MODE_PLAY);
        board.PlaceDigit(Box(4, 0), Cell(4, 0), 2);
        board.SetCandidate(Box(8, 8), Cell(8, 8), 6, 0);
    }
    board.SetMode(nMode);
    board.ClearUndo();
}
} // namespace

TEST(Moves, EachChangesTheBoardAsOneStepOrSaysWhyNot)
{
    using FMove = std::function<CMoveResult(CBoardWnd&)>;
    auto place = [](int x, int y, int d) -> FMove
    { return [=](CBoardWnd& b) { return b.Place(Box(x, y), Cell(x, y), d - 1); }; };
    auto strike = [](int x, int y, int d) -> FMove
    { return [=](CBoardWnd& b) { return b.StrikeOrRestore(Box(x, y), Cell(x, y), d - 1); }; };
    auto empty = [](int x, int y) -> FMove
    { return [=](CBoardWnd& b) { return b.EmptyCell(Box(x, y), Cell(x, y)); }; };
    auto setGiven = [](int x, int y, int d) -> FMove
    { return [=](CBoardWnd& b) { return b.SetGiven(Box(x, y), Cell(x, y), d - 1); }; };
    auto clearGiven = [](int x, int y) -> FMove
    { return [=](CBoardWnd& b) { return b.ClearGiven(Box(x, y), Cell(x, y)); }; };

    struct Row
    {
        int nMode;
        const char* pszMove;
        FMove move;
        const char* pszWhy; // empty: the move changes the board
    } rows[] = {
        {MODE_SETUP, "place 7", place(4, 4, 7), ""},
        {MODE_SETUP, "place 5 in the given's box", place(1, 1, 5), "5 is already in this box"},
        {MODE_SETUP, "place on the given", place(0, 0, 6), "the cell holds a digit"},
        {MODE_SETUP, "strike", strike(4, 4, 7), "candidates are struck in play"},
        {MODE_SETUP, "empty an empty cell", empty(8, 8), "the cell is empty"},
        {MODE_SETUP, "empty the given", empty(0, 0), ""},
        {MODE_SETUP, "set a given over the given", setGiven(0, 0, 3), ""},
        {MODE_SETUP, "set a given 5 in its row", setGiven(6, 0, 5), "5 is already in this row"},
        // The setup right click's move: one step even where the cell is empty.
        {MODE_SETUP, "clear an empty cell", clearGiven(8, 8), ""},
        {MODE_SETUP, "clear the given", clearGiven(0, 0), ""},

        {MODE_PLAY, "place 9", place(8, 8, 9), ""},
        {MODE_PLAY, "place on the given", place(0, 0, 6), "givens stay in play"},
        {MODE_PLAY, "place on the placed 3", place(4, 0, 6), "the cell holds a digit"},
        {MODE_PLAY, "place 3 in its column", place(4, 7, 3), "3 is already in this column"},
        {MODE_PLAY, "place the struck 7", place(8, 8, 7), "7 is struck here"},
        {MODE_PLAY, "strike 1", strike(8, 8, 1), ""},
        {MODE_PLAY, "restore the struck 7", strike(8, 8, 7), ""},
        {MODE_PLAY, "restore 3 in its row", strike(8, 0, 3), "3 is already in this row"},
        {MODE_PLAY, "strike in the placed 3", strike(4, 0, 1), "the cell holds a digit"},
        {MODE_PLAY, "empty the placed 3", empty(4, 0), ""},
        {MODE_PLAY, "empty the given", empty(0, 0), "givens stay in play"},
        {MODE_PLAY, "empty an empty cell", empty(8, 8), "the cell is empty"},
        {MODE_PLAY, "set a given", setGiven(8, 8, 1), "givens stay in play"},
        {MODE_PLAY, "clear the given", clearGiven(0, 0), "givens stay in play"},
    };
    const FMove kEveryMove[] = {place(8, 8, 1), strike(8, 8, 1), empty(4, 0), setGiven(8, 8, 1),
                                clearGiven(0, 0)};
    std::vector<Row> all(std::begin(rows), std::end(rows));
    for (const auto& [nMode, pszWhy] : {std::pair{MODE_PAUSED, "paused, press F5 to play on"},
                                        {MODE_COMPLETE, "the puzzle is complete"}})
    {
        for (const FMove& move : kEveryMove)
        {
            all.push_back({nMode, "any move", move, pszWhy});
        }
    }

    for (const Row& row : all)
    {
        const std::string strRow = std::to_string(row.nMode) + " " + row.pszMove;
        COwnedBoard owned;
        CBoardWnd& board = owned.board;
        MakeBoard(board, row.nMode);
        owned.Forget();
        EXPECT_EQ(board.TakesMoves(), row.nMode == MODE_SETUP || row.nMode == MODE_PLAY) << strRow;
        CBoardWnd before;
        before.CopyFrom(board);

        const CMoveResult result = row.move(board);
        const bool bChanges = *row.pszWhy == '\0';
        EXPECT_EQ(result.IsChanged(), bChanges) << strRow;
        EXPECT_EQ(result.GetWhy(), row.pszWhy) << strRow;
        EXPECT_EQ(board.GetUndoCount(), bChanges ? 1 : 0) << strRow;
        EXPECT_EQ(owned.ownerPort.m_posted,
                  bChanges ? std::vector<UINT>{WM_BOARDCHANGED} : std::vector<UINT>{})
            << strRow;
        EXPECT_EQ(owned.boardPort.m_nInvalidations > 0, bChanges) << strRow;
        if (bChanges)
        {
            // The step is the board as it was.
            board.PopUndo();
        }
        EXPECT_TRUE(board.SameStateAs(before)) << strRow;
    }
}

TEST(Moves, AMoveThatFillsTheLastCellCompletesTheBoard)
{
    for (int nMode : {MODE_SETUP, MODE_PLAY})
    {
        COwnedBoard owned;
        CBoardWnd& board = owned.board;
        board.SetMode(nMode);
        for (int n = 0; n < 80; ++n)
        {
            board.PlaceDigit(Box(n % 9, n / 9), Cell(n % 9, n / 9), solved_grid::IndexOf(n));
        }
        const int i = solved_grid::IndexOf(80);
        const CMoveResult result =
            nMode == MODE_SETUP ? board.SetGiven(8, 8, i) : board.Place(8, 8, i);
        EXPECT_TRUE(result.IsChanged()) << nMode;
        EXPECT_EQ(board.GetMode(), MODE_COMPLETE) << nMode;
        EXPECT_FALSE(board.IsModified()) << nMode;
        EXPECT_EQ(owned.ownerPort.m_posted, (std::vector<UINT>{WM_BOARDCHANGED, WM_BOARDSOLVED}))
            << nMode;
        // Undo takes the completing step back whole, mode included.
        board.PopUndo();
        EXPECT_EQ(board.GetMode(), nMode);
        EXPECT_EQ(board.GetDigit(8, 8), 0);
    }
}
