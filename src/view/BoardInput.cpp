// CBoardWnd's mouse and keyboard handling, and its notifications to the owner window.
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
    if (!HitTest(point, &b, &c, &k))
    {
        return;
    }
    if (m_nMode != MODE_SETUP && m_nMode != MODE_PLAY)
    {
        return;
    }
    if (GetDigit(b, c) != 0 || !GetCandidate(b, c, k))
    {
        return;
    }
    PushUndo();
    PlaceDigit(b, c, k);
    FinishChange(true);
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
        ClearPointerCellInSetup();
    }
    else if (m_nMode == MODE_PLAY)
    {
        if (!StrikeOrRestore(b, c, k))
        {
            return;
        }
    }
    else
    {
        return;
    }
    FinishChange(false);
}

bool CBoardWnd::StrikeOrRestore(int b, int c, int k)
{
    if (GetDigit(b, c) != 0)
    {
        return false;
    }
    if (GetCandidate(b, c, k))
    {
        PushUndo();
        SetCandidate(b, c, k, 0);
        return true;
    }
    if (CanPlace(b, c, k))
    {
        PushUndo();
        SetCandidate(b, c, k, 1);
        return true;
    }
    return false;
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
    // Alt combinations belong to the menus, and Ctrl+Alt is AltGr on some keyboards.
    if ((nFlags & MK_ALT) != 0)
    {
        return;
    }
    const bool bControl = (nFlags & MK_CONTROL) != 0;
    // A D waits for the digit whose count it asks; any other key lets the question go.
    const bool bDigit =
        (nChar >= '0' && nChar <= '9') || (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9);
    if (bControl || !bDigit)
    {
        m_bAskingCount = false;
    }
    int x = 0;
    int y = 0;
    BoxCellToColRow(m_nPointerBox, m_nPointerCell, &x, &y);
    // An auto-repeated key may arrive once with a count; the cursor still stops at the edge.
    const int nSteps = static_cast<int>(std::min<UINT>(std::max<UINT>(nRepCnt, 1), 8));
    switch (nChar)
    {
    case VK_LEFT:
        MoveCursorTo(std::max(x - nSteps, 0), y);
        break;
    case VK_RIGHT:
        MoveCursorTo(std::min(x + nSteps, 8), y);
        break;
    case VK_UP:
        MoveCursorTo(x, std::max(y - nSteps, 0));
        break;
    case VK_DOWN:
        MoveCursorTo(x, std::min(y + nSteps, 8));
        break;
    case VK_HOME:
        MoveCursorTo(0, bControl ? 0 : y);
        break;
    case VK_END:
        MoveCursorTo(8, bControl ? 8 : y);
        break;
    case VK_DELETE:
    case VK_BACK:
        if (!bControl)
        {
            ClearCursorCell();
        }
        break;
    default:
        // Plain digits come as typed characters through OnChar; only Ctrl+digit is a key here.
        if (bControl)
        {
            int i = -1;
            if (nChar >= '1' && nChar <= '9')
            {
                i = static_cast<int>(nChar - '1');
            }
            else if (nChar > VK_NUMPAD0 && nChar <= VK_NUMPAD9)
            {
                i = static_cast<int>(nChar - VK_NUMPAD0 - 1);
            }
            if (i >= 0)
            {
                StrikeOrRestoreAtCursor(i);
            }
        }
        break;
    }
}

void CBoardWnd::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT nFlags)
{
    // A character typed with Ctrl or Alt is a command; Backspace (0x08) is a key, handled by
    // OnKeyDown.
    if ((nFlags & (MK_CONTROL | MK_ALT)) != 0)
    {
        return;
    }
    if (AnswerQuestionKey(nChar))
    {
        return;
    }
    if ((nChar >= '0' && nChar <= '9') || nChar == '.')
    {
        EnterChar(static_cast<int>(nChar));
    }
}

bool CBoardWnd::AnswerQuestionKey(UINT ch)
{
    if (m_bAskingCount && ch >= '1' && ch <= '9')
    {
        m_bAskingCount = false;
        Say(DescribeDigitCount(static_cast<int>(ch - '1')));
        return true;
    }
    m_bAskingCount = false;
    switch (ch)
    {
    case 'r':
    case 'R':
        Say(DescribeUnit(EUnit::Row));
        return true;
    case 'c':
    case 'C':
        Say(DescribeUnit(EUnit::Column));
        return true;
    case 'b':
    case 'B':
        Say(DescribeUnit(EUnit::Box));
        return true;
    case 'm':
    case 'M':
        Say(DescribeModeAndTime());
        return true;
    case 'd':
    case 'D':
        m_bAskingCount = true;
        return true;
    default:
        return false;
    }
}

void CBoardWnd::StrikeOrRestoreAtCursor(int i)
{
    const int b = m_nPointerBox;
    const int c = m_nPointerCell;
    if (m_nMode == MODE_SETUP)
    {
        Refuse(Tr("Board", "candidates are struck in play"));
    }
    else if (m_nMode != MODE_PLAY)
    {
        Refuse(WhyModeRefuses());
    }
    else if (GetDigit(b, c) != 0)
    {
        Refuse(Tr("Board", "the cell holds a digit"));
    }
    else if (StrikeOrRestore(b, c, i))
    {
        FinishChange(false);
    }
    else
    {
        Refuse(WhyDigitStaysOut(b, c, i));
    }
}

void CBoardWnd::EnterChar(int ch)
{
    if (m_nMode != MODE_SETUP && m_nMode != MODE_PLAY)
    {
        if ((ch >= '0' && ch <= '9') || ch == '.')
        {
            Refuse(WhyModeRefuses());
        }
        return;
    }
    if (ch >= '1' && ch <= '9')
    {
        TypeDigit(ch - '1');
    }
    else if (ch == '0' || ch == '.')
    {
        ClearCursorCell();
    }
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

void CBoardWnd::TypeDigit(int i)
{
    const int b = m_nPointerBox;
    const int c = m_nPointerCell;
    // Each branch decides whether the key changes anything before it records a step.
    if (m_nMode == MODE_SETUP)
    {
        // A given; it may replace the cell's digit, but never against a struck candidate.
        if (!GetCandidate(b, c, i))
        {
            Refuse(WhyDigitStaysOut(b, c, i));
            return;
        }
        const bool bWasEmpty = GetDigit(b, c) == 0;
        PushUndo();
        m_boxes[b].EnterChar(c, static_cast<char>('1' + i), m_nMode);
        RecomputeCandidates();
        FinishChange(bWasEmpty);
    }
    else if (m_nMode == MODE_PLAY)
    {
        // Exactly a left click on the candidate: nothing else on the board changes.
        if (GetDigit(b, c) != 0)
        {
            Refuse(m_boxes[b].m_cells[c].m_bGiven ? Tr("Board", "givens stay in play")
                                                  : Tr("Board", "the cell holds a digit"));
            return;
        }
        if (!GetCandidate(b, c, i))
        {
            Refuse(WhyDigitStaysOut(b, c, i));
            return;
        }
        PushUndo();
        PlaceDigit(b, c, i);
        FinishChange(true);
    }
}

void CBoardWnd::ClearPointerCellInSetup()
{
    PushUndo();
    if (GetDigit(m_nPointerBox, m_nPointerCell) != 0)
    {
        // Not left to the rebuilding, which marks nothing when no digit is left on the board.
        MarkModified();
    }
    m_boxes[m_nPointerBox].EnterChar(m_nPointerCell, '.', m_nMode);
    // The emptied cell under the pointer shows its possible digits again.
    if (m_nHoverBox != -1)
    {
        m_boxes[m_nHoverBox].SetHighlight(m_nHoverCell, 1);
    }
    RecomputeCandidates();
}

void CBoardWnd::ClearCursorCell()
{
    const int b = m_nPointerBox;
    const int c = m_nPointerCell;
    const int d = GetDigit(b, c);
    if (m_nMode != MODE_SETUP && m_nMode != MODE_PLAY)
    {
        Refuse(WhyModeRefuses());
        return;
    }
    if (d == 0)
    {
        Refuse(Tr("Board", "the cell is empty"));
        return;
    }
    if (m_nMode == MODE_SETUP)
    {
        ClearPointerCellInSetup();
        FinishChange(false);
    }
    else if (m_nMode == MODE_PLAY)
    {
        if (m_boxes[b].m_cells[c].m_bGiven)
        {
            Refuse(Tr("Board", "givens stay in play"));
            return;
        }
        PushUndo();
        m_boxes[b].EnterChar(c, '.', m_nMode);
        MarkModified();
        // The removed digit comes back wherever no other digit forbids it; no other candidate
        // is touched, so the player's strikes survive.
        const int i = d - 1;
        const int n = CellOf(b, c);
        auto restore = [this, i](int m)
        {
            int b2 = 0;
            int c2 = 0;
            ColRowToBoxCell(solve::ColumnOf(m), solve::RowOf(m), &b2, &c2);
            if (CanPlace(b2, c2, i))
            {
                SetCandidate(b2, c2, i, 1);
            }
        };
        restore(n);
        for (int m : solve::kPeers[static_cast<std::size_t>(n)])
        {
            restore(m);
        }
        FinishChange(false);
    }
}

void CBoardWnd::FinishChange(bool bMayComplete)
{
    InvalidateRect(true);
    // Posted after every recorded change, so that the owner keeps its Undo button in step.
    Notify(WM_BOARDCHANGED);
    if (bMayComplete && IsComplete())
    {
        // The mode changes before the owner sees either message, so its clock stops at once.
        m_nMode = MODE_COMPLETE;
        Notify(WM_BOARDSOLVED);
        m_bModified = 0;
    }
}

void CBoardWnd::Notify(UINT nMsg)
{
    if (m_pMainDlg != nullptr)
    {
        m_pMainDlg->PostMessage(nMsg);
    }
}
