// CMainWnd: the client area's messages, handed to the main window.
#include "app/MainWnd.h"

#include "app/MainDlg.h"

LRESULT CMainWnd::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return m_dlg.WindowProc(nMsg, wParam, lParam);
}

void CMainWnd::OnMouseMove(UINT nFlags, POINT point)
{
    m_dlg.OnMouseMove(nFlags, point);
}

void CMainWnd::OnSize(UINT nType, int cx, int cy)
{
    m_dlg.OnSize(nType, cx, cy);
}
