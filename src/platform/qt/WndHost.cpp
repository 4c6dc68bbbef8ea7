// The Qt host of a CWnd: Qt events in, the window's handlers out.
#include "platform/qt/WndHost.h"

#include "platform/Keys.h"
#include "platform/qt/QtDC.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace
{
class CPostedMessageEvent : public QEvent
{
public:
    CPostedMessageEvent(UINT nMsg, WPARAM wParam, LPARAM lParam)
        : QEvent(EventType()), m_nMsg(nMsg), m_wParam(wParam), m_lParam(lParam)
    {
    }

    static QEvent::Type EventType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    UINT m_nMsg;
    WPARAM m_wParam;
    LPARAM m_lParam;
};

POINT ToPoint(const QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->position().toPoint();
    return POINT{pt.x(), pt.y()};
}

UINT MouseFlagsOf(const QMouseEvent* pEvent)
{
    UINT nFlags = KeyFlagsOf(pEvent->modifiers());
    if (pEvent->buttons() & Qt::LeftButton)
    {
        nFlags |= MK_LBUTTON;
    }
    if (pEvent->buttons() & Qt::RightButton)
    {
        nFlags |= MK_RBUTTON;
    }
    if (pEvent->buttons() & Qt::MiddleButton)
    {
        nFlags |= MK_MBUTTON;
    }
    return nFlags;
}

struct CKeyCode
{
    int nQtKey;
    UINT nVirtualKey;
};

// Keys whose code is not their character.
const CKeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Escape, VK_ESCAPE},  {Qt::Key_Space, VK_SPACE},     {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Shift, VK_SHIFT},    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
};
} // namespace

UINT KeyFlagsOf(Qt::KeyboardModifiers modifiers)
{
    UINT nFlags = 0;
    if (modifiers & Qt::ShiftModifier)
    {
        nFlags |= MK_SHIFT;
    }
    if (modifiers & Qt::ControlModifier)
    {
        nFlags |= MK_CONTROL;
    }
    if (modifiers & Qt::AltModifier)
    {
        nFlags |= MK_ALT;
    }
    return nFlags;
}

UINT VirtualKeyOf(QKeyCombination key)
{
    const int nKey = key.key();
    const bool bKeypad = (key.keyboardModifiers() & Qt::KeypadModifier) != 0;
    if (nKey >= Qt::Key_0 && nKey <= Qt::Key_9)
    {
        const UINT nDigit = static_cast<UINT>(nKey - Qt::Key_0);
        return bKeypad ? VK_NUMPAD0 + nDigit : '0' + nDigit;
    }
    if (nKey >= Qt::Key_A && nKey <= Qt::Key_Z)
    {
        return 'A' + static_cast<UINT>(nKey - Qt::Key_A);
    }
    if (nKey >= Qt::Key_F1 && nKey <= Qt::Key_F12)
    {
        return VK_F1 + static_cast<UINT>(nKey - Qt::Key_F1);
    }
    if (nKey == Qt::Key_Period && bKeypad)
    {
        return VK_DECIMAL;
    }
    const auto it = std::find_if(std::begin(kKeyCodes), std::end(kKeyCodes),
                                 [nKey](const CKeyCode& code) { return code.nQtKey == nKey; });
    return it == std::end(kKeyCodes) ? 0 : it->nVirtualKey;
}

UINT VirtualKeyOf(const QKeyEvent& event)
{
    return VirtualKeyOf(event.keyCombination());
}

void SendKeyPress(CWnd& wnd, const QKeyEvent& event)
{
    const UINT nRepCnt = static_cast<UINT>(std::max(1, event.count()));
    const UINT nFlags = KeyFlagsOf(event.modifiers());
    if (const UINT nVirtualKey = VirtualKeyOf(event))
    {
        wnd.OnKeyDown(nVirtualKey, nRepCnt, nFlags);
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    {
        return;
    }
    for (const char32_t ch : event.text().toUcs4())
    {
        wnd.OnChar(static_cast<UINT>(ch), nRepCnt, nFlags);
    }
}

CWndHost::CWndHost(CWnd& wnd, ERole eRole, QWidget* pParent)
    : QWidget(pParent), m_pWnd(&wnd), m_eRole(eRole)
{
    setMouseTracking(true);
    // Every pixel is painted here, by the window or by the background fill it asks for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(eRole == ERole::Child ? Qt::StrongFocus : Qt::NoFocus);
    wnd.SetPort(this);
}

CWndHost::~CWndHost()
{
    // The window outlives its host only in a teardown; it must not use this port afterwards.
    if (m_pWnd != nullptr)
    {
        m_pWnd->SetPort(nullptr);
    }
}

void CWndHost::Invalidate(bool /*bErase*/)
{
    update();
    emit Invalidated();
}

CSize CWndHost::GetClientSize() const
{
    return CSize{width(), height()};
}

void CWndHost::PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The event queue takes the event and delivers queued events to one receiver in order.
    QCoreApplication::postEvent(this, new CPostedMessageEvent(nMsg, wParam, lParam));
}

std::unique_ptr<CDC> CWndHost::BeginPaint()
{
    if (m_pPainter == nullptr)
    {
        return nullptr;
    }
    return std::make_unique<CQtDC>(*m_pPainter, logicalDpiY());
}

IWindowPort* CWndHost::CreateChild(CWnd& wnd, UINT nID, const CRect& rect)
{
    // Owned by this widget, like every child window; it unbinds wnd when it goes.
    auto* pHost = new CWndHost(wnd, ERole::Child, this);
    pHost->m_nID = nID;
    pHost->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    pHost->show();
    m_children[nID] = pHost;
    return pHost;
}

void CWndHost::Detach()
{
    m_pWnd = nullptr;
}

CWndHost* CWndHost::GetDlgItem(UINT nID) const
{
    const auto it = m_children.find(nID);
    return it == m_children.end() ? nullptr : it->second.data();
}

bool CWndHost::event(QEvent* pEvent)
{
    if (pEvent->type() == CPostedMessageEvent::EventType())
    {
        const auto* pMessage = static_cast<const CPostedMessageEvent*>(pEvent);
        if (m_pWnd != nullptr)
        {
            m_pWnd->WindowProc(pMessage->m_nMsg, pMessage->m_wParam, pMessage->m_lParam);
        }
        return true;
    }
    return QWidget::event(pEvent);
}

void CWndHost::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    bool bErased = false;
    if (m_pWnd != nullptr)
    {
        CQtDC dc(painter, logicalDpiY());
        bErased = m_pWnd->OnEraseBkgnd(&dc) != 0;
    }
    if (!bErased)
    {
        painter.fillRect(rect(), palette().window());
    }
    if (m_pWnd != nullptr)
    {
        m_pPainter = &painter;
        m_pWnd->OnPaint();
        m_pPainter = nullptr;
    }
}

void CWndHost::mousePressEvent(QMouseEvent* pEvent)
{
    if (m_pWnd == nullptr)
    {
        return;
    }
    if (pEvent->button() == Qt::LeftButton)
    {
        m_pWnd->OnLButtonDown(MouseFlagsOf(pEvent), ToPoint(pEvent));
    }
    else if (pEvent->button() == Qt::RightButton)
    {
        m_pWnd->OnRButtonDown(MouseFlagsOf(pEvent), ToPoint(pEvent));
    }
    else if (pEvent->button() == Qt::MiddleButton)
    {
        m_pWnd->OnMButtonDown(MouseFlagsOf(pEvent), ToPoint(pEvent));
    }
}

void CWndHost::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // Qt delivers the second press of a quick pair as this event instead of a press. A window
    // here knows no double clicks, so it is a press like the first: a quick second right click
    // puts back what the first struck, a quick click on the next candidate places it.
    mousePressEvent(pEvent);
}

void CWndHost::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_pWnd != nullptr)
    {
        m_pWnd->OnMouseMove(MouseFlagsOf(pEvent), ToPoint(pEvent));
    }
}

void CWndHost::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_pWnd != nullptr)
    {
        SendKeyPress(*m_pWnd, *pEvent);
    }
    // The keys of a client area go on to its top-level window (Enter, Escape, menu keys).
    if (m_eRole == ERole::Client)
    {
        pEvent->ignore();
    }
}

void CWndHost::focusInEvent(QFocusEvent* pEvent)
{
    QWidget::focusInEvent(pEvent);
    if (m_pWnd != nullptr)
    {
        m_pWnd->OnSetFocus(nullptr);
    }
}

void CWndHost::focusOutEvent(QFocusEvent* pEvent)
{
    QWidget::focusOutEvent(pEvent);
    if (m_pWnd != nullptr)
    {
        m_pWnd->OnKillFocus(nullptr);
    }
}

void CWndHost::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (m_pWnd != nullptr)
    {
        m_pWnd->OnSize(SIZE_RESTORED, pEvent->size().width(), pEvent->size().height());
    }
}
