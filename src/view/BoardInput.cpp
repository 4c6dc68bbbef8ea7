// CBoardWnd's mouse and keyboard handling, and its notifications to the owner window.
#include "model/BoardWnd.h"
#include "platform/Keys.h"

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
        PushUndo();
        m_boxes[m_nPointerBox].EnterChar(m_nPointerCell, '.', m_nMode);
        if (m_nHoverBox != -1)
        {
            m_boxes[m_nHoverBox].SetHighlight(m_nHoverCell, 1);
        }
        RecomputeCandidates();
    }
    else if (m_nMode == MODE_PLAY)
    {
        if (GetDigit(b, c) != 0)
        {
            return;
        }
        if (GetCandidate(b, c, k))
        {
            PushUndo();
            SetCandidate(b, c, k, 0);
        }
        else if (CanPlace(b, c, k))
        {
            PushUndo();
            SetCandidate(b, c, k, 1);
        }
        else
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

void CBoardWnd::OnMouseMove(UINT /*nFlags*/, POINT point)
{
    int b = 0;
    int c = 0;
    int k = 0;
    const bool bHit = HitTest(point, &b, &c, &k);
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

void CBoardWnd::EnterChar(int ch)
{
    if (m_nMode != MODE_SETUP && m_nMode != MODE_PLAY)
    {
        return;
    }
    PushUndo();
    // Codes outside 7-bit ASCII are no character the cell knows: they change nothing.
    const char chCell = (ch >= 0 && ch < 0x80) ? static_cast<char>(ch) : '\0';
    const bool bWasEmpty = GetDigit(m_nPointerBox, m_nPointerCell) == 0;
    m_boxes[m_nPointerBox].EnterChar(m_nPointerCell, chCell, m_nMode);
    RecomputeCandidates();
    // A typed digit that fills the last empty cell completes the board as a left click does;
    // a key on a board that was already full (one loaded from a file) fills nothing.
    FinishChange(bWasEmpty);
}

void CBoardWnd::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar == VK_DELETE)
    {
        EnterChar('.');
    }
}

void CBoardWnd::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar >= '0' && nChar <= '9')
    {
        EnterChar(static_cast<int>(nChar));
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
