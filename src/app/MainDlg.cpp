// The main window: set-up, menus, layout, key routing and command dispatch. The commands'
// handlers are in the files named for them: ModeCommands, BoardCommands, ViewCommands,
// HelpCommands and PuzzleTextCommands; the recovery copy's are in RecoveryCommands.
#include "app/MainDlg.h"

#include "app/AssistantSettings.h"
#include "app/Commands.h"
#include "app/EngineThread.h"
#include "app/Ids.h"
#include "app/PuzzleMaker.h"
#include "app/RecoveryKeeper.h"
#include "app/Settings.h"
#include "app/Shortcuts.h"
#include "app/StatisticsDlg.h"
#include "app/StepsDlg.h"
#include "app/ViewSettings.h"
#include "platform/qt/AppIcon.h"
#include "platform/qt/StartupLog.h"
#include "platform/qt/WaitCursor.h"
#include "storage/RecordsWriter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProgressDialog>
#include <QScreen>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kModePaneWidth = 100;
constexpr int kMinTrackWidth = 400;
constexpr int kMinTrackHeight = 450;

double ScreenScale(const QWidget& widget)
{
    const QScreen* pScreen = widget.screen();
    return pScreen != nullptr ? pScreen->logicalDotsPerInchY() / 96.0 : 1.0;
}
} // namespace

CMainDlg::CMainDlg(IPrompt* pPrompt, bool bRunClock, QWidget* pParent)
    : QDialog(pParent),
      m_pOwnPrompt(pPrompt == nullptr ? std::make_unique<CQtPrompt>(this) : nullptr),
      m_pPrompt(pPrompt == nullptr ? m_pOwnPrompt.get() : pPrompt), m_wndMain(*this),
      m_client(m_wndMain, CWndHost::ERole::Client, this), m_menu(this), m_toolBar(&m_client),
      m_assistBar(&m_client), m_statusBar(&m_client), m_hintPanel(&m_client), m_whyButton(&m_client)
{
    OnInitDialog(bRunClock);
}

CMainDlg::~CMainDlg()
{
    // No thread of the window's outlives it, and the busy pointer goes with it. Games whose
    // grade has not come yet are graded and recorded, then the records' thread writes the games
    // still queued.
    FinishGrades();
    m_pRecords.reset();
    CancelEngineWork();
    qApp->removeEventFilter(this);
    m_clock.stop();
}

QSize CMainDlg::TemplateClientSize(double dLogicalDpi)
{
    // 320 x 294 dialog units of a font whose base units are 6 x 13 pixels at 96 dpi.
    const double dScale = dLogicalDpi / 96.0;
    return QSize(static_cast<int>(320 * 6 * dScale / 4 + 0.5),
                 static_cast<int>(294 * 13 * dScale / 8 + 0.5));
}

void CMainDlg::OnInitDialog(bool bRunClock)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->setMenuBar(&m_menu);
    pLayout->addWidget(&m_client, 1);

    BuildMenus();

    FillPuzzleToolBar(m_toolBar);
    m_toolBar.FitButtonSize();
    m_toolBar.setGeometry(0, 0, 1, m_toolBar.height());
    connect(&m_toolBar, &CPuzzleToolBar::CommandTriggered, this, &CMainDlg::OnCommand);
    BuildAssistantBar();

    m_statusBar.setSizeGripEnabled(false);
    m_modePane.setFixedWidth(kModePaneWidth);
    for (QLabel* pPane : {&m_modePane, &m_hintPane})
    {
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pPane->setTextFormat(Qt::PlainText);
    }
    m_statusBar.addWidget(&m_modePane);
    m_statusBar.addWidget(&m_hintPane, 1);
    m_statusBar.setFixedHeight(m_statusBar.sizeHint().height());
    m_statusBar.setGeometry(0, 0, 1, m_statusBar.height());

    m_hintPanel.setTextFormat(Qt::PlainText);
    m_hintPanel.setWordWrap(true);
    m_hintPanel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hintPanel.setTextInteractionFlags(Qt::NoTextInteraction);
    m_hintPanel.setFocusPolicy(Qt::NoFocus);
    // The board keeps the keyboard: Board › Why? and its key are the keyboard's way.
    m_whyButton.setFocusPolicy(Qt::NoFocus);
    m_whyButton.hide();

    m_board.Create(IDC_BOARD, &m_wndMain);
    m_board.SetHighContrast(LoadHighContrast());
    m_board.SetMarkDeadEnds(LoadMarkDeadEnds());
    m_eNewPuzzleLevel = LoadNewPuzzleLevel();
    InitPuzzleMaker();
    // Before the first frame, which must already be in the shade the desktop asks for.
    m_eAppearance = LoadAppearance();
    ApplyAppearance();
    m_pAccessibility = std::make_unique<CMainAccessibility>(*this, m_board, *GetBoardHost(),
                                                            m_modePane, m_toolBar);

    const QIcon icon = CellwickIcon();
    setWindowIcon(icon);

    QSize client = TemplateClientSize(ScreenScale(*this) * 96.0);
    // Wide enough for the whole toolbar: its buttons are as wide as the widest caption, and a
    // translation's or a large font's may need more room than the template gives.
    client.setWidth(std::max(client.width(), m_toolBar.sizeHint().width()));
    resize(client.width(), client.height() + m_menu.sizeHint().height());
    m_client.resize(client);
    OnSize(0, 0, 0);

    SetPlayMode(MODE_SETUP);
    if (bRunClock)
    {
        m_clock.start(100, this);
    }
    UpdateTitle();
    UpdateCommandStates();

    qApp->installEventFilter(this);
    UpdateMinimumSize();
}

void CMainDlg::PrepareFirstFrame()
{
    // The native window with its title, icon and hints, made now but mapped only when shown.
    create();
    const qreal ratio = devicePixelRatioF();
    QImage frame(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    // Each widget paints through a painter on itself, redirected to the image: the board's
    // context has the resolution and ratio of the screen, which its caches are keyed by.
    render(&frame);
}

void CMainDlg::RestoreWindowPlace()
{
    const QByteArray geometry = LoadWindowGeometry();
    // Qt moves a place that no screen shows now onto the screen it was on (or the first), and
    // refuses a geometry it cannot read or one kept on a screen of a very different size; the
    // window then keeps the size it has from the template.
    if (!geometry.isEmpty() && restoreGeometry(geometry))
    {
        UpdateMinimumSize();
    }
}

void CMainDlg::KeepWindowPlace()
{
    // Kept as the window goes: a failure is said where no box holds up the end.
    if (!SaveWindowGeometry(saveGeometry()))
    {
        //: On standard error as the program ends; %1 is the settings file.
        const QString strText = tr("cellwick: the window's size and place could not be kept in %1");
        std::fprintf(stderr, "%s\n", strText.arg(CSettings::FileName()).toStdString().c_str());
    }
}

void CMainDlg::BuildMenus()
{
    for (const CCommandMenu& menu : GetCommandMenus())
    {
        auto pMenu =
            std::make_unique<QMenu>(QCoreApplication::translate("Menu", menu.pszTitle), this);
        QMenu* pPopup = pMenu.get();
        connect(pPopup, &QMenu::aboutToShow, this, [this, pPopup]() { OnInitMenuPopup(pPopup); });
        m_menus[menu.eMenu] = std::move(pMenu);
    }
    for (const CCommandMenu& menu : GetCommandMenus())
    {
        FillMenu(menu.eMenu);
        if (menu.eParent == ECommandMenu::None)
        {
            m_menu.addMenu(&GetMenu(menu.eMenu));
        }
    }
    BuildRadioGroups();
}

void CMainDlg::FillMenu(ECommandMenu eMenu)
{
    QMenu& menu = GetMenu(eMenu);
    std::vector<ECommandMenu> placed;
    for (const CCommand& command : GetCommands())
    {
        if (command.eMenu == eMenu)
        {
            AddMenuItem(menu, command);
            continue;
        }
        // A submenu goes where the first of its commands (or of its submenus') stands.
        const ECommandMenu eSubmenu = SubmenuLeadingTo(eMenu, command.eMenu);
        if (eSubmenu != ECommandMenu::None &&
            std::find(placed.begin(), placed.end(), eSubmenu) == placed.end())
        {
            placed.push_back(eSubmenu);
            if (FindCommandMenu(eSubmenu)->bSeparatorBefore)
            {
                menu.addSeparator();
            }
            menu.addMenu(&GetMenu(eSubmenu));
        }
    }
}

void CMainDlg::AddMenuItem(QMenu& menu, const CCommand& command)
{
    if (command.bSeparatorBefore)
    {
        menu.addSeparator();
    }
    // One action per command: a shortcut fires the menu item itself, greyed with it.
    QAction* pAction =
        menu.addAction(QCoreApplication::translate(command.pszMenuTextGroup, command.pszMenuText));
    pAction->setData(command.nID);
    pAction->setShortcuts(CommandShortcuts(command));
    pAction->setCheckable(command.pIsChecked != nullptr);
    if (command.pszToolTip != nullptr)
    {
        pAction->setToolTip(QCoreApplication::translate("ToolTip", command.pszToolTip));
        menu.setToolTipsVisible(true);
    }
    const UINT nID = command.nID;
    connect(pAction, &QAction::triggered, this,
            [this, nID]()
            {
                // A click or Return closes the menus before the item fires; an item pressed
                // through its accessibility action, as voice control and switch access press
                // it, leaves them open, holding the keyboard.
                CloseMenus();
                // The item's state may lag behind the board by a posted notification.
                if (IsCommandEnabled(nID))
                {
                    OnCommand(nID);
                }
                // Choosing a checkable item toggles it; what the command did decides.
                UpdateCommandStates();
                // However the command was chosen, the player goes on on the board.
                FocusBoard();
            });
    m_menuActions[nID] = pAction;
}

void CMainDlg::BuildRadioGroups()
{
    for (const auto& [eMenu, pMenu] : m_menus)
    {
        QActionGroup* pGroup = nullptr;
        for (const CCommand& command : GetCommands())
        {
            if (command.eMenu != eMenu || !command.bRadio)
            {
                continue;
            }
            if (pGroup == nullptr)
            {
                pGroup = new QActionGroup(pMenu.get()); // owned by the menu
                // Optional: a complete board is in none of the three modes. The rows' check
                // rules, not the group, decide which item is checked.
                pGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            pGroup->addAction(GetMenuAction(command.nID));
        }
    }
}

void CMainDlg::FocusBoard()
{
    if (CWndHost* pBoard = GetBoardHost())
    {
        pBoard->setFocus(Qt::OtherFocusReason);
    }
}

void CMainDlg::CloseMenus()
{
    // Submenus first: the table lists them after the menus they hang in.
    const std::vector<CCommandMenu>& menus = GetCommandMenus();
    for (auto it = menus.rbegin(); it != menus.rend(); ++it)
    {
        QMenu& menu = GetMenu(it->eMenu);
        if (menu.isVisible())
        {
            menu.hide();
        }
    }
}

bool CMainDlg::IsMenuBarWorked() const
{
    return QApplication::focusWidget() == &m_menu && m_menu.activeAction() != nullptr;
}

void CMainDlg::TakeKeyboardFromIdleMenuBar()
{
    // Escape out of the menu bar gives the keyboard back to where it came from, which Qt takes
    // to be the menu bar itself when a menu was opened by its Alt key while the bar was still
    // active: the bar then keeps the keyboard with no title picked out, and ignores every key.
    if (QApplication::focusWidget() == &m_menu && !IsMenuBarWorked() &&
        QApplication::activePopupWidget() == nullptr)
    {
        FocusBoard();
    }
}

QAction* CMainDlg::GetMenuAction(UINT nID) const
{
    const auto it = m_menuActions.find(nID);
    return it == m_menuActions.end() ? nullptr : it->second;
}

void CMainDlg::OnSize(UINT /*nType*/, int cx, int cy)
{
    CWndHost* pHost = GetBoardHost();
    if (pHost == nullptr)
    {
        return;
    }
    // The assistant's bar counts with the toolbar: the board starts 10 pixels below both.
    const int nTopBarHeight = m_toolBar.height();
    const int nAssistHeight = m_assistBar.sizeHint().height();
    const int nToolBarHeight = nTopBarHeight + nAssistHeight;
    const int nStatusHeight = m_statusBar.height();
    CRect r{0, 0, cx, cy};
    if (cx == 0 || cy == 0)
    {
        r = CRect{0, 0, m_client.width(), m_client.height()};
    }
    const int nClientWidth = r.Width();
    const int nClientHeight = r.Height();
    r.right -= 20;
    // The hint panel under the board, 5 pixels from it and from the status bar: the board
    // gives it the lines its text needs, and it takes what the board's multiple of 27 leaves.
    // Why? stands at the panel's right while it is offered, and the panel wraps short of it.
    const int nWhyWidth = m_whyButton.isHidden() ? 0 : m_whyButton.sizeHint().width() + 5;
    const int nPanelWidth = std::max(0, nClientWidth - 20 - nWhyWidth);
    const int nPanelHeight = HintPanelHeight(nPanelWidth);
    m_nHintPanelHeight = nPanelHeight;
    r.bottom -= nStatusHeight + nToolBarHeight + 15 + nPanelHeight + 5;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int nBoardWidth = 27 * (w / 27);
    const int nBoardHeight = 27 * (h / 27);
    // A minimised window leaves no room: the board then has no area rather than a negative one.
    pHost->setGeometry(10, nToolBarHeight + 10, std::max(0, nBoardWidth),
                       std::max(0, nBoardHeight));
    pHost->update();
    const int nPanelTop = nToolBarHeight + 10 + std::max(0, nBoardHeight) + 5;
    m_hintPanel.setGeometry(10, nPanelTop, nPanelWidth,
                            std::max(0, nClientHeight - nStatusHeight - 5 - nPanelTop));
    m_whyButton.setGeometry(10 + nPanelWidth + 5, nPanelTop, m_whyButton.sizeHint().width(),
                            m_whyButton.sizeHint().height());
    m_toolBar.setGeometry(0, 0, nClientWidth, nTopBarHeight);
    m_assistBar.setGeometry(0, nTopBarHeight, nClientWidth, nAssistHeight);
    m_statusBar.setGeometry(0, nClientHeight - nStatusHeight, nClientWidth, nStatusHeight);
}

int CMainDlg::HintPanelHeight(int nWidth) const
{
    const QMargins margins = m_hintPanel.contentsMargins();
    const int nLines = 2 * m_hintPanel.fontMetrics().lineSpacing();
    const int nText = m_hintPanel.text().isEmpty() ? 0 : m_hintPanel.heightForWidth(nWidth);
    return std::max(nLines + margins.top() + margins.bottom(), nText);
}

void CMainDlg::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    pMMI->ptMinTrackSize = POINT{kMinTrackWidth, kMinTrackHeight};
}

void CMainDlg::UpdateMinimumSize()
{
    // The track size counts the frame and title bar, which the platform draws around the part
    // of the window that Qt sizes.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    if (frame != m_frameExtra || minimumWidth() == 0)
    {
        m_frameExtra = frame;
        MINMAXINFO info{};
        OnGetMinMaxInfo(&info);
        setMinimumSize(std::max(0, info.ptMinTrackSize.x - frame.width()),
                       std::max(0, info.ptMinTrackSize.y - frame.height()));
    }
}

void CMainDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    UpdateMinimumSize();
    FocusBoard();
    if (!m_heldNotices.empty())
    {
        QTimer::singleShot(0, this,
                           [this]()
                           {
                               std::vector<CRecordsNotice> notices;
                               notices.swap(m_heldNotices);
                               for (const CRecordsNotice& notice : notices)
                               {
                                   OnRecordsNotice(notice);
                               }
                           });
    }
}

void CMainDlg::moveEvent(QMoveEvent* pEvent)
{
    QDialog::moveEvent(pEvent);
    UpdateMinimumSize();
}

void CMainDlg::paintEvent(QPaintEvent* pEvent)
{
    QDialog::paintEvent(pEvent);
    // The paint of PrepareFirstFrame goes to an image, not to the screen.
    if (!m_bPainted && isVisible())
    {
        m_bPainted = true;
        // Queued, so that the board and the bars have painted and the frame is on the screen.
        QMetaObject::invokeMethod(
            this, []() { LogStartupEvent("main window painted"); }, Qt::QueuedConnection);
    }
}

void CMainDlg::changeEvent(QEvent* pEvent)
{
    QDialog::changeEvent(pEvent);
    switch (pEvent->type())
    {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
        // The desktop's style changed while Cellwick runs, or a style sheet gave the window
        // a palette of its own: a board that follows the desktop changes with it at once.
        ApplyAppearance();
        break;
    default:
        break;
    }
}

bool CMainDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (IsEngineBusy() && FilterWhileBusy(pWatched, pEvent))
    {
        return true;
    }
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
        if (pWatched == &m_menu)
        {
            // Looked at once the bar has handled the key (Escape may have let it go).
            QMetaObject::invokeMethod(this, &CMainDlg::TakeKeyboardFromIdleMenuBar,
                                      Qt::QueuedConnection);
        }
        return PreTranslateMessage(pWatched, static_cast<QKeyEvent*>(pEvent));
    case QEvent::ShortcutOverride:
        // Sent before the shortcuts are matched: bring the items up to the board's state, which
        // a key handled since the last posted notification may have changed.
        if (auto* pWidget = qobject_cast<QWidget*>(pWatched);
            pWidget != nullptr && pWidget->window() == this)
        {
            UpdateCommandStates();
        }
        return false;
    case QEvent::ToolTip:
        if (pWatched == &m_hintPane)
        {
            ShowWholeHintText(*static_cast<QHelpEvent*>(pEvent));
            return true;
        }
        return false;
    case QEvent::FocusIn:
        // The board keeps the keyboard. The menu bar takes it only while it is worked with
        // keys, and gives it back when it is left (TakeKeyboardFromIdleMenuBar).
        if (auto* pWidget = qobject_cast<QWidget*>(pWatched);
            pWidget != nullptr && pWidget->window() == this && pWidget != GetBoardHost() &&
            qobject_cast<QMenuBar*>(pWidget) == nullptr)
        {
            FocusBoard();
        }
        return false;
    default:
        return false;
    }
}

bool CMainDlg::PreTranslateMessage(QObject* pWatched, QKeyEvent* pKey)
{
    // The board's keys go to it only while this window is the one being typed into; a digit
    // typed into a file dialog, an open menu or the menu bar worked with keys belongs there.
    // (The menu bar has the focus while it is worked with keys; the keys that it ignores then
    // come on to this window.)
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    if (pWidget == nullptr || pWidget->window() != this || !isActiveWindow() ||
        QApplication::activePopupWidget() != nullptr || IsMenuBarWorked() || !IsBoardKey(*pKey))
    {
        return false;
    }
    // A menu bar that holds the keyboard with no title picked out is worked by no one: the
    // board takes the keyboard back, this key first.
    TakeKeyboardFromIdleMenuBar();
    // The board's own window hands the keys it gets to the board; passing them on here as well
    // would enter them twice. Tab is the exception: Qt spends it on moving the focus before
    // the window sees it.
    const bool bTab = pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab;
    if (pWidget == GetBoardHost() && !bTab)
    {
        return false;
    }
    SendKeyPress(m_board, *pKey);
    return true;
}

void CMainDlg::OnMouseMove(UINT /*nFlags*/, POINT /*point*/)
{
    m_board.SetHover(-1, -1);
}

void CMainDlg::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnOK();
        break;
    case Qt::Key_Escape:
        OnCancel();
        break;
    default:
        QDialog::keyPressEvent(pEvent);
        break;
    }
}

void CMainDlg::OnOK()
{
}

void CMainDlg::OnCancel()
{
}

void CMainDlg::accept()
{
    OnOK();
}

void CMainDlg::reject()
{
    OnCancel();
}

void CMainDlg::closeEvent(QCloseEvent* pEvent)
{
    // The window goes only through EndDialog, once the board may be discarded.
    pEvent->ignore();
    OnClose();
}

void CMainDlg::EndDialog(int nResult)
{
    KeepWindowPlace();
    done(nResult);
}

void CMainDlg::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_clock.timerId())
    {
        OnTimer(IDT_CLOCK);
        return;
    }
    QDialog::timerEvent(pEvent);
}

LRESULT CMainDlg::WindowProc(UINT nMsg, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (nMsg == WM_BOARDCHANGED)
    {
        OnBoardChanged();
        return 1;
    }
    if (nMsg == WM_BOARDSOLVED)
    {
        OnBoardSolved();
        return 1;
    }
    if (nMsg == WM_BOARDSAYS)
    {
        m_pAccessibility->Announce(m_board.TakeSaid());
        return 1;
    }
    if (nMsg == WM_BOARDWHYSTRUCK)
    {
        // The key W asks what Board › Why struck? asks, where it may.
        if (IsCommandEnabled(ID_BOARD_WHYSTRUCK))
        {
            OnBoardWhyStruck();
        }
        return 1;
    }
    return 0;
}

void CMainDlg::OnCommand(UINT nID)
{
    if (const CCommand* pCommand = FindCommand(nID))
    {
        (this->*pCommand->pHandler)();
    }
}

bool CMainDlg::IsCommandEnabled(UINT nID) const
{
    const CCommand* pCommand = FindCommand(nID);
    return pCommand != nullptr &&
           (pCommand->pIsEnabled == nullptr || (this->*pCommand->pIsEnabled)());
}
