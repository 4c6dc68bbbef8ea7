// The main window's assistant commands: Play's question about the givens, Check, Hint in its
// rungs (worked out on the engine's thread), the digit highlight and the dead ends.
#include "app/MainDlg.h"

#include "app/AssistantSettings.h"
#include "app/EngineThread.h"
#include "model/Assistant.h"

#include "app/Shortcuts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

namespace
{
// A hint the engine finds within this time is shown as if the window had never waited; a slower
// one is waited for under the busy pointer, the window answering meanwhile.
constexpr std::chrono::milliseconds kHintAtOnce(100);
} // namespace

namespace
{
// The desktop theme's picture, or the style's own where the theme has none.
QIcon ThemeIcon(const char* pszName, QStyle::StandardPixmap eFallback)
{
    return QIcon::fromTheme(QString::fromLatin1(pszName),
                            QApplication::style()->standardIcon(eFallback));
}

// "Hint (Ctrl+H): Points at the next step: ..." from the command's row.
QString AssistantToolTip(const CCommand& command)
{
    QString strCaption = QCoreApplication::translate("Menu", command.pszMenuText);
    strCaption.remove(QLatin1Char('&'));
    const QList<QKeySequence> sequences = CommandShortcuts(command);
    if (!sequences.isEmpty())
    {
        strCaption = QStringLiteral("%1 (%2)").arg(
            strCaption, sequences.first().toString(QKeySequence::NativeText));
    }
    return command.pszToolTip == nullptr
               ? strCaption
               : QStringLiteral("%1: %2").arg(
                     strCaption, QCoreApplication::translate("ToolTip", command.pszToolTip));
}
} // namespace

void CMainDlg::BuildAssistantBar()
{
    m_assistBar.setMovable(false);
    m_assistBar.setFloatable(false);
    m_assistBar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_assistBar.setIconSize(QSize(16, 16));
    m_assistBar.setAccessibleName(tr("Assistant"));
    // The board keeps the keyboard: the buttons are for the pointer, the menus' keys for keys.
    m_assistBar.setFocusPolicy(Qt::NoFocus);

    auto* pNew = new QToolButton(&m_assistBar); // owned by the bar
    pNew->setText(QCoreApplication::translate("Menu", "New puzzle"));
    pNew->setIcon(ThemeIcon("document-new", QStyle::SP_FileIcon));
    pNew->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pNew->setPopupMode(QToolButton::InstantPopup);
    pNew->setMenu(&GetMenu(ECommandMenu::BoardNewPuzzle));
    pNew->setToolTip(tr("New puzzle: choose its level"));
    pNew->setFocusPolicy(Qt::NoFocus);
    m_assistBar.addWidget(pNew);

    const struct
    {
        UINT nID;
        const char* pszIcon;
        QStyle::StandardPixmap eFallback;
    } kButtons[] = {{ID_BOARD_HINT, "dialog-information", QStyle::SP_MessageBoxInformation},
                    {ID_BOARD_CHECK, "dialog-ok-apply", QStyle::SP_DialogApplyButton}};
    for (const auto& button : kButtons)
    {
        const CCommand* pCommand = FindCommand(button.nID);
        QAction* pMenuAction = GetMenuAction(button.nID);
        if (pCommand == nullptr || pMenuAction == nullptr)
        {
            continue;
        }
        // A button of its own that gives the menu's action: the menu item shows no picture.
        auto* pButton = new QToolButton(&m_assistBar); // owned by the bar
        QString strText = QCoreApplication::translate("Menu", pCommand->pszMenuText);
        pButton->setText(strText.remove(QLatin1Char('&')));
        pButton->setIcon(ThemeIcon(button.pszIcon, button.eFallback));
        pButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        pButton->setToolTip(AssistantToolTip(*pCommand));
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setEnabled(pMenuAction->isEnabled());
        connect(pButton, &QToolButton::clicked, pMenuAction, &QAction::trigger);
        connect(pMenuAction, &QAction::changed, pButton,
                [pButton, pMenuAction]() { pButton->setEnabled(pMenuAction->isEnabled()); });
        m_assistBar.addWidget(pButton);
    }

    // The hint panel's Why?: the menu's action, with its text and tool tip.
    if (const CCommand* pWhy = FindCommand(ID_BOARD_WHY); pWhy != nullptr)
    {
        m_whyButton.setText(QCoreApplication::translate("Menu", pWhy->pszMenuText));
        m_whyButton.setToolTip(AssistantToolTip(*pWhy));
    }
    if (QAction* pWhyAction = GetMenuAction(ID_BOARD_WHY); pWhyAction != nullptr)
    {
        connect(&m_whyButton, &QPushButton::clicked, pWhyAction, &QAction::trigger);
    }
}

bool CMainDlg::AskAboutGivens(solve::ECount eCount, const std::string& strLikelyTypo)
{
    // No is the default answer for givens without a solution: Return must not play them.
    const std::string strQuestion = PlayQuestion(eCount, strLikelyTypo);
    const UINT nDefault = PlayQuestionDefaultsToNo(eCount) ? MB_DEFBUTTON2 : 0;
    return strQuestion.empty() ||
           Prompt().MessageBox(strQuestion, tr("Play").toStdString(),
                               MB_YESNO | MB_ICONQUESTION | nDefault) == IDYES;
}

bool CMainDlg::CanCheck() const
{
    // Check answers whenever the board takes moves: a board hidden or complete has nothing to
    // check.
    return m_board.TakesMoves();
}

bool CMainDlg::CanHint() const
{
    // Not while the window waits for the engine: a new puzzle is about to replace the board, or
    // a hint is already being looked for.
    return m_board.GetMode() == MODE_PLAY && !IsEngineBusy();
}

void CMainDlg::OnBoardCheck()
{
    const CAssistantAnswer answer = CheckBoard(m_board);
    m_game.Check();
    // Marks of Check take the place of a hint's, and the hint pane then goes back to its usual
    // text; a hint whose marks Check kept stays in the pane.
    m_board.SetMarks(answer.m_marks);
    RestoreHintPane();
    // In the hint panel, not a box: the clock does not run on under an answer being read, and
    // no key closes it. It stays until the next change of the board. A mistake in play is also
    // offered Why? beside it, as long as it stands.
    ShowHintText(answer.m_strText, WhyRungOf(answer));
}

void CMainDlg::OnBoardHint()
{
    if (!CanHint())
    {
        return;
    }
    const CHintQuestion question = HintQuestionOf(m_board);
    const CHintFinder finder = m_hintFinder ? m_hintFinder : CHintFinder(&AnswerHint);
    m_pEngine->Start(
        [this, question, finder](const std::atomic<bool>&) -> CEngineThread::CHandBack
        {
            std::optional<CAssistantAnswer> answer;
            try
            {
                answer = finder(question);
            }
            catch (...)
            {
                // Out of memory, say: the hint says it found nothing, and the board stays.
                answer.reset();
            }
            return [this, question, answer]() { OnHintFound(question, answer); };
        });
    if (!m_pEngine->FinishWithin(kHintAtOnce))
    {
        StartEngineWait(EEngineWait::Hint);
    }
}

void CMainDlg::SetHintFinder(CHintFinder finder)
{
    m_hintFinder = std::move(finder);
}

void CMainDlg::OnHintFound(const CHintQuestion& question,
                           const std::optional<CAssistantAnswer>& answer)
{
    EndEngineWait();
    // Nothing that changes the board reaches it while the window waits, but a board put in its
    // place all the same (an open file changed on disk, say) is not the board the answer is for.
    if (!(HintQuestionOf(m_board) == question))
    {
        return;
    }
    if (!answer)
    {
        ShowHintText(tr("Cellwick could not finish looking for a step.").toStdString());
        return;
    }
    // A hint that shows no rung (a mistake on the board, no step found) is no help counted.
    m_game.Hint(answer->m_marks.m_nHintRung,
                answer->m_technique ? solve::TechniqueKey(*answer->m_technique) : "");
    m_board.SetMarks(answer->m_marks);
    ShowHintText(answer->m_strText);
}

void CMainDlg::ShowHintText(const std::string& strText, int nWhyRung)
{
    // The pane has one line: the lines of a text of several become sentences of one.
    const QString strWhole = QString::fromStdString(strText);
    const QString strLine = QString(strWhole).replace(QLatin1Char('\n'), QLatin1Char(' '));
    SetPaneText(1, strLine);
    // Before the text: the button takes the panel's width, which the text's lines depend on.
    OfferWhy(nWhyRung);
    SetHintPanelText(strWhole);
    m_bHintInPane = true;
    // Spoken at once: a reader hears no label's change of text.
    m_pAccessibility->Announce(strLine.toStdString());
}

void CMainDlg::SetHintPanelText(const QString& strText)
{
    if (m_hintPanel.text() == strText)
    {
        return;
    }
    m_hintPanel.setText(strText);
    // Laid out anew only when the text needs more room than the panel has, or gives back the
    // lines a longer one took: the board keeps its size for every text of two lines.
    if (HintPanelHeight(m_hintPanel.width()) != m_nHintPanelHeight)
    {
        m_nHintPanelHeight = HintPanelHeight(m_hintPanel.width());
        OnSize(0, 0, 0);
    }
}

void CMainDlg::OfferWhy(int nWhyRung)
{
    const bool bChanged = (m_nWhyRung != 0) != (nWhyRung != 0);
    m_nWhyRung = nWhyRung;
    if (bChanged)
    {
        m_whyButton.setVisible(nWhyRung != 0);
        OnSize(0, 0, 0);
        UpdateCommandStates();
    }
}

void CMainDlg::ShowWholeHintText(const QHelpEvent& help)
{
    // The pane's own text stays whole (readers get it as the pane's name); only what the eye
    // cannot see of it needs the tip. A tip of a text that fits would say it twice.
    const QString strText = m_hintPane.text();
    const int nRoom = m_hintPane.contentsRect().width() - 2 * m_hintPane.margin();
    if (m_hintPane.fontMetrics().horizontalAdvance(strText) > nRoom)
    {
        QToolTip::showText(help.globalPos(), strText, &m_hintPane);
    }
    else
    {
        QToolTip::hideText();
    }
}

void CMainDlg::SetHighlightDigit(int nDigit)
{
    m_board.SetHighlightDigit(nDigit);
    UpdateCommandStates();
    // The tint is for the eye; the ear hears the choice, and each cell's name says it.
    m_pAccessibility->Announce(nDigit == 0 ? tr("No highlight").toStdString()
                                           : tr("Highlighting %1").arg(nDigit).toStdString());
}

void CMainDlg::OnViewMarkDeadEnds()
{
    const bool bMark = !m_board.IsMarkingDeadEnds();
    m_board.SetMarkDeadEnds(bMark);
    UpdateCommandStates();
    m_pAccessibility->Announce(
        (bMark ? tr("Mark dead ends, on") : tr("Mark dead ends, off")).toStdString());
    QString strFile;
    if (!SaveMarkDeadEnds(bMark, &strFile))
    {
        SayNotKept(QCoreApplication::translate("CMainDlg",
                                               "Cellwick could not keep the dead-ends setting for "
                                               "its next start in the file\n%1\n\nThe board "
                                               "keeps what you chose until Cellwick ends."),
                   strFile, tr("Mark dead ends"));
    }
}

bool CMainDlg::IsMarkingDeadEnds() const
{
    return m_board.IsMarkingDeadEnds();
}
