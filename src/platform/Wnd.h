// CWnd: a handle that may or may not have a live window behind it (its window port), and the
// message handlers that a window kit calls on it.
#pragma once

#include "platform/DC.h"
#include "platform/Types.h"

#include <memory>

class CWnd;

// The nType of OnSize: the window was resized, neither minimised nor maximised.
constexpr UINT SIZE_RESTORED = 0;

// Size limits of a top-level window, in pixels of the whole window, frame included.
struct MINMAXINFO
{
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// What a live window offers to the core. A window kit implements it; tests use a fake.
class IWindowPort
{
public:
    virtual ~IWindowPort() = default;

    // Asks for the whole client area to be repainted later.
    virtual void Invalidate(bool bErase) = 0;
    virtual CSize GetClientSize() const = 0;
    // Queues a message for this window's WindowProc; queued messages are delivered in the order
    // posted.
    virtual void PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) = 0;
    // The drawing context of the paint in progress; null outside a paint.
    virtual std::unique_ptr<CDC> BeginPaint() = 0;
    // Creates a child window of this window for wnd and returns its port, or null.
    virtual IWindowPort* CreateChild(CWnd& wnd, UINT nID, const CRect& rect) = 0;
    // The CWnd that used this port is gone; the port must not call it any more.
    virtual void Detach() = 0;
};

class CWnd
{
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Binds this handle to a live window (null unbinds it without notifying the old port).
    void SetPort(IWindowPort* pPort) { m_pPort = pPort; }
    IWindowPort* GetPort() const { return m_pPort; }
    UINT GetDlgCtrlID() const { return m_nID; }

    // Creates this handle's window as a child of pParent's window. Fails when the parent has
    // no window or the window kit refuses.
    bool CreateChild(CWnd* pParent, UINT nID, const CRect& rect);

    // Without a window these do nothing (undo snapshots never have one).
    void InvalidateRect(bool bErase = true);
    void PostMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    CRect GetClientRect() const;

    // The messages of a live window, as its window kit delivers them. Points are in client
    // coordinates; nFlags of the mouse and key handlers hold the MK_ flags of platform/Keys.h.
    // A window overrides those it handles; the defaults do nothing.
    virtual void OnPaint();
    // Before each paint. FALSE (the default) lets the window kit fill the background; a window
    // that paints every pixel itself returns TRUE.
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnLButtonDown(UINT nFlags, POINT point);
    virtual void OnRButtonDown(UINT nFlags, POINT point);
    virtual void OnMButtonDown(UINT nFlags, POINT point);
    virtual void OnMouseMove(UINT nFlags, POINT point);
    // A key pressed (nChar a VK_ code) and, for a key that types text without Ctrl, Alt or
    // Meta, each character it types. nRepCnt counts auto-repeated presses.
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The window got or lost the keyboard focus; the other window is null when it is no CWnd.
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnSize(UINT nType, int cx, int cy);
    // A message posted to this window, delivered in the order posted.
    virtual LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam);

private:
    IWindowPort* m_pPort = nullptr;
    UINT m_nID = 0;
};
