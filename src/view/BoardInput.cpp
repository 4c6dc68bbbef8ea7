// CBoardWnd's mouse and keyboard handling: points and keys become moves (model/BoardMoves.cpp)
// through the hit test and the key table (view/BoardKeys.cpp).
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "platform/Text.h"
#include "solve/Units.h"

#include <algorithm>

void CBoardWnd::OnLButtonDown(UINT /*nFlags*/, POINT point)
{
    int b = 0;
    int c = 0;
    int k = 0;
    if (HitTest(point, &b, &c, &k))
    {
        // A click that does not apply is ignored silently.
        Place(b, c, k);
    }
}

void CBoardWnd::OnRButtonDown(UINT /*nFlags*/, POINT point)
{
    int b = 0;
    int c = 0;
    int k = 0;
    if (!HitTest(point, &b, &c, &k))
    {
        return;
    }
    if (m_nMode == MODE_SETUP)
    {
        // Removes the digit of the pointer cell; the slot under the point plays no part.
        ClearGiven(m_nPointerBox, m_nPointerCell);
    }
    else
    {
        StrikeOrRestore(b, c, k);
    }
}

void CBoardWnd::OnMButtonDown(UINT nFlags, POINT point)
{
    int b = 0;
    int c = 0;
    int k = 0;
    if (!HitTest(point, &b, &c, &k))
    {
        return;
    }
    // On a candidate shown in play, the candidate; anywhere else in the cell, or with Shift
    // held, the cell.
    const bool bCandidate = (nFlags & MK_SHIFT) == 0 && m_nMode == MODE_PLAY &&
                            GetDigit(b, c) == 0 && GetCandidate(b, c, k);
    if (bCandidate)
    {
        ColourCandidate(b, c, k, m_nColourPen);
    }
    else
    {
        ColourCell(b, c, m_nColourPen);
    }
}

void CBoardWnd::OnMouseMove(UINT /*nFlags*/, POINT point)
{
    int b = 0;
    int c = 0;
    int k = 0;
    const bool bHit = HitTest(point, &b, &c, &k);
    const bool bMoved =
        !m_bHaveMousePoint || point.x != m_ptLastMouse.x || point.y != m_ptLastMouse.y;
    m_bHaveMousePoint = true;
    m_ptLastMouse = point;
    if (m_bCursorFrame)
    {
        if (!bHit || !bMoved)
        {
            // The keyboard keeps the cursor until the mouse really moves over the board.
            return;
        }
        m_bCursorFrame = false;
        InvalidateRect(true);
    }
    if (bHit)
    {
        m_nPointerBox = b;
        m_nPointerCell = c;
    }
    if (m_nMode == MODE_SETUP)
    {
        if (bHit)
        {
            SetHover(b, c);
        }
        else
        {
            SetHover(-1, -1);
        }
    }
}

bool CBoardWnd::SetHover(int b, int c)
{
    if (b == m_nHoverBox && c == m_nHoverCell)
    {
        return false;
    }
    if (m_nHoverBox != -1)
    {
        m_boxes[m_nHoverBox].SetHighlight(m_nHoverCell, 0);
    }
    m_nHoverBox = b;
    m_nHoverCell = c;
    if (b != -1)
    {
        m_boxes[b].SetHighlight(c, 1);
    }
    InvalidateRect(true);
    return true;
}

void CBoardWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Alt combinations belong to the menus, and Ctrl+Alt is AltGr on some keyboards. A modifier
    // alone is no key of its own: Shift may be on its way to a digit.
    if ((nFlags & MK_ALT) != 0 || nChar == VK_SHIFT || nChar == VK_CONTROL || nChar == VK_MENU)
    {
        return;
    }
    const bool bControl = (nFlags & MK_CONTROL) != 0;
    if (m_pAwaitingKey != nullptr)
    {
        // A key that types a character answers through OnChar, which follows; any other key
        // lets the question go and does nothing else.
        const bool bTypes = (nChar >= '0' && nChar <= '9') || (nChar >= 'A' && nChar <= 'Z') ||
                            (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9) || nChar == VK_DECIMAL;
        if (bControl || !bTypes)
        {
            m_pAwaitingKey = nullptr;
        }
        return;
    }
    if (const CBoardKey* pKey = FindBoardKey(CBoardKey::EInput::Code, nChar, bControl))
    {
        RunKey(*pKey, nChar, nRepCnt);
    }
}

void CBoardWnd::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT nFlags)
{
    // A character typed with Ctrl or Alt is a command; Backspace (0x08) is a key, handled by
    // OnKeyDown.
    if ((nFlags & (MK_CONTROL | MK_ALT)) == 0)
    {
        EnterChar(static_cast<int>(nChar));
    }
}

void CBoardWnd::EnterChar(int ch)
{
    const UINT nCode = BoardKeyCharacter(static_cast<UINT>(ch));
    if (m_pAwaitingKey != nullptr)
    {
        TakeAwaitedDigit(nCode);
    }
    else if (const CBoardKey* pKey = FindBoardKey(CBoardKey::EInput::Character, nCode, false))
    {
        RunKey(*pKey, nCode, 1);
    }
}

void CBoardWnd::RunKey(const CBoardKey& key, UINT nCode, UINT nRepCnt)
{
    CKeyArgs args;
    args.nBox = m_nPointerBox;
    args.nCell = m_nPointerCell;
    args.nIndex = static_cast<int>(nCode - key.nFirst);
    // The cursor stops at the edge however many presses a count stands for.
    args.nRepeat = static_cast<int>(std::min<UINT>(std::max<UINT>(nRepCnt, 1), 8));
    if (key.nDigits > 0)
    {
        m_pAwaitingKey = &key;
        m_awaited = args;
        m_nAwaitedDigits = 0;
    }
    else if (key.pAction != nullptr)
    {
        key.pAction(*this, args);
    }
}

void CBoardWnd::TakeAwaitedDigit(UINT ch)
{
    const CBoardKey* pKey = m_pAwaitingKey;
    if (ch < '1' || ch > '9')
    {
        // Anything but a digit lets the question go, and reads or changes nothing.
        m_pAwaitingKey = nullptr;
        return;
    }
    m_awaited.digits[m_nAwaitedDigits++] = static_cast<int>(ch - '0');
    if (m_nAwaitedDigits == pKey->nDigits)
    {
        m_pAwaitingKey = nullptr;
        if (pKey->pAction != nullptr)
        {
            pKey->pAction(*this, m_awaited);
        }
    }
}

void CBoardWnd::MoveCursorBy(int dx, int dy)
{
    const int x = std::clamp(CursorColumn() + dx, 0, 8);
    const int y = std::clamp(CursorRow() + dy, 0, 8);
    const bool bAtEdge = x == CursorColumn() && y == CursorRow();
    // The frame shows where the keys act, even when the cursor stays.
    MoveCursorTo(x, y);
    if (bAtEdge)
    {
        // Silence would sound like a key that did not arrive.
        Say(Tr("Board", "Edge of the board"));
    }
}

void CBoardWnd::GoToCell(int x, int y)
{
    const bool bThere = x == CursorColumn() && y == CursorRow();
    MoveCursorTo(x, y);
    if (bThere)
    {
        // The cursor did not move, so nothing else names the cell.
        Say(DescribeCell(x, y));
    }
}

void CBoardWnd::GoToNextMark()
{
    const int nFrom = CellOf(m_nPointerBox, m_nPointerCell);
    for (int k = 1; k <= solve::kCellCount; ++k)
    {
        const int n = (nFrom + k) % solve::kCellCount;
        if (m_marks.m_cells[n] != 0 || IsDeadEndCell(n))
        {
            GoToCell(solve::ColumnOf(n), solve::RowOf(n));
            return;
        }
    }
    Say(Tr("Board", "No marked cell"));
}

void CBoardWnd::MoveCursorTo(int x, int y)
{
    int b = 0;
    int c = 0;
    ColRowToBoxCell(x, y, &b, &c);
    m_nPointerBox = b;
    m_nPointerCell = c;
    m_bCursorFrame = true;
    if (m_nMode == MODE_SETUP)
    {
        // The cursor cell shows its possible digits, as the cell under the mouse does.
        SetHover(b, c);
    }
    InvalidateRect(true);
}

int CBoardWnd::CursorColumn() const
{
    int x = 0;
    int y = 0;
    BoxCellToColRow(m_nPointerBox, m_nPointerCell, &x, &y);
    return x;
}

int CBoardWnd::CursorRow() const
{
    int x = 0;
    int y = 0;
    BoxCellToColRow(m_nPointerBox, m_nPointerCell, &x, &y);
    return y;
}

void CBoardWnd::Answer(const CMoveResult& result)
{
    if (!result.IsChanged())
    {
        Refuse(result.GetWhy());
    }
}
