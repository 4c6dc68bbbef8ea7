// The main window's teacher commands: Check's Why? in the hint panel, Why struck? (worked out
// on the engine's thread as a hint is), practice by technique (made as a new puzzle is), the likely
// typo of givens without a solution before play begins, and the way through in a window of its own.
#include "app/MainDlg.h"

#include "app/EngineThread.h"
#include "app/PuzzleMaker.h"
#include "app/StepsDlg.h"
#include "model/BoardGrid.h"

#include <QListWidget>

namespace
{
// Answers the engine gives within this time are shown as if the window had never waited, as a
// hint's are.
constexpr std::chrono::milliseconds kAtOnce(100);
} // namespace

int CMainDlg::WhyRungOf(const CAssistantAnswer& check) const
{
    // Why? is offered where Check marked a mistake in play: there is a proof to give.
    const bool bMistake = std::any_of(
        check.m_marks.m_cells.begin(), check.m_marks.m_cells.end(),
        [](std::uint8_t nMarks)
        { return (nMarks & (CBoardMarks::kWrongDigit | CBoardMarks::kStruckBelongs)) != 0; });
    return bMistake && m_board.GetMode() == MODE_PLAY ? 1 : 0;
}

bool CMainDlg::CanAskWhy() const
{
    return m_nWhyRung != 0 && m_board.GetMode() == MODE_PLAY;
}

void CMainDlg::OnBoardWhy()
{
    if (!CanAskWhy())
    {
        return;
    }
    // The first rung says where each contradiction lies, the second gives the proof, each in
    // the panel in place of the last and told to readers as a hint's rung is; the proof is the
    // last there is to ask.
    const int nRung = m_nWhyRung;
    const CAssistantAnswer answer = ExplainMistakes(m_board, nRung);
    m_board.SetMarks(answer.m_marks);
    ShowHintText(answer.m_strText, nRung == 1 ? 2 : 0);
}

void CMainDlg::OnBoardWhyStruck()
{
    if (!CanHint())
    {
        return;
    }
    const CWhyStruckQuestion question = WhyStruckQuestionOf(m_board);
    m_pEngine->Start(
        [this, question](const std::atomic<bool>&) -> CEngineThread::CHandBack
        {
            std::optional<CAssistantAnswer> answer;
            try
            {
                answer = AnswerWhyStruck(question);
            }
            catch (...)
            {
                answer.reset();
            }
            return [this, question, answer]() { OnWhyStruckFound(question, answer); };
        });
    if (!m_pEngine->FinishWithin(kAtOnce))
    {
        StartEngineWait(EEngineWait::WhyStruck);
    }
}

void CMainDlg::OnWhyStruckFound(const CWhyStruckQuestion& question,
                                const std::optional<CAssistantAnswer>& answer)
{
    EndEngineWait();
    if (!(WhyStruckQuestionOf(m_board) == question))
    {
        return;
    }
    if (!answer)
    {
        ShowHintText(
            tr("Cellwick could not finish looking at the struck candidates.").toStdString());
        return;
    }
    m_board.SetMarks(answer->m_marks);
    // One line a candidate; the pane shows them on one line, the reader hears them all.
    std::string strText = answer->m_strText;
    std::replace(strText.begin(), strText.end(), '\n', ' ');
    ShowHintText(strText);
}

void CMainDlg::OnBoardPractice(solve::ETechnique eTechnique)
{
    if (!QuerySaveBoard())
    {
        return;
    }
    m_ePractice = eTechnique;
    // A puzzle still being made is replaced by this one.
    m_pPuzzleMaker->StartPractice(eTechnique, m_puzzleSeeds());
    StartEngineWait(EEngineWait::Practice);
}

void CMainDlg::OnPracticeMade(const solve::CPractice& practice)
{
    EndEngineWait();
    std::array<int, 81> givens{};
    std::array<int, 81> digits{};
    std::array<unsigned, 81> candidates{};
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        givens[n] = practice.m_puzzle.m_givens.GetDigit(n);
        digits[n] = practice.m_start.GetDigit(n);
        candidates[n] = practice.m_start.GetCandidates(n);
    }
    // As a new puzzle comes, but at the position the steps before the technique's leave. It is
    // no game of the records: it starts halfway, and its time would stand beside whole games.
    GiveUpGame(m_board.GetTime());
    m_board.NewFromGivens(givens);
    m_board.StartPlayAt(digits, candidates);
    ShowReplacedBoard();
    m_game.Forget();
    ShowHintText(
        tr("A puzzle to practise %1. The steps before its first one are made.")
            .arg(QString::fromStdString(solve::TechniqueName(practice.m_step.m_eTechnique)))
            .toStdString());
}

void CMainDlg::OnPracticeNotFound(solve::ETechnique eTechnique)
{
    EndEngineWait();
    Prompt().MessageBox(
        tr("Cellwick found no puzzle that needs %1 among %2 it tried: the techniques before it "
           "nearly always do its work first.\n\nThe board stays as it was.")
            .arg(QString::fromStdString(solve::TechniqueName(eTechnique)))
            .arg(static_cast<qulonglong>(solve::kPracticeAttempts))
            .toStdString(),
        tr("Practice").toStdString(), MB_OK | MB_ICONINFORMATION);
}

void CMainDlg::StartTypoSearch()
{
    const solve::CGrid grid = GridOf(m_board);
    m_pEngine->Start(
        [this, grid](const std::atomic<bool>& cancel) -> CEngineThread::CHandBack
        {
            std::optional<std::vector<solve::CTypo>> typos;
            try
            {
                typos = solve::FindTypos(grid, &cancel);
            }
            catch (...)
            {
                typos.reset();
            }
            return [this, grid, typos]() { OnTyposFound(grid, typos); };
        });
    if (!m_pEngine->FinishWithin(kAtOnce))
    {
        StartEngineWait(EEngineWait::Typo);
    }
}

void CMainDlg::OnTyposFound(const solve::CGrid& grid,
                            const std::optional<std::vector<solve::CTypo>>& typos)
{
    EndEngineWait();
    if (m_board.GetMode() != MODE_SETUP || !(GridOf(m_board) == grid))
    {
        return;
    }
    // Without the typos found (the search failed), the question is asked all the same.
    if (AskAboutGivens(solve::ECount::None, typos ? TypoText(*typos) : std::string()))
    {
        PlayFromSetup();
    }
}

void CMainDlg::OnViewSteps()
{
    if (!m_pStepsDlg)
    {
        m_pStepsDlg = std::make_unique<CStepsDlg>(this);
        m_pWayFinder = std::make_unique<CEngineThread>();
        connect(m_pStepsDlg.get(), &CStepsDlg::StepChosen, this, &CMainDlg::OnStepChosen);
        // Closed, it finds no more steps.
        connect(m_pStepsDlg.get(), &QDialog::finished, this, [this]() { m_pWayFinder->Cancel(); });
    }
    m_pStepsDlg->show();
    m_pStepsDlg->raise();
    m_pStepsDlg->activateWindow();
    UpdateSteps();
}

void CMainDlg::UpdateSteps()
{
    if (!m_pStepsDlg || !m_pStepsDlg->isVisible())
    {
        return;
    }
    const std::vector<CWayStep> revealed = m_pStepsDlg->RevealedSteps();
    const solve::CGrid grid = GridOf(m_board);
    m_pStepsDlg->ShowFinding();
    // Its own thread: hints and new puzzles go on meanwhile, and each change starts it afresh.
    m_pWayFinder->Start(
        [this, grid, revealed](const std::atomic<bool>& cancel) -> CEngineThread::CHandBack
        {
            std::optional<CWayThrough> way;
            try
            {
                way = FindWayThrough(grid, solve::CountSolutions(grid.Givens()), &cancel);
            }
            catch (...)
            {
                way.reset();
            }
            if (!way)
            {
                return {};
            }
            return [this, grid, revealed, way]()
            {
                if (m_pStepsDlg && GridOf(m_board) == grid)
                {
                    m_pStepsDlg->ShowWay(*way, StillRevealed(revealed, grid));
                }
            };
        });
}

void CMainDlg::OnStepChosen(int nStep)
{
    const std::vector<CWayStep>& steps = m_pStepsDlg->Steps();
    if (nStep < 0 || nStep >= static_cast<int>(steps.size()))
    {
        return;
    }
    const CWayStep& step = steps[static_cast<std::size_t>(nStep)];
    m_board.SetMarks(step.m_marks);
    // In the hint pane and told to readers, as a hint's rung is.
    ShowHintText(step.m_strLine);
}
