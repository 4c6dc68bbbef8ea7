// CWnd: a handle that may or may not have a live window behind it (its window port).
#pragma once

#include "platform/DC.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

class CWnd;

// What a live window offers to the core. A window kit implements it; tests use a fake.
class IWindowPort
{
public:
    virtual ~IWindowPort() = default;

    // Asks for the whole client area to be repainted later.
    virtual void Invalidate(bool bErase) = 0;
    virtual CSize GetClientSize() const = 0;
    // Queues a message for this window; queued messages are delivered in the order posted.
    virtual void PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) = 0;
    // The drawing context of the paint in progress; only valid inside a paint.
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

private:
    IWindowPort* m_pPort = nullptr;
    UINT m_nID = 0;
};
