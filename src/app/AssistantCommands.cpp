// The main window's assistant commands: Play's question about the givens, Check, Hint in its
// rungs (worked out on the engine's thread), the digit highlight and the dead ends.
#include "app/MainDlg.h"

#include "app/AssistantSettings.h"
#include "app/EngineThread.h"
#include "model/Assistant.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace
{
// A hint the engine finds within this time is shown as if the window had never waited; a slower
// one is waited for under the busy pointer, the window answering meanwhile.
constexpr std::chrono::milliseconds kHintAtOnce(100);
} // namespace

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
    // Marked before the box opens, so that the player sees the cells while reading it. Marks of
    // Check take the place of a hint's, and the hint pane then goes back to its usual text; a
    // hint whose marks Check kept stays in the pane.
    m_board.SetMarks(answer.m_marks);
    RestoreHintPane();
    AskWhy(answer);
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

void CMainDlg::ShowHintText(const std::string& strText)
{
    SetPaneText(1, strText.c_str());
    m_bHintInPane = true;
    // Spoken at once: a reader hears no label's change of text.
    m_pAccessibility->Announce(strText);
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
