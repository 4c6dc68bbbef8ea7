// CWnd: forwarding to the window port when there is one.
#include "platform/Wnd.h"

CWnd::~CWnd()
{
    if (m_pPort != nullptr)
    {
        m_pPort->Detach();
    }
}

bool CWnd::CreateChild(CWnd* pParent, UINT nID, const CRect& rect)
{
    if (pParent == nullptr || pParent->m_pPort == nullptr)
    {
        return false;
    }
    IWindowPort* pPort = pParent->m_pPort->CreateChild(*this, nID, rect);
    if (pPort == nullptr)
    {
        return false;
    }
    m_pPort = pPort;
    m_nID = nID;
    return true;
}

void CWnd::InvalidateRect(bool bErase)
{
    if (m_pPort != nullptr)
    {
        m_pPort->Invalidate(bErase);
    }
}

void CWnd::PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_pPort != nullptr)
    {
        m_pPort->PostMessage(nMsg, wParam, lParam);
    }
}

CRect CWnd::GetClientRect() const
{
    if (m_pPort == nullptr)
    {
        return CRect{};
    }
    const CSize size = m_pPort->GetClientSize();
    return CRect{0, 0, size.cx, size.cy};
}

void CWnd::OnPaint()
{
}

BOOL CWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    return 0;
}

void CWnd::OnLButtonDown(UINT /*nFlags*/, POINT /*point*/)
{
}

void CWnd::OnRButtonDown(UINT /*nFlags*/, POINT /*point*/)
{
}

void CWnd::OnMButtonDown(UINT /*nFlags*/, POINT /*point*/)
{
}

void CWnd::OnMouseMove(UINT /*nFlags*/, POINT /*point*/)
{
}

void CWnd::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
}

void CWnd::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
}

void CWnd::OnSetFocus(CWnd* /*pOldWnd*/)
{
}

void CWnd::OnKillFocus(CWnd* /*pNewWnd*/)
{
}

void CWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/)
{
}

LRESULT CWnd::WindowProc(UINT /*nMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}
