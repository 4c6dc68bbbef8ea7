// The main window's play modes and clock: Setup, Play and Pause, the status line, the
// commands' enabling rules and the completion's report.
#include "app/MainDlg.h"

#include "app/Commands.h"
#include "app/RecoveryKeeper.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>

namespace
{
struct CModeTexts
{
    const char* pszMode;
    const char* pszHint;
};

// Status texts of modes 0 to 3, in English; the panes show them translated. The play mode's
// pane shows the clock instead of its text.
const CModeTexts kModeTexts[] = {
    {QT_TRANSLATE_NOOP("CMainDlg", "Setup"),
     QT_TRANSLATE_NOOP("CMainDlg", "Left-click to select, Right-click to remove")},
    {nullptr, QT_TRANSLATE_NOOP("CMainDlg", "Left-click to select, Right-click to toggle")},
    {QT_TRANSLATE_NOOP("CMainDlg", "Paused"),
     QT_TRANSLATE_NOOP("CMainDlg", "Press Play to Continue")},
    {QT_TRANSLATE_NOOP("CMainDlg", "Complete"),
     QT_TRANSLATE_NOOP("CMainDlg", "Press setup to setup a new board")},
};

QString PlayingText(std::uint32_t nTime)
{
    const std::uint32_t s = nTime / 1000;
    //: The mode pane while the clock runs: %1 minutes, %2 seconds (two digits).
    return QCoreApplication::translate("CMainDlg", "Playing - %1:%2")
        .arg(QString::number(s / 60), QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0')));
}

// Sets a flag for its lifetime.
class CFlagScope
{
public:
    explicit CFlagScope(bool& bFlag) : m_bFlag(bFlag) { m_bFlag = true; }
    ~CFlagScope() { m_bFlag = false; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& m_bFlag;
};
} // namespace

std::string CMainDlg::GetPaneText(int nPane) const
{
    const QLabel& pane = nPane == 0 ? m_modePane : m_hintPane;
    return pane.text().toStdString();
}

void CMainDlg::SetPaneText(int nPane, const QString& strText)
{
    QLabel& pane = nPane == 0 ? m_modePane : m_hintPane;
    pane.setText(strText);
    m_pAccessibility->PaneChanged(pane);
}

void CMainDlg::SetPlayingText(std::uint32_t nTime)
{
    SetPaneText(0, PlayingText(nTime));
}

void CMainDlg::SetPlayMode(int nMode)
{
    m_board.SetMode(nMode);
    m_toolBar.PressButton(ID_MODE_SETUP, nMode == MODE_SETUP);
    m_toolBar.PressButton(ID_MODE_PLAY, nMode == MODE_PLAY);
    m_toolBar.PressButton(ID_MODE_PAUSE, nMode == MODE_PAUSED);
    if (nMode >= MODE_SETUP && nMode <= MODE_COMPLETE)
    {
        const CModeTexts& texts = kModeTexts[nMode];
        if (nMode == MODE_PLAY)
        {
            SetPlayingText(m_board.GetTime());
        }
        else
        {
            SetPaneText(0, tr(texts.pszMode));
        }
        SetPaneText(1, tr(texts.pszHint));
        OfferWhy(0);
        SetHintPanelText(QString());
        m_bHintInPane = false;
    }
    UpdateCommandStates();
    UpdateTitle();
}

bool CMainDlg::CanRestartPlay() const
{
    return m_board.GetMode() == MODE_PLAY;
}

bool CMainDlg::CanUndo() const
{
    return m_board.GetUndoCount() != 0;
}

bool CMainDlg::CanRedo() const
{
    return m_board.GetRedoCount() != 0;
}

bool CMainDlg::CanEnterSetup() const
{
    const int nMode = m_board.GetMode();
    return nMode == MODE_SETUP || nMode == MODE_COMPLETE;
}

bool CMainDlg::CanPlay() const
{
    const int nMode = m_board.GetMode();
    return nMode != MODE_PLAY && nMode != MODE_COMPLETE;
}

bool CMainDlg::CanPause() const
{
    return m_board.GetMode() == MODE_PLAY;
}

bool CMainDlg::IsInSetup() const
{
    return m_board.GetMode() == MODE_SETUP;
}

bool CMainDlg::IsPlaying() const
{
    return m_board.GetMode() == MODE_PLAY;
}

bool CMainDlg::IsPaused() const
{
    return m_board.GetMode() == MODE_PAUSED;
}

void CMainDlg::UpdateCommandStates()
{
    // The menu items too, so that a shortcut never runs a command whose item would be greyed.
    for (const CCommand& command : GetCommands())
    {
        const bool bEnabled = IsCommandEnabled(command.nID);
        if (command.nToolBarPlace != 0)
        {
            m_toolBar.EnableButton(command.nID, bEnabled);
        }
        if (QAction* pAction = GetMenuAction(command.nID))
        {
            pAction->setEnabled(bEnabled);
            if (command.pIsChecked != nullptr)
            {
                pAction->setChecked((this->*command.pIsChecked)());
            }
        }
    }
}

void CMainDlg::OnInitMenuPopup(QMenu* pPopup)
{
    const auto it =
        std::find_if(m_menus.begin(), m_menus.end(),
                     [pPopup](const auto& menu) { return menu.second.get() == pPopup; });
    const ECommandMenu eMenu = it == m_menus.end() ? ECommandMenu::None : it->first;
    if (eMenu == ECommandMenu::BoardSavepoints)
    {
        FillSavepointMenu(*pPopup);
    }
    for (const CCommand& command : GetCommands())
    {
        if (command.eMenu == eMenu && eMenu != ECommandMenu::None)
        {
            GetMenuAction(command.nID)->setEnabled(IsCommandEnabled(command.nID));
        }
    }
}

void CMainDlg::RestoreHintPane()
{
    // A hint stays in the pane while its marks stay on the board, that is until the next change.
    if (!m_bHintInPane || m_board.GetMarks().m_nHintRung != 0)
    {
        return;
    }
    m_bHintInPane = false;
    OfferWhy(0);
    SetHintPanelText(QString());
    const int nMode = m_board.GetMode();
    if (nMode >= MODE_SETUP && nMode <= MODE_COMPLETE)
    {
        SetPaneText(1, tr(kModeTexts[nMode].pszHint));
    }
}

void CMainDlg::OnTimer(UINT /*nIDEvent*/)
{
    if (m_board.GetMode() == MODE_PLAY)
    {
        const std::uint32_t nOld = m_board.GetTime();
        m_board.SetTime(nOld + 100);
        const std::uint32_t nNew = m_board.GetTime();
        if (nOld / 1000 != nNew / 1000)
        {
            // The pane shows every second; screen readers hear the clock only now and then.
            m_modePane.setText(PlayingText(nNew));
            m_pAccessibility->ClockChanged();
        }
    }
    // After the clock, so that a copy written now has the clock as the window shows it.
    if (m_pRecovery)
    {
        m_pRecovery->OnTick();
    }
}

void CMainDlg::OnModeSetup()
{
    if (m_board.IsComplete())
    {
        m_board.Reset();
    }
    m_board.ClearUndo();
    m_game.Forget();
    SetPlayMode(MODE_SETUP);
}

void CMainDlg::OnModePlay()
{
    if (m_board.GetMode() == MODE_SETUP)
    {
        // A typo in the givens found now, not after an evening's play: for givens without a
        // solution, the question says where it most likely is, once the engine has looked.
        const solve::ECount eCount = CountGivens(m_board).m_eCount;
        if (eCount == solve::ECount::None)
        {
            StartTypoSearch();
            return;
        }
        if (AskAboutGivens(eCount, std::string()))
        {
            PlayFromSetup();
        }
        return;
    }
    m_board.ClearUndo();
    SetPlayMode(MODE_PLAY);
}

void CMainDlg::PlayFromSetup()
{
    m_board.ResetTime();
    m_board.ClearUndo();
    // A full board has nothing left to place: played, it would never complete and its clock
    // would run for ever. It is complete at once, and no game begins: nobody plays it.
    SetPlayMode(m_board.IsComplete() ? MODE_COMPLETE : MODE_PLAY);
    // The givens are the puzzle from now on: a game begins.
    BeginGameIfInPlay();
}

void CMainDlg::OnModePause()
{
    SetPlayMode(MODE_PAUSED);
}

void CMainDlg::OnBoardChanged()
{
    // Why? explains the board Check answered: a change ends it, even where a hint's text stays.
    OfferWhy(0);
    RestoreHintPane();
    UpdateCommandStates();
    UpdateTitle();
    UpdateSteps();
}

void CMainDlg::OnBoardSolved()
{
    // A completion undone before its notice arrived is gone; and while the "Done" box is open
    // its nested loop may deliver the notice of a repeated completion, which is not shown on
    // top of the first.
    if (m_board.GetMode() != MODE_COMPLETE || m_bReportingSolved)
    {
        return;
    }
    const CFlagScope reporting(m_bReportingSolved);
    SetPlayMode(MODE_COMPLETE);
    std::string strBestSaid;
    const std::string strBest = CountSolvedGame(&strBestSaid);
    const int s = static_cast<int>(m_board.GetTime() / 1000);
    // The counts in their own texts, so that a language gives each its plural forms; the
    // English reads "1 minutes" as it always has.
    //: %1 is "N minutes", %2 is "N seconds".
    QString strText =
        tr("You solved it in %1 and %2!")
            .arg(tr("%n minutes", nullptr, s / 60), tr("%n seconds", nullptr, s % 60));
    // A best time is shown as the clock shows it and said in words: a screen reader would
    // speak its colons.
    QString strSaid;
    if (!strBest.empty())
    {
        strSaid = strText + QStringLiteral("\n\n") + QString::fromStdString(strBestSaid);
        strText += QStringLiteral("\n\n") + QString::fromStdString(strBest);
    }
    Prompt().MessageBoxSaid(strText.toStdString(), strSaid.toStdString(), tr("Done").toStdString(),
                            MB_OK | MB_ICONEXCLAMATION);
}
