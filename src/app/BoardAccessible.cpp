// The board's accessible table and its cells, and the factory that gives them to Qt.
#include "app/BoardAccessible.h"

#include "about/AboutDlg.h"
#include "app/Announcer.h"
#include "app/MenuItemAccessible.h"

#include "model/BoardWnd.h"
#include "platform/qt/WndHost.h"
#include "solve/Units.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

namespace
{
// The size of a cell on screen: the board fills its window in 27 x 27 candidate slots, three to
// a cell each way.
QSize CellSize(const QWidget& host)
{
    return QSize(3 * (host.width() / 27), 3 * (host.height() / 27));
}

// One cell of the board's table. It is no QObject of its own: it reaches the board through the
// host widget on every call, so that it never reads a board that is gone.
class CCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CCellAccessible(CWndHost* pHost, int nIndex) : m_pHost(pHost), m_nIndex(nIndex) {}

    bool isValid() const override { return HostedBoard(m_pHost.data()) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_pHost ? m_pHost->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return m_pHost ? QAccessible::queryAccessibleInterface(m_pHost.data()) : nullptr;
    }
    QAccessibleInterface* child(int /*nIndex*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*pChild*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const CBoardWnd* pBoard = HostedBoard(m_pHost.data());
        if (t != QAccessible::Name || pBoard == nullptr)
        {
            return QString();
        }
        return QString::fromStdString(pBoard->DescribeCell(columnIndex(), rowIndex()));
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    QRect rect() const override
    {
        if (!m_pHost)
        {
            return QRect();
        }
        const QSize cell = CellSize(*m_pHost);
        const QPoint origin = m_pHost->mapToGlobal(QPoint(0, 0));
        return QRect(origin.x() + columnIndex() * cell.width(),
                     origin.y() + rowIndex() * cell.height(), cell.width(), cell.height());
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const CBoardWnd* pBoard = HostedBoard(m_pHost.data());
        if (pBoard == nullptr)
        {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = m_pHost->hasFocus() && CursorIndex(*pBoard) == m_nIndex;
        if (!m_pHost->isVisible())
        {
            state.invisible = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return solve::ColumnOf(m_nIndex); }
    int rowIndex() const override { return solve::RowOf(m_nIndex); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const CWndHost* Host() const { return m_pHost.data(); }
    int Index() const { return m_nIndex; }

private:
    QPointer<CWndHost> m_pHost;
    int m_nIndex;
};

// A widget left to the eye (kReadersPassOver): no name, and hidden from readers.
class CPassedOverAccessible : public QAccessibleWidget
{
public:
    explicit CPassedOverAccessible(QWidget* pWidget)
        : QAccessibleWidget(pWidget, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text /*t*/) const override { return QString(); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* BoardAccessibleFactory(const QString& strClassName, QObject* pObject)
{
    if (pObject != nullptr && pObject->isWidgetType() &&
        pObject->property(kReadersPassOver).toBool())
    {
        return new CPassedOverAccessible(static_cast<QWidget*>(pObject));
    }
    // Qt's accessibility cache takes the interface and deletes it with the widget.
    if (HostedBoard(pObject) != nullptr)
    {
        return new CBoardAccessible(static_cast<CWndHost*>(pObject));
    }
    // The main window is a modal dialog by design, but it is the application's one window: read
    // as a frame, it is announced by its title and its description (the mode), and not with
    // the texts of its labels, as a dialog would be.
    if (strClassName == QLatin1String("CMainDlg") && pObject != nullptr && pObject->isWidgetType())
    {
        return NewWindowAccessible(static_cast<QWidget*>(pObject));
    }
    return NewMenuItemAccessible(pObject);
}
} // namespace

const CBoardWnd* HostedBoard(const QObject* pObject)
{
    const auto* pHost = qobject_cast<const CWndHost*>(pObject);
    return pHost != nullptr ? dynamic_cast<const CBoardWnd*>(pHost->GetWnd()) : nullptr;
}

int CursorIndex(const CBoardWnd& board)
{
    return CBoardWnd::CellOf(board.GetPointerBox(), board.GetPointerCell());
}

void InstallBoardAccessibleFactory()
{
    static const bool bInstalled = []()
    {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)bInstalled;
}

CBoardAccessible::CBoardAccessible(CWndHost* pHost) : QAccessibleWidget(pHost, QAccessible::Table)
{
}

CBoardAccessible::~CBoardAccessible()
{
    for (const QAccessible::Id id : m_cellIds)
    {
        if (id != 0)
        {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

CWndHost* CBoardAccessible::Host() const
{
    return static_cast<CWndHost*>(widget());
}

bool CBoardAccessible::isValid() const
{
    return QAccessibleWidget::isValid() && HostedBoard(object()) != nullptr;
}

QString CBoardAccessible::text(QAccessible::Text t) const
{
    switch (t)
    {
    // No name and no description: a reader says nothing of the board when the keyboard comes
    // to it, only of the cursor cell, whose focus follows at once; nor does it read the board
    // as the context of every cell.
    case QAccessible::Name:
    case QAccessible::Description:
        return QString();
    default:
        return QAccessibleWidget::text(t);
    }
}

int CBoardAccessible::childCount() const
{
    return isValid() ? solve::kCellCount : 0;
}

QAccessibleInterface* CBoardAccessible::child(int nIndex) const
{
    if (nIndex < 0 || nIndex >= solve::kCellCount || !isValid())
    {
        return nullptr;
    }
    QAccessible::Id& id = m_cellIds[nIndex];
    if (id == 0)
    {
        // The registry owns the cell from here on; the destructor hands it back for deletion.
        id = QAccessible::registerAccessibleInterface(new CCellAccessible(Host(), nIndex));
    }
    return QAccessible::accessibleInterface(id);
}

int CBoardAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    const auto* pCell = dynamic_cast<const CCellAccessible*>(pChild);
    return pCell != nullptr && pCell->Host() == Host() ? pCell->Index() : -1;
}

QAccessibleInterface* CBoardAccessible::childAt(int x, int y) const
{
    const CWndHost* pHost = Host();
    const QPoint point = pHost->mapFromGlobal(QPoint(x, y));
    const QSize cell = CellSize(*pHost);
    if (cell.width() <= 0 || cell.height() <= 0 || point.x() < 0 || point.y() < 0)
    {
        return nullptr;
    }
    const int nColumn = point.x() / cell.width();
    const int nRow = point.y() / cell.height();
    return CellAt(nRow, nColumn);
}

QAccessibleInterface* CBoardAccessible::focusChild() const
{
    const CBoardWnd* pBoard = HostedBoard(object());
    if (pBoard == nullptr || !Host()->hasFocus())
    {
        return nullptr;
    }
    return child(CursorIndex(*pBoard));
}

QAccessibleInterface* CBoardAccessible::CellAt(int nRow, int nColumn) const
{
    if (nRow < 0 || nRow >= 9 || nColumn < 0 || nColumn >= 9)
    {
        return nullptr;
    }
    return child(solve::CellAt(nColumn, nRow));
}
