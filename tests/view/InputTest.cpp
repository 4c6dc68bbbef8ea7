// Mouse and keys on the board in each mode: what changes, the undo snapshots, the repaints and
// the notifications posted to the owner.
#include "model/BoardWnd.h"
#include "support/FakePort.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A live board of 378 x 378 pixels (slots of 14) whose owner records what it is posted.
class InputFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.SetPort(&m_ownerPort);
        m_ownerPort.m_pChildPort = &m_boardPort;
        ASSERT_TRUE(m_board.Create(2324, &m_parent));
        m_board.UpdateGeometry(0, 0, 378, 378);
    }
    void TearDown() override
    {
        m_board.SetPort(nullptr);
        m_parent.SetPort(nullptr);
    }

    static POINT At(int b, int c, int k)
    {
        return POINT{(b % 3) * 126 + (c % 3) * 42 + (k % 3) * 14 + 7,
                     (b / 3) * 126 + (c / 3) * 42 + (k / 3) * 14 + 7};
    }
    void Mode(int nMode) { m_board.SetMode(nMode); }
    void Forget()
    {
        m_ownerPort.m_posted.clear();
        m_boardPort.m_nInvalidations = 0;
    }
    // Fills every cell but (8, 8) from the solution.
    void FillAllButLast()
    {
        for (int n = 0; n < 80; ++n)
        {
            int b = 0, c = 0;
            CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
            m_board.PlaceDigit(b, c, solved_grid::IndexOf(n));
        }
    }
    const std::vector<UINT>& Posted() const { return m_ownerPort.m_posted; }

    CFakePort m_ownerPort;
    CFakePort m_boardPort;
    CWnd m_parent;
    CBoardWnd m_board;
};

const std::vector<UINT> kNone;
const std::vector<UINT> kChanged{WM_BOARDCHANGED};
const std::vector<UINT> kSolved{WM_BOARDCHANGED, WM_BOARDSOLVED};
const int kModes[] = {MODE_SETUP, MODE_PLAY, MODE_PAUSED, MODE_COMPLETE};
} // namespace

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

TEST_F(InputFixture, KeysByMode)
{
    for (int nMode : kModes)
    {
        m_board.Reset();
        m_board.OnMouseMove(0, At(3, 5, 0));
        Mode(nMode);
        Forget();
        const bool bActs = nMode == MODE_SETUP || nMode == MODE_PLAY;
        m_board.EnterChar('4');
        EXPECT_EQ(m_board.GetDigit(3, 5), bActs ? 4 : 0) << nMode;
        EXPECT_EQ(m_board.GetBox(3).m_cells[5].m_bGiven, nMode == MODE_SETUP ? 1 : 0);
        EXPECT_EQ(m_board.GetCandidate(3, 0, 3), bActs ? 0 : 1) << nMode; // rebuilt
        m_board.EnterChar('.');
        EXPECT_EQ(m_board.GetDigit(3, 5), 0) << nMode;
        EXPECT_EQ(m_board.GetBox(3).m_cells[5].m_bGiven, 0);
        EXPECT_EQ(m_board.GetUndoCount(), bActs ? 2 : 0) << nMode;
        EXPECT_EQ(Posted(), bActs ? (std::vector<UINT>{WM_BOARDCHANGED, WM_BOARDCHANGED}) : kNone)
            << nMode;
        EXPECT_EQ(m_boardPort.m_nInvalidations > 0, bActs) << nMode;
    }
}

TEST_F(InputFixture, KeysBeforeAnyMoveGoToTheFirstCell)
{
    m_board.EnterChar('9');
    EXPECT_EQ(m_board.GetDigit(0, 0), 9);
}

TEST_F(InputFixture, KeysInPlay)
{
    m_board.PlaceDigit(1, 1, 4); // a given 5
    Mode(MODE_PLAY);
    m_board.OnMouseMove(0, At(1, 1, 0));

    // A digit whose candidate is not struck replaces a given, which stays a given.
    m_board.EnterChar('3');
    EXPECT_EQ(m_board.GetDigit(1, 1), 3);
    EXPECT_EQ(m_board.GetBox(1).m_cells[1].m_bGiven, 1);

    // "0" changes no digit, pushes a snapshot and brings back the hand strikes.
    m_board.SetCandidate(8, 8, 0, 0);
    Forget();
    const int nUndo = m_board.GetUndoCount();
    m_board.EnterChar('0');
    EXPECT_EQ(m_board.GetDigit(1, 1), 3);
    EXPECT_EQ(m_board.GetUndoCount(), nUndo + 1);
    EXPECT_TRUE(m_board.GetCandidate(8, 8, 0));
    EXPECT_EQ(Posted(), kChanged);

    // A refused digit: candidate 3 of a peer of the 3 is struck.
    m_board.OnMouseMove(0, At(1, 0, 0));
    m_board.EnterChar('3');
    EXPECT_EQ(m_board.GetDigit(1, 0), 0);
    EXPECT_EQ(m_board.GetUndoCount(), nUndo + 2);

    // Delete clears a given.
    m_board.OnMouseMove(0, At(1, 1, 0));
    m_board.EnterChar('.');
    EXPECT_EQ(m_board.GetDigit(1, 1), 0);
    EXPECT_EQ(m_board.GetBox(1).m_cells[1].m_bGiven, 0);
}

TEST_F(InputFixture, TypedDigitFillingTheLastCellCompletes)
{
    for (int nMode : {MODE_SETUP, MODE_PLAY})
    {
        m_board.Reset();
        Mode(nMode);
        FillAllButLast();
        m_board.OnMouseMove(0, At(8, 8, 0));
        Forget();
        m_board.EnterChar(solved_grid::kDigits[80]);
        EXPECT_EQ(m_board.GetDigit(8, 8), solved_grid::DigitAt(8, 8));
        EXPECT_EQ(m_board.GetMode(), MODE_COMPLETE) << nMode;
        EXPECT_EQ(Posted(), kSolved) << nMode;
        EXPECT_FALSE(m_board.IsModified()) << nMode;
        // Afterwards the keys do nothing.
        m_board.EnterChar('.');
        EXPECT_EQ(m_board.GetDigit(8, 8), solved_grid::DigitAt(8, 8));
    }
}

TEST_F(InputFixture, KeysOnABoardThatWasAlreadyFullDoNotComplete)
{
    // A full board still in play, as a file can hold it: a key fills no cell, so it reports
    // no completion and the board stays in its mode.
    for (int nMode : {MODE_SETUP, MODE_PLAY})
    {
        m_board.Reset();
        Mode(nMode);
        FillAllButLast();
        m_board.PlaceDigit(8, 8, solved_grid::IndexOf(80));
        ASSERT_TRUE(m_board.IsComplete());
        m_board.OnMouseMove(0, At(4, 4, 0));
        for (char ch : {'0', '5'})
        {
            Forget();
            m_board.EnterChar(ch);
            EXPECT_EQ(m_board.GetMode(), nMode) << nMode << " " << ch;
            EXPECT_EQ(Posted(), kChanged) << nMode << " " << ch;
            EXPECT_TRUE(m_board.IsModified()) << nMode << " " << ch;
        }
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
