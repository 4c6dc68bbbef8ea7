// The board: numbering, reset, placement, elimination, rebuilding and restart.
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "support/FakePort.h"

#include <gtest/gtest.h>

namespace
{
// Adds up the flags for digit index i, where index 0 stands for digit 1. This counts cells only
// because a candidate flag reads as 0 or 1; a fresh board gives 81.
int CountCandidate(const CBoardWnd& board, int i)
{
    int n = 0;
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            n += board.GetCandidate(b, c, i);
        }
    }
    return n;
}

// Turns both positions into column and row, since box and cell numbers do not show a shared row or
// column directly. A cell counts as its own peer here, which suits the placement test: the filled
// cell loses the candidate too.
bool IsPeer(int b, int c, int b2, int c2)
{
    int x = 0, y = 0, x2 = 0, y2 = 0;
    CBoardWnd::BoxCellToColRow(b, c, &x, &y);
    CBoardWnd::BoxCellToColRow(b2, c2, &x2, &y2);
    return x == x2 || y == y2 || b == b2;
}
} // namespace

TEST(Board, NumberingConversionsAreInverse)
{
    struct Row
    {
        // Box, cell, column, row. In the first entry box 2 starts at column 6, row 0, and cell 6
        // adds no columns and two rows, which gives column 6, row 2.
        int b, c, x, y;
    } rows[] = {{2, 6, 6, 2}, {0, 8, 2, 2}, {3, 1, 1, 3}, {8, 8, 8, 8}, {0, 0, 0, 0}, {4, 4, 4, 4}};
    for (const Row& row : rows)
    {
        int x = -1, y = -1, b = -1, c = -1;
        CBoardWnd::BoxCellToColRow(row.b, row.c, &x, &y);
        EXPECT_EQ(x, row.x);
        EXPECT_EQ(y, row.y);
        CBoardWnd::ColRowToBoxCell(row.x, row.y, &b, &c);
        EXPECT_EQ(b, row.b);
        EXPECT_EQ(c, row.c);
    }
    // The round trip covers all 81 cells, but it would also pass if both conversions swapped
    // column and row. The fixed table above is what pins the direction.
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            int x = 0, y = 0, b2 = 0, c2 = 0;
            CBoardWnd::BoxCellToColRow(b, c, &x, &y);
            CBoardWnd::ColRowToBoxCell(x, y, &b2, &c2);
            EXPECT_EQ(b2 * 9 + c2, b * 9 + c);
        }
    }
}

TEST(Board, ResetKeepsTimeAndPointerCell)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(0, 0, 4);
    // Leaves a step to undo, so that the count of 0 after Reset shows a clearing and not just an
    // untouched history.
    board.PushUndo();
    board.SetTime(83000);
    board.Reset();
    EXPECT_EQ(board.GetTime(), 83000u);
    EXPECT_EQ(board.GetPointerBox(), 0);
    EXPECT_EQ(board.GetPointerCell(), 0);
    EXPECT_EQ(board.GetMode(), MODE_SETUP);
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetFileName(), "");
    EXPECT_EQ(board.GetHoverBox(), -1);
    EXPECT_EQ(board.GetHoverCell(), -1);
    EXPECT_EQ(board.GetUndoCount(), 0);
    // Holds although the clock still reads 83000, so elapsed time is no part of the state being
    // compared.
    EXPECT_TRUE(board.SameStateAs(CBoardWnd{}));
}

TEST(Board, PlaceDigitStrikesExactlyThePeers)
{
    // The strikes are the same in both modes; only the given flag differs, as a digit placed in
    // setup becomes a given.
    for (int nMode : {MODE_PLAY, MODE_SETUP})
    {
        CBoardWnd board;
        board.SetMode(nMode);
        board.PlaceDigit(0, 0, 4);
        EXPECT_EQ(board.GetDigit(0, 0), 5);
        EXPECT_EQ(board.GetBox(0).m_cells[0].m_bGiven, nMode == MODE_SETUP ? 1 : 0);
        EXPECT_TRUE(board.IsModified());
        // A digit strikes its candidate from its own cell and 20 peers: 8 in the row, 8 in the
        // column and 4 more in the box. That leaves 81 - 21 = 60.
        EXPECT_EQ(CountCandidate(board, 4), 60);
        for (int b = 0; b < 9; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                EXPECT_EQ(board.GetCandidate(b, c, 4), IsPeer(0, 0, b, c) ? 0 : 1);
                for (int i = 0; i < 9; ++i)
                {
                    if (i != 4)
                    {
                        // The other eight candidates stay set everywhere, even in the cell that
                        // now holds the digit.
                        EXPECT_EQ(board.GetCandidate(b, c, i), 1);
                    }
                }
            }
        }
    }
}

TEST(Board, PlaceDigitClearsHighlightAndKeepsHandStrikes)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    board.SetHover(4, 4);
    // This cell shares no row, column or box with box 4, cell 4, and the digit placed next is a
    // different one. The placement must therefore leave the hand strike alone instead of
    // rebuilding the candidates.
    board.SetCandidate(8, 8, 2, 0);
    board.PlaceDigit(4, 4, 0);
    EXPECT_EQ(board.GetBox(4).m_cells[4].m_bHighlight, 0);
    EXPECT_EQ(board.GetCandidate(8, 8, 2), 0);
}

TEST(Board, CanPlaceLooksAtDigitsNotFlags)
{
    struct Row
    {
        const char* what;
        int b, c; // where a 7 stands
        bool bCanPlace;
    } rows[] = {
        {"same row", 1, 0, false},        {"same column", 6, 0, false},   {"same box", 0, 8, false},
        {"the cell itself", 0, 0, false}, {"unrelated cell", 4, 4, true},
    };
    for (const Row& row : rows)
    {
        CBoardWnd board;
        board.SetMode(MODE_PLAY);
        board.PlaceDigit(row.b, row.c, 6);
        // Strikes the 7 by hand in the tested cell in every case. An answer read from the
        // candidate flag would be false for the unrelated cell too, where true is expected.
        board.SetCandidate(0, 0, 6, 0);
        EXPECT_EQ(board.CanPlace(0, 0, 6), row.bCanPlace) << row.what;
    }
}

TEST(Board, RecomputeBringsBackHandStrikes)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(0, 0, 2); // a 3 in the top-left cell
    board.SetCandidate(4, 4, 2, 0);
    board.SetCandidate(0, 1, 5, 0);
    // Rebuilds the candidates from the digits on the board, so strikes made by hand are lost while
    // those caused by a digit come back.
    board.RecomputeCandidates();
    EXPECT_EQ(board.GetCandidate(4, 4, 2), 1);
    EXPECT_EQ(board.GetCandidate(0, 1, 5), 1);
    EXPECT_EQ(board.GetCandidate(0, 1, 2), 0) << "a peer's 3 still strikes it";
}

TEST(Board, RecomputeInSetupMakesGivensAndLeavesAnEmptyBoardUnmodified)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(2, 2, 0);
    board.SetMode(MODE_SETUP);
    board.RecomputeCandidates();
    // The digit was placed in play and so was no given. Rebuilding in setup turns it into one; the
    // mode at the time of the rebuild decides, not the mode at placement.
    EXPECT_EQ(board.GetBox(2).m_cells[2].m_bGiven, 1);

    CBoardWnd empty;
    empty.RecomputeCandidates();
    EXPECT_FALSE(empty.IsModified());
}

TEST(Board, RestartPlayKeepsOnlyTheGivens)
{
    CBoardWnd board;
    // Givens on the diagonal boxes' first cells, played digits elsewhere.
    board.PlaceDigit(0, 0, 0);
    board.PlaceDigit(4, 4, 1);
    // Digits placed before this line are givens because a new board starts in setup; the one
    // placed after it is not, and the restart removes it.
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(8, 8, 2);
    board.SetCandidate(1, 1, 5, 0);
    board.SetHover(1, 1);
    board.PushUndo();
    board.SetTime(5000);
    board.RestartPlay();

    EXPECT_EQ(board.GetDigit(0, 0), 1);
    EXPECT_EQ(board.GetDigit(4, 4), 2);
    EXPECT_EQ(board.GetDigit(8, 8), 0);
    // With the played 3 gone, its cell is empty again and offers the 3 once more.
    EXPECT_EQ(board.GetCandidate(8, 8, 2), 1);
    EXPECT_EQ(board.GetCandidate(1, 1, 5), 1);
    // Box 1, cell 0 is column 3, row 0, the same row as the given in box 0, cell 0.
    EXPECT_EQ(board.GetCandidate(1, 0, 0), 0) << "struck by the given 1 in its row";
    EXPECT_EQ(board.GetMode(), MODE_PLAY);
    EXPECT_EQ(board.GetTime(), 0u);
    EXPECT_EQ(board.GetFileName(), "");
    EXPECT_EQ(board.GetUndoCount(), 0);
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetHoverBox(), -1);
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            EXPECT_EQ(board.GetBox(b).m_cells[c].m_bHighlight, 0);
        }
    }
}

TEST(Board, GivenSurvivesDeleteInPlayAndRestartKeepsIt)
{
    CBoardWnd board;
    board.PlaceDigit(3, 3, 3); // a given 4 in the centre-left box
    board.SetMode(MODE_PLAY);
    board.UpdateGeometry(0, 0, 270, 270);
    int x = 0, y = 0;
    CBoardWnd::BoxCellToColRow(3, 3, &x, &y);
    // Aims the pointer at the given, since the key handlers take no cell of their own. A 270 pixel
    // board has cells of 30 pixels; box 3, cell 3 is column 0, row 4, so the point is (5, 125),
    // inside that cell.
    board.OnMouseMove(0, POINT{x * 30 + 5, y * 30 + 5});
    board.EnterChar('.');
    board.OnKeyDown(VK_DELETE, 1, 0);
    EXPECT_EQ(board.GetDigit(3, 3), 4);
    // A refused deletion must not record an undo step either, or Undo would have a step that
    // changes nothing.
    EXPECT_EQ(board.GetUndoCount(), 0);
    board.RestartPlay();
    EXPECT_EQ(board.GetDigit(3, 3), 4);
}

TEST(Board, IsCompleteCountsFilledCellsOnly)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            if (b != 8 || c != 8)
            {
                board.PlaceDigit(b, c, 0); // every digit a 1: repeats are not checked
            }
        }
    }
    EXPECT_FALSE(board.IsComplete());
    board.PlaceDigit(8, 8, 0);
    EXPECT_TRUE(board.IsComplete());
}

TEST(Board, SetCandidateAlwaysMarksModified)
{
    CBoardWnd board;
    // The flag is already 1 on a new board, so this call alters no value and still marks the board
    // modified.
    board.SetCandidate(0, 0, 0, 1);
    EXPECT_TRUE(board.IsModified());
}

TEST(Board, SetModeRepaintsOnlyWithAWindow)
{
    CBoardWnd snapshot;
    snapshot.SetMode(MODE_PLAY); // no window: nothing to repaint, nothing fails
    EXPECT_EQ(snapshot.GetMode(), MODE_PLAY);

    CFakePort port;
    CBoardWnd board;
    board.SetPort(&port);
    board.SetMode(MODE_PAUSED);
    EXPECT_EQ(board.GetMode(), MODE_PAUSED);
    EXPECT_EQ(port.m_nInvalidations, 1);
    EXPECT_TRUE(port.m_bLastErase);
    // Detaches the board by hand while the port is still alive, so the board holds no pointer to
    // it when both go out of scope.
    board.SetPort(nullptr);
}

TEST(Board, CreateRecordsTheOwnerAndAsksForAChildWindow)
{
    CFakePort parentPort;
    CFakePort childPort;
    // The fake parent hands out this port for the child window, which lets the test check that
    // Create attaches the board to it.
    parentPort.m_pChildPort = &childPort;
    CWnd parent;
    parent.SetPort(&parentPort);
    {
        CBoardWnd board;
        ASSERT_TRUE(board.Create(2324, &parent));
        ASSERT_EQ(parentPort.m_children.size(), 1u);
        EXPECT_EQ(parentPort.m_children[0].nID, 2324u);
        EXPECT_EQ(parentPort.m_children[0].rect, (CRect{10, 10, 300, 200}));
        EXPECT_EQ(board.GetPort(), &childPort);
        EXPECT_EQ(board.GetDlgCtrlID(), 2324u);
    }
    EXPECT_TRUE(childPort.m_bDetached) << "the port hears that the board is gone";
    parent.SetPort(nullptr);

    CBoardWnd orphan;
    // Without a parent there is no window to create the child in, and Create reports this by
    // returning false.
    EXPECT_FALSE(orphan.Create(2324, nullptr));
}
