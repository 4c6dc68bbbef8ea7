// CWndHost: the Qt widget behind any CWnd: it is the window's port and calls its handlers.
#pragma once

#include "platform/Wnd.h"

#include <QKeyCombination>
#include <QPointer>
#include <QWidget>

#include <map>

class QKeyEvent;
class QPainter;

// Forwards paints, button presses, pointer moves, keys, focus changes, resizes and posted
// messages to the hosted window's handlers, as a window kit's message loop would. It knows
// nothing of the window it hosts. The window's CreateChild makes a further host inside this one.
class CWndHost : public QWidget, public IWindowPort
{
    Q_OBJECT

public:
    // A top-level window's client area takes no keyboard focus and passes on the keys it is
    // given; a child window takes the focus and keeps its keys.
    enum class ERole
    {
        Client,
        Child,
    };

    // Hosts wnd, which must outlive this widget or unbind itself first (CWnd's destructor does).
    CWndHost(CWnd& wnd, ERole eRole, QWidget* pParent);
    ~CWndHost() override;

    void Invalidate(bool bErase) override;
    CSize GetClientSize() const override;
    void PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    std::unique_ptr<CDC> BeginPaint() override;
    IWindowPort* CreateChild(CWnd& wnd, UINT nID, const CRect& rect) override;
    void Detach() override;

    UINT GetDlgCtrlID() const { return m_nID; }
    // The hosted window, or null once it is gone.
    CWnd* GetWnd() const { return m_pWnd; }
    // The host of the child window with control id nID made by this host's CreateChild, or
    // null when there is none (any more).
    CWndHost* GetDlgItem(UINT nID) const;

signals:
    // The hosted window asked for a repaint: what it shows may have changed.
    void Invalidated();

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    // A window here knows no double click: the second press of one is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    CWnd* m_pWnd; // null once the window is gone
    ERole m_eRole;
    QPainter* m_pPainter = nullptr; // the painter of the paint in progress
    UINT m_nID = 0;
    std::map<UINT, QPointer<CWndHost>> m_children; // owned by this widget as its children
};

// The VK_ code of a key (keypad digits give VK_NUMPAD0 to VK_NUMPAD9), 0 when the key has
// none.
UINT VirtualKeyOf(QKeyCombination key);
UINT VirtualKeyOf(const QKeyEvent& event);
// The MK_ flags of held modifier keys.
UINT KeyFlagsOf(Qt::KeyboardModifiers modifiers);
// Hands a key press to wnd as a focused host does: OnKeyDown with the key's code (when it has
// one), then, unless Ctrl, Alt or Meta is held, OnChar with each character the key types.
void SendKeyPress(CWnd& wnd, const QKeyEvent& event);
