// CBoardHost: the Qt widget behind the board window; CWidgetPort: a window port for a parent
// widget that hosts child windows and receives posted messages.
#pragma once

#include "platform/Wnd.h"

#include <QObject>
#include <QWidget>

#include <functional>

class CBoardWnd;
class QPainter;

// Hosts the board: forwards paints, button presses and pointer moves to it, and is its port.
class CBoardHost : public QWidget, public IWindowPort
{
    Q_OBJECT

public:
    CBoardHost(CBoardWnd& board, QWidget* pParent);
    ~CBoardHost() override;

    void Invalidate(bool bErase) override;
    CSize GetClientSize() const override;
    void PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    std::unique_ptr<CDC> BeginPaint() override;
    IWindowPort* CreateChild(CWnd& wnd, UINT nID, const CRect& rect) override;
    void Detach() override;

    UINT GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(UINT nID) { m_nID = nID; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    // The board knows no double click: the second press of one is not a click on the board.
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    CBoardWnd* m_pBoard;            // null once the board is gone
    QPainter* m_pPainter = nullptr; // the painter of the paint in progress
    UINT m_nID = 0;
};

// The port of a window that is not drawn through the core: a top-level window's client area.
// Children are created inside pClient; posted messages reach the handler in the order posted.
class CWidgetPort : public QObject, public IWindowPort
{
    Q_OBJECT

public:
    using Handler = std::function<void(UINT nMsg, WPARAM wParam, LPARAM lParam)>;

    CWidgetPort(QWidget& client, Handler handler);

    void Invalidate(bool bErase) override;
    CSize GetClientSize() const override;
    void PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    std::unique_ptr<CDC> BeginPaint() override;
    IWindowPort* CreateChild(CWnd& wnd, UINT nID, const CRect& rect) override;
    void Detach() override;

    bool event(QEvent* pEvent) override;

private:
    QWidget& m_client;
    Handler m_handler;
};
