// A live board for the mouse and key tests: 378 x 378 pixels (slots of 14) under an owner that
// records what the board posts to it.
#pragma once

#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "support/FakePort.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <vector>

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
    // Column x, row y to box and cell.
    static int BoxOf(int x, int y) { return 3 * (y / 3) + x / 3; }
    static int CellOf(int x, int y) { return 3 * (y % 3) + x % 3; }
    const CCell& CellAt(int x, int y) const
    {
        return m_board.GetBox(BoxOf(x, y)).m_cells[CellOf(x, y)];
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
            m_board.PlaceDigit(BoxOf(n % 9, n / 9), CellOf(n % 9, n / 9), solved_grid::IndexOf(n));
        }
    }
    // Places digit d (1-9) at column x, row y in the board's mode.
    void Put(int x, int y, int d) { m_board.PlaceDigit(BoxOf(x, y), CellOf(x, y), d - 1); }
    // Moves the mouse over cell (x, y), by way of a point off the board, so that the move is a
    // real one even when the last move ended on the same point.
    void MouseTo(int x, int y)
    {
        m_board.OnMouseMove(0, POINT{-1, -1});
        m_board.OnMouseMove(0, At(BoxOf(x, y), CellOf(x, y), 4));
    }
    void Key(UINT nChar, UINT nFlags = 0) { m_board.OnKeyDown(nChar, 1, nFlags); }
    void Char(UINT nChar) { m_board.OnChar(nChar, 1, 0); }
    // The cursor's column and row.
    int CursorX() const { return 3 * (m_board.GetPointerBox() % 3) + m_board.GetPointerCell() % 3; }
    int CursorY() const { return 3 * (m_board.GetPointerBox() / 3) + m_board.GetPointerCell() / 3; }
    const std::vector<UINT>& Posted() const { return m_ownerPort.m_posted; }

    CFakePort m_ownerPort;
    CFakePort m_boardPort;
    CWnd m_parent;
    CBoardWnd m_board;
};

const std::vector<UINT> kNone;
const std::vector<UINT> kChanged{WM_BOARDCHANGED};
const std::vector<UINT> kSolved{WM_BOARDCHANGED, WM_BOARDSOLVED};
// A key that changed nothing: the board says why (CBoardWnd::TakeSaid).
const std::vector<UINT> kSays{WM_BOARDSAYS};
const int kModes[] = {MODE_SETUP, MODE_PLAY, MODE_PAUSED, MODE_COMPLETE};
