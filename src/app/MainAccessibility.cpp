// What screen readers hear of the main window: cell names and focus, status panes, shortcuts.
#include "app/MainAccessibility.h"

#include "app/BoardAccessible.h"
#include "app/Commands.h"
#include "app/PuzzleToolBar.h"
#include "model/BoardWnd.h"
#include "platform/qt/WndHost.h"
#include "solve/Units.h"

#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QToolButton>

namespace
{
// The clock's pane is heard at most this often, in milliseconds of playing time.
constexpr std::uint32_t kClockSpeechInterval = 60000;
} // namespace

CMainAccessibility::CMainAccessibility(CBoardWnd& board, CWndHost& boardHost, QLabel& modePane,
                                       CPuzzleToolBar& toolBar)
    : m_board(board), m_pBoardHost(&boardHost), m_modePane(modePane)
{
    InstallBoardAccessibleFactory();
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        m_names[static_cast<std::size_t>(n)] =
            m_board.DescribeCell(solve::ColumnOf(n), solve::RowOf(n));
    }
    m_nCursor = CursorIndex(m_board);

    // Every change of the board repaints it; the pointer moves the cursor without a repaint in
    // play, and the keyboard focus arriving is the moment to focus the cursor cell.
    connect(&boardHost, &CWndHost::Invalidated, this, &CMainAccessibility::ScheduleCheck);
    boardHost.installEventFilter(this);

    for (const CCommand* pCommand : GetToolBarCommands())
    {
        if (QToolButton* pButton = toolBar.GetButton(pCommand->nID))
        {
            const QKeySequence shortcut(QString::fromLatin1(pCommand->pszShortcut));
            pButton->setAccessibleDescription(shortcut.toString(QKeySequence::NativeText));
        }
    }
}

void CMainAccessibility::SetEventTap(std::function<void(QAccessibleEvent&)> tap)
{
    m_tap = std::move(tap);
}

bool CMainAccessibility::IsListened() const
{
    return m_tap != nullptr || QAccessible::isActive();
}

void CMainAccessibility::Send(QAccessibleEvent& event, bool bQtSendsIt)
{
    if (m_tap)
    {
        m_tap(event);
    }
    if (!bQtSendsIt && QAccessible::isActive())
    {
        QAccessible::updateAccessibility(&event);
    }
}

bool CMainAccessibility::eventFilter(QObject* /*pWatched*/, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusIn)
    {
        // Qt focuses the table itself once the focus has arrived; the cell's focus comes after.
        m_bAnnounceFocus = true;
        ScheduleCheck();
    }
    else if (pEvent->type() == QEvent::MouseMove)
    {
        ScheduleCheck();
    }
    return false;
}

void CMainAccessibility::ScheduleCheck()
{
    // One comparison after the change, however many repaints it asked for on the way.
    if (!m_bCheckPending)
    {
        m_bCheckPending = true;
        QMetaObject::invokeMethod(this, &CMainAccessibility::CheckBoard, Qt::QueuedConnection);
    }
}

void CMainAccessibility::CheckBoard()
{
    m_bCheckPending = false;
    if (!m_pBoardHost || HostedBoard(m_pBoardHost.data()) == nullptr)
    {
        return;
    }
    const bool bListened = IsListened();
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        std::string strName = m_board.DescribeCell(solve::ColumnOf(n), solve::RowOf(n));
        std::string& strHeard = m_names[static_cast<std::size_t>(n)];
        if (strName == strHeard)
        {
            continue;
        }
        strHeard = std::move(strName);
        if (bListened)
        {
            QAccessibleEvent event(m_pBoardHost.data(), QAccessible::NameChanged);
            event.setChild(n);
            Send(event, false);
        }
    }
    // The names first: the focus then lands on a cell whose name is already the new one.
    const int nCursor = CursorIndex(m_board);
    const bool bFocus = nCursor != m_nCursor || m_bAnnounceFocus;
    m_nCursor = nCursor;
    m_bAnnounceFocus = false;
    if (bFocus && bListened && m_pBoardHost->hasFocus())
    {
        QAccessibleEvent event(m_pBoardHost.data(), QAccessible::Focus);
        event.setChild(nCursor);
        Send(event, false);
    }
}

void CMainAccessibility::PaneChanged(QLabel& pane)
{
    SetSpokenName(pane);
    if (&pane != &m_modePane || !m_pBoardHost)
    {
        return;
    }
    m_nSpokenTime = m_board.GetTime();
    const QString strMode = pane.accessibleName();
    if (m_pBoardHost->accessibleDescription() != strMode)
    {
        m_pBoardHost->setAccessibleDescription(strMode);
        if (m_tap)
        {
            QAccessibleEvent event(m_pBoardHost.data(), QAccessible::DescriptionChanged);
            Send(event, true);
        }
    }
}

void CMainAccessibility::ClockChanged()
{
    const std::uint32_t nNow = m_board.GetTime();
    if (nNow < m_nSpokenTime || nNow - m_nSpokenTime >= kClockSpeechInterval)
    {
        PaneChanged(m_modePane);
    }
}

void CMainAccessibility::SetSpokenName(QLabel& pane)
{
    // A label with an accessible name of its own announces nothing when its text changes, so
    // the clock can rewrite the pane every second in silence; the name says what readers hear.
    if (pane.accessibleName() == pane.text())
    {
        return;
    }
    pane.setAccessibleName(pane.text());
    if (m_tap)
    {
        QAccessibleEvent event(&pane, QAccessible::NameChanged);
        Send(event, true);
    }
}
