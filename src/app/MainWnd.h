// CMainWnd: the main window as a window handle: the board's parent, which hears its
// notifications, and the client area's handlers, all passed on to CMainDlg.
#pragma once

#include "platform/Wnd.h"

class CMainDlg;

class CMainWnd : public CWnd
{
public:
    explicit CMainWnd(CMainDlg& dlg) : m_dlg(dlg) {}

    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(UINT nFlags, POINT point) override;
    void OnSize(UINT nType, int cx, int cy) override;

private:
    CMainDlg& m_dlg;
};
