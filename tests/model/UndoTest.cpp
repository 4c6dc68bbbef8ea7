// The undo history: what a snapshot carries, order, and clearing.
#include "model/BoardWnd.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

TEST(Undo, SnapshotCarriesCellsModeAndModifiedOnly)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(0, 0, 4);
    board.SetCandidate(5, 5, 1, 0);
    board.PushUndo();
    CBoardWnd expected;
    expected.CopyFrom(board);

    board.PlaceDigit(8, 8, 8);
    board.SetMode(MODE_PAUSED);
    board.SetTime(1234);
    board.SetHover(2, 2);
    board.PopUndo();

    EXPECT_TRUE(board.SameStateAs(expected));
    EXPECT_EQ(board.GetTime(), 1234u) << "the clock is not part of a snapshot";
    EXPECT_EQ(board.GetHoverBox(), 2) << "the hover fields keep their values";
    EXPECT_EQ(board.GetBox(2).m_cells[2].m_bHighlight, 0) << "highlights are not carried";
    EXPECT_EQ(board.GetUndoCount(), 0);
}

TEST(Undo, PopsNewestFirstAndRestoresTheModifiedFlag)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    CBoardWnd states[3];
    for (int step = 0; step < 3; ++step)
    {
        states[step].CopyFrom(board);
        board.PushUndo();
        board.PlaceDigit(step, step, step);
    }
    EXPECT_EQ(board.GetUndoCount(), 3);
    for (int step = 2; step >= 0; --step)
    {
        board.PopUndo();
        EXPECT_TRUE(board.SameStateAs(states[step])) << "step " << step;
    }
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetUndoCount(), 0);
    board.PopUndo(); // an empty history is left alone
    EXPECT_TRUE(board.SameStateAs(states[0]));
}

TEST(Undo, UndoLeavesFileNameAndClockAndClearingEmptiesIt)
{
    const CScratchDir dir("cellwick-undo");
    const std::string strPath = dir.Path("board.SUD");

    CBoardWnd board;
    board.PushUndo();
    board.PushUndo();
    board.SetTime(99);
    ASSERT_TRUE(board.SaveToFile(strPath));
    board.PopUndo();
    EXPECT_EQ(board.GetTime(), 99u);
    EXPECT_EQ(board.GetFileName(), strPath);
    EXPECT_EQ(board.GetUndoCount(), 1);
    board.ClearUndo();
    EXPECT_EQ(board.GetUndoCount(), 0);
    board.PushUndo();
    board.Reset();
    EXPECT_EQ(board.GetUndoCount(), 0);
}
