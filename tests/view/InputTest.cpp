// The mouse on the board in each mode: what changes, the undo snapshots, the repaints and the
// notifications posted to the owner.
#include "InputFixture.h"

TEST_F(InputFixture, LeftClickOnACandidateByMode)
{
    for (int nMode : kModes)
    {
        m_board.Reset();
        Mode(nMode);
        Forget();
        const bool bActs = nMode == MODE_SETUP || nMode == MODE_PLAY;
        m_board.OnLButtonDown(0, At(4, 4, 5));
        EXPECT_EQ(m_board.GetDigit(4, 4), bActs ? 6 : 0) << nMode;
        EXPECT_EQ(m_board.GetBox(4).m_cells[4].m_bGiven, nMode == MODE_SETUP ? 1 : 0) << nMode;
        EXPECT_EQ(m_board.GetUndoCount(), bActs ? 1 : 0) << nMode;
        EXPECT_EQ(Posted(), bActs ? kChanged : kNone) << nMode;
        EXPECT_EQ(m_boardPort.m_nInvalidations > 0, bActs) << nMode;
        EXPECT_EQ(m_board.GetMode(), nMode);
        if (bActs)
        {
            EXPECT_FALSE(m_board.GetCandidate(4, 0, 5)); // struck from the box
            EXPECT_FALSE(m_board.GetCandidate(3, 4, 5)); // and the row
            EXPECT_TRUE(m_board.IsModified());
        }
    }
}

TEST_F(InputFixture, LeftClickElsewhereDoesNothing)
{
    for (int nMode : kModes)
    {
        m_board.Reset();
        m_board.PlaceDigit(0, 0, 2);      // a digit in (0, 0)
        m_board.SetCandidate(4, 4, 3, 0); // candidate 4 of the centre struck
        Mode(nMode);
        m_board.ClearUndo();
        Forget();
        m_board.OnLButtonDown(0, At(0, 0, 5)); // on a filled cell
        m_board.OnLButtonDown(0, At(4, 4, 3)); // on a struck candidate
        m_board.OnLButtonDown(0, POINT{378, 10});
        m_board.OnLButtonDown(0, POINT{-1, -1});
        EXPECT_EQ(m_board.GetDigit(0, 0), 3) << nMode;
        EXPECT_EQ(m_board.GetDigit(4, 4), 0) << nMode;
        EXPECT_EQ(m_board.GetUndoCount(), 0) << nMode;
        EXPECT_EQ(Posted(), kNone) << nMode;
        EXPECT_EQ(m_boardPort.m_nInvalidations, 0) << nMode;
    }
}

TEST_F(InputFixture, LeftClickFillingTheLastCellCompletes)
{
    for (int nMode : {MODE_SETUP, MODE_PLAY})
    {
        m_board.Reset();
        Mode(nMode);
        FillAllButLast();
        Forget();
        m_board.OnLButtonDown(0, At(8, 8, solved_grid::IndexOf(80)));
        EXPECT_EQ(m_board.GetMode(), MODE_COMPLETE) << nMode;
        EXPECT_EQ(Posted(), kSolved) << nMode;
        EXPECT_FALSE(m_board.IsModified()) << nMode;
    }
}

TEST_F(InputFixture, RightClickInSetupRemovesThePointerCellsDigit)
{
    m_board.PlaceDigit(2, 4, 6); // a given 7
    m_board.OnMouseMove(0, At(2, 4, 0));
    m_board.ClearUndo();
    Forget();
    // The point is elsewhere on the board; the pointer cell is what loses its digit.
    m_board.OnRButtonDown(0, At(6, 1, 8));
    EXPECT_EQ(m_board.GetDigit(2, 4), 0);
    EXPECT_EQ(m_board.GetBox(2).m_cells[4].m_bGiven, 0);
    EXPECT_TRUE(m_board.GetCandidate(2, 0, 6)); // candidates rebuilt
    EXPECT_EQ(m_board.GetUndoCount(), 1);
    EXPECT_EQ(Posted(), kChanged);
    EXPECT_GT(m_boardPort.m_nInvalidations, 0);
    // The hovered cell is highlighted again so that it shows its candidates.
    EXPECT_EQ(m_board.GetBox(2).m_cells[4].m_bHighlight, 1);

    m_board.PopUndo();
    EXPECT_EQ(m_board.GetDigit(2, 4), 7);

    // On an empty pointer cell it still leaves a snapshot, and every digit becomes a given.
    m_board.SetMode(MODE_PLAY);
    m_board.PlaceDigit(0, 0, 0); // a placed, not given, 1
    m_board.SetMode(MODE_SETUP);
    m_board.OnMouseMove(0, At(5, 5, 0));
    const int nUndo = m_board.GetUndoCount();
    m_board.OnRButtonDown(0, At(5, 5, 0));
    EXPECT_EQ(m_board.GetUndoCount(), nUndo + 1);
    EXPECT_EQ(m_board.GetBox(0).m_cells[0].m_bGiven, 1);
}

TEST_F(InputFixture, RightClickInPlayStrikesAndRestores)
{
    Mode(MODE_PLAY);
    m_board.ClearUndo();
    Forget();
    m_board.OnRButtonDown(0, At(4, 4, 2));
    EXPECT_FALSE(m_board.GetCandidate(4, 4, 2));
    EXPECT_EQ(m_board.GetUndoCount(), 1);
    EXPECT_EQ(Posted(), kChanged);
    m_board.OnRButtonDown(0, At(4, 4, 2));
    EXPECT_TRUE(m_board.GetCandidate(4, 4, 2));
    EXPECT_EQ(m_board.GetUndoCount(), 2);
    EXPECT_EQ(Posted(), (std::vector<UINT>{WM_BOARDCHANGED, WM_BOARDCHANGED}));
    EXPECT_EQ(m_board.GetDigit(4, 4), 0); // never places a digit

    // A put-back that a peer forbids does nothing.
    m_board.OnRButtonDown(0, At(4, 4, 2));
    m_board.PlaceDigit(4, 0, 2); // a 3 in the same box
    m_board.SetCandidate(4, 4, 2, 0);
    Forget();
    const int nUndo = m_board.GetUndoCount();
    m_board.OnRButtonDown(0, At(4, 4, 2));
    EXPECT_FALSE(m_board.GetCandidate(4, 4, 2));
    // On a cell with a digit: nothing.
    m_board.OnRButtonDown(0, At(4, 0, 5));
    EXPECT_EQ(m_board.GetDigit(4, 0), 3);
    EXPECT_EQ(m_board.GetUndoCount(), nUndo);
    EXPECT_EQ(Posted(), kNone);
    EXPECT_EQ(m_boardPort.m_nInvalidations, 0);
}

TEST_F(InputFixture, RightClickWhilePausedOrCompleteDoesNothing)
{
    for (int nMode : {MODE_PAUSED, MODE_COMPLETE})
    {
        m_board.Reset();
        m_board.PlaceDigit(0, 0, 0);
        m_board.OnMouseMove(0, At(0, 0, 0));
        Mode(nMode);
        Forget();
        m_board.OnRButtonDown(0, At(0, 0, 0));
        m_board.OnRButtonDown(0, At(4, 4, 0));
        EXPECT_EQ(m_board.GetDigit(0, 0), 1);
        EXPECT_TRUE(m_board.GetCandidate(4, 4, 0));
        EXPECT_EQ(m_board.GetUndoCount(), 0);
        EXPECT_EQ(Posted(), kNone);
        EXPECT_EQ(m_boardPort.m_nInvalidations, 0);
    }
}

TEST_F(InputFixture, MouseMoveByMode)
{
    for (int nMode : kModes)
    {
        m_board.Reset();
        m_board.SetHover(-1, -1);
        Mode(nMode);
        Forget();
        m_board.OnMouseMove(0, At(7, 3, 4));
        EXPECT_EQ(m_board.GetPointerBox(), 7) << nMode;
        EXPECT_EQ(m_board.GetPointerCell(), 3) << nMode;
        const bool bHover = nMode == MODE_SETUP;
        EXPECT_EQ(m_board.GetHoverBox(), bHover ? 7 : -1) << nMode;
        EXPECT_EQ(m_board.GetBox(7).m_cells[3].m_bHighlight, bHover ? 1 : 0) << nMode;
        EXPECT_EQ(m_boardPort.m_nInvalidations, bHover ? 1 : 0) << nMode;

        // Within the same cell: no repaint.
        m_board.OnMouseMove(0, At(7, 3, 8));
        EXPECT_EQ(m_boardPort.m_nInvalidations, bHover ? 1 : 0) << nMode;

        // Off the board the pointer cell stays; the hover goes in setup mode.
        m_board.OnMouseMove(0, POINT{500, 500});
        EXPECT_EQ(m_board.GetPointerBox(), 7) << nMode;
        EXPECT_EQ(m_board.GetPointerCell(), 3) << nMode;
        EXPECT_EQ(m_board.GetHoverBox(), -1) << nMode;
        EXPECT_EQ(m_board.GetBox(7).m_cells[3].m_bHighlight, 0) << nMode;
        EXPECT_EQ(m_board.GetUndoCount(), 0);
        EXPECT_EQ(Posted(), kNone);
    }
}

TEST_F(InputFixture, SetHoverAnswersWhetherItMoved)
{
    EXPECT_TRUE(m_board.SetHover(2, 2));
    EXPECT_FALSE(m_board.SetHover(2, 2));
    EXPECT_TRUE(m_board.SetHover(3, 3));
    EXPECT_EQ(m_board.GetBox(2).m_cells[2].m_bHighlight, 0);
    EXPECT_EQ(m_board.GetBox(3).m_cells[3].m_bHighlight, 1);
    EXPECT_TRUE(m_board.SetHover(-1, -1));
    EXPECT_EQ(m_board.GetBox(3).m_cells[3].m_bHighlight, 0);
    EXPECT_FALSE(m_board.SetHover(-1, -1));
}
