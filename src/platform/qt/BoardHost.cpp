// The board's Qt host widget and the window port of its parent.
#include "platform/qt/BoardHost.h"

#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
} // namespace

CBoardHost::CBoardHost(CBoardWnd& board, QWidget* pParent) : QWidget(pParent), m_pBoard(&board)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CBoardHost::~CBoardHost()
{
    // The board outlives its window only in a teardown; it must not use this port afterwards.
    if (m_pBoard != nullptr)
    {
        m_pBoard->SetPort(nullptr);
    }
}

void CBoardHost::Invalidate(bool /*bErase*/)
{
    update();
}

CSize CBoardHost::GetClientSize() const
{
    return CSize{width(), height()};
}

void CBoardHost::PostMessage(UINT /*nMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // Nothing is ever posted to the board window itself.
}

std::unique_ptr<CDC> CBoardHost::BeginPaint()
{
    if (m_pPainter == nullptr)
    {
        return nullptr;
    }
    return std::make_unique<CQtDC>(*m_pPainter, logicalDpiY());
}

IWindowPort* CBoardHost::CreateChild(CWnd& /*wnd*/, UINT /*nID*/, const CRect& /*rect*/)
{
    return nullptr;
}

void CBoardHost::Detach()
{
    m_pBoard = nullptr;
}

void CBoardHost::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    if (m_pBoard == nullptr)
    {
        painter.fillRect(rect(), palette().window());
        return;
    }
    m_pPainter = &painter;
    m_pBoard->OnPaint();
    m_pPainter = nullptr;
}

void CBoardHost::mousePressEvent(QMouseEvent* pEvent)
{
    if (m_pBoard == nullptr)
    {
        return;
    }
    if (pEvent->button() == Qt::LeftButton)
    {
        m_pBoard->OnLButtonDown(0, ToPoint(pEvent));
    }
    else if (pEvent->button() == Qt::RightButton)
    {
        m_pBoard->OnRButtonDown(0, ToPoint(pEvent));
    }
}

void CBoardHost::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
}

void CBoardHost::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_pBoard != nullptr)
    {
        m_pBoard->OnMouseMove(0, ToPoint(pEvent));
    }
}

CWidgetPort::CWidgetPort(QWidget& client, Handler handler)
    : m_client(client), m_handler(std::move(handler))
{
}

void CWidgetPort::Invalidate(bool /*bErase*/)
{
    m_client.update();
}

CSize CWidgetPort::GetClientSize() const
{
    return CSize{m_client.width(), m_client.height()};
}

void CWidgetPort::PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The event queue takes the event and delivers queued events to one receiver in order.
    QCoreApplication::postEvent(this, new CPostedMessageEvent(nMsg, wParam, lParam));
}

std::unique_ptr<CDC> CWidgetPort::BeginPaint()
{
    return nullptr;
}

IWindowPort* CWidgetPort::CreateChild(CWnd& wnd, UINT nID, const CRect& rect)
{
    auto* pBoard = dynamic_cast<CBoardWnd*>(&wnd);
    if (pBoard == nullptr)
    {
        return nullptr;
    }
    // Owned by the client widget, like every child window; it unbinds the board when it goes.
    auto* pHost = new CBoardHost(*pBoard, &m_client);
    pHost->SetDlgCtrlID(nID);
    pHost->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    pHost->show();
    return pHost;
}

void CWidgetPort::Detach()
{
    m_handler = nullptr;
}

bool CWidgetPort::event(QEvent* pEvent)
{
    if (pEvent->type() == CPostedMessageEvent::EventType())
    {
        const auto* pMessage = static_cast<const CPostedMessageEvent*>(pEvent);
        if (m_handler)
        {
            m_handler(pMessage->m_nMsg, pMessage->m_wParam, pMessage->m_lParam);
        }
        return true;
    }
    return QObject::event(pEvent);
}
