// What screen readers hear of the main window: cell names and focus, status panes, shortcuts.
#include "app/MainAccessibility.h"

#include "app/Announcer.h"
#include "app/BoardAccessible.h"
#include "app/Commands.h"
#include "app/PuzzleToolBar.h"
#include "model/BoardWnd.h"
#include "platform/qt/WndHost.h"
#include "solve/Units.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

namespace
{
// The clock's pane is heard at most this often, in milliseconds of playing time.
constexpr std::uint32_t kClockSpeechInterval = 60000;
} // namespace

CMainAccessibility::CMainAccessibility(QWidget& window, CBoardWnd& board, CWndHost& boardHost,
                                       QLabel& modePane, CPuzzleToolBar& toolBar)
    : m_pWindow(&window), m_board(board), m_pBoardHost(&boardHost), m_modePane(modePane),
      m_pAnnouncer(std::make_unique<CAnnouncer>(window))
{
    InstallBoardAccessibleFactory();
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        m_names[n] = m_board.DescribeCell(solve::ColumnOf(n), solve::RowOf(n));
        m_contents[n] = m_board.DescribeContents(solve::ColumnOf(n), solve::RowOf(n));
        m_digits[n] = m_board.CellAt(n).GetDigit();
    }
    m_nCursor = CursorIndex(m_board);
    m_nMode = m_board.GetMode();
    DescribeWindow();

    // Every change of the board repaints it; the pointer moves the cursor without a repaint in
    // play, and the keyboard focus arriving is the moment to focus the cursor cell.
    connect(&boardHost, &CWndHost::Invalidated, this, &CMainAccessibility::ScheduleCheck);
    boardHost.installEventFilter(this);
    // The window's activations, and the keys and clicks after them.
    qApp->installEventFilter(this);

    for (const CCommand* pCommand : GetToolBarCommands())
    {
        if (QToolButton* pButton = toolBar.GetButton(pCommand->nID))
        {
            const QKeySequence shortcut(QString::fromLatin1(pCommand->pszShortcut));
            pButton->setAccessibleDescription(shortcut.toString(QKeySequence::NativeText));
        }
    }
}

CMainAccessibility::~CMainAccessibility()
{
    qApp->removeEventFilter(this);
}

void CMainAccessibility::SetEventTap(std::function<void(QAccessibleEvent&)> tap)
{
    m_tap = std::move(tap);
}

QAccessibleInterface* CMainAccessibility::LastAnnouncement() const
{
    return m_pAnnouncer->Current();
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

bool CMainAccessibility::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::WindowDeactivate:
        if (pWatched == m_pWindow.data())
        {
            // Qt has made the new window the active one already. The description keeps the
            // mode while the other window is up, for a client that asks meanwhile.
            const QWidget* pNow = QApplication::activeWindow();
            m_bBackFromOwnWindow = pNow != nullptr && pNow != m_pWindow.data();
        }
        return false;
    case QEvent::WindowActivate:
        // Before the reader, told of the activation, asks for the window's name and description.
        if (pWatched == m_pWindow.data() && m_bBackFromOwnWindow)
        {
            DescribeWindow();
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // The reader has read the window by now, if it read it.
        if (m_bBackFromOwnWindow && m_pWindow && m_pWindow->isActiveWindow())
        {
            m_bBackFromOwnWindow = false;
            DescribeWindow();
        }
        return false;
    default:
        break;
    }
    if (pWatched != m_pBoardHost.data())
    {
        return false;
    }
    if (pEvent->type() == QEvent::FocusIn)
    {
        // Qt focuses the table itself once the focus has arrived; the cell's focus comes after.
        m_bAnnounceFocus = true;
        if (static_cast<QFocusEvent*>(pEvent)->reason() == Qt::ActiveWindowFocusReason)
        {
            m_bWindowActivated = true;
        }
        ScheduleCheck();
    }
    else if (pEvent->type() == QEvent::MouseMove)
    {
        ScheduleCheck();
    }
    return false;
}

void CMainAccessibility::Announce(const std::string& strText)
{
    if (strText.empty())
    {
        return;
    }
    m_pending.push_back(QString::fromStdString(strText));
    ScheduleCheck();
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

std::vector<QString> CMainAccessibility::DescribeChange(const std::vector<int>& renamed,
                                                        const std::vector<int>& redigited)
{
    std::vector<QString> parts;
    auto name = [this](int n) { return QString::fromStdString(m_names[std::size_t(n)]); };
    const int nMode = m_board.GetMode();
    const bool bModeChanged = nMode != m_nMode;
    m_nMode = nMode;
    if (redigited.size() == 1)
    {
        // A digit placed or taken away, by a key, a click, Undo or Redo: that cell, which the
        // name says, whether or not it is the cursor's.
        parts.push_back(name(redigited.front()));
    }
    else if (redigited.empty() && renamed.size() == 1 && !bModeChanged)
    {
        // A candidate struck or put back.
        parts.push_back(name(renamed.front()));
    }
    const std::string strMode = CBoardWnd::DescribeModeWord(nMode);
    if (bModeChanged)
    {
        DescribeWindow();
        parts.push_back(QString::fromStdString(strMode));
    }
    if (redigited.size() > 1)
    {
        // A new board (New, Open, Paste, Restart play, Setup after completion): its mode, even
        // when unchanged, and where the cursor stands on it.
        if (!bModeChanged && !strMode.empty())
        {
            parts.push_back(QString::fromStdString(strMode));
        }
        parts.push_back(name(CursorIndex(m_board)));
    }
    return parts;
}

void CMainAccessibility::CheckBoard()
{
    m_bCheckPending = false;
    if (!m_pBoardHost || HostedBoard(m_pBoardHost.data()) == nullptr)
    {
        return;
    }
    const bool bListened = IsListened();
    // The cells whose contents changed (a mark coming or going renames a cell, but changes
    // nothing in it), and those whose digit did.
    std::vector<int> renamed;
    std::vector<int> redigited;
    bool bCursorRenamed = false;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const int nDigit = m_board.CellAt(n).GetDigit();
        if (nDigit != m_digits[n])
        {
            m_digits[n] = nDigit;
            redigited.push_back(n);
        }
        std::string strContents = m_board.DescribeContents(solve::ColumnOf(n), solve::RowOf(n));
        if (strContents != m_contents[n])
        {
            m_contents[n] = std::move(strContents);
            renamed.push_back(n);
        }
        std::string strName = m_board.DescribeCell(solve::ColumnOf(n), solve::RowOf(n));
        if (strName == m_names[n])
        {
            continue;
        }
        m_names[n] = std::move(strName);
        if (n == CursorIndex(m_board))
        {
            bCursorRenamed = true;
        }
        if (bListened)
        {
            // Readers keep names; this one is stale now. (Orca speaks no name change of a cell.)
            QAccessibleEvent event(m_pBoardHost.data(), QAccessible::NameChanged);
            event.setChild(n);
            Send(event, false);
        }
    }
    for (QString& strPart : DescribeChange(renamed, redigited))
    {
        m_pending.push_back(std::move(strPart));
    }

    const int nCursor = CursorIndex(m_board);
    const bool bFocusCell = nCursor != m_nCursor || m_bAnnounceFocus;
    m_nCursor = nCursor;
    if (!bListened)
    {
        m_pending.clear();
        return;
    }
    if (bCursorRenamed)
    {
        m_pAnnouncer->StandInChanged();
    }
    // What is said waits while a menu, a dialog or another window has the keyboard; the cursor
    // cell is focused again when the keyboard comes back.
    if (!m_pBoardHost->hasFocus() || !m_pWindow || !m_pWindow->isActiveWindow())
    {
        return;
    }
    m_bAnnounceFocus = false;
    // A window that has just become active is read by its title and its description, the mode;
    // what follows need not say the mode again.
    const QString strModeRead = m_bWindowActivated ? m_pWindow->accessibleDescription() : QString();
    m_bWindowActivated = false;
    if (!m_pending.empty())
    {
        // One utterance: a second focus would cut the first short. The cursor cell comes first
        // when the cursor moved or the focus came back.
        QStringList parts;
        if (bFocusCell)
        {
            parts << QString::fromStdString(m_names[std::size_t(nCursor)]);
        }
        for (const QString& strPart : m_pending)
        {
            if (!parts.contains(strPart) && strPart != strModeRead)
            {
                parts << strPart;
            }
        }
        m_pending.clear();
        // Once spoken, the text stands in for the cursor cell, whose name a reader's Where Am I
        // then reads.
        m_pAnnouncer->Speak(
            parts.join(QStringLiteral(". ")), m_tap,
            [this]()
            { return QString::fromStdString(m_names[std::size_t(CursorIndex(m_board))]); });
    }
    else if (bFocusCell)
    {
        m_pAnnouncer->Forget();
        QAccessibleEvent event(m_pBoardHost.data(), QAccessible::Focus);
        event.setChild(nCursor);
        Send(event, false);
    }
}

void CMainAccessibility::DescribeWindow()
{
    // A reader reads a window that becomes active by its title and its description. Back from
    // one of the window's own dialogs that is the mode again, which the player knows: the
    // description stays empty then, until the window is typed into, and the cursor cell follows
    // the title at once. While the dialog is up it is the mode.
    if (m_pWindow)
    {
        const bool bBack = m_bBackFromOwnWindow && m_pWindow->isActiveWindow();
        m_pWindow->setAccessibleDescription(
            bBack ? QString() : QString::fromStdString(CBoardWnd::DescribeModeWord(m_nMode)));
    }
}

void CMainAccessibility::PaneChanged(QLabel& pane)
{
    SetSpokenName(pane);
    if (&pane == &m_modePane)
    {
        m_nSpokenTime = m_board.GetTime();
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
