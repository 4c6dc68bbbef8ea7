// The main window's New puzzle commands: the save question, the puzzle made off the window's
// thread, and the new board in play; and the wait for the engine's work that New puzzle and a
// slow hint share: a busy pointer, once it takes a while a progress box with Cancel, Escape.
#include "app/MainDlg.h"

#include "app/AssistantSettings.h"
#include "app/EngineThread.h"
#include "app/PuzzleMaker.h"
#include "platform/qt/WaitCursor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QProgressDialog>

#include <array>
#include <random>

namespace
{
Q_LOGGING_CATEGORY(lcPuzzle, "cellwick.puzzle", QtWarningMsg)

// A puzzle usually comes within a blink; only a slower one earns a box of its own.
constexpr int kProgressDelayMs = 500;

std::uint64_t RandomSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
} // namespace

void CMainDlg::InitPuzzleMaker()
{
    m_puzzleSeeds = RandomSeed;
    m_pEngine = std::make_unique<CEngineThread>();
    m_pGrader = std::make_unique<CEngineThread>();
    // Work that threw hands back nothing: whatever waited for it waits no more.
    connect(m_pEngine.get(), &CEngineThread::Ended, this,
            [this](unsigned, bool bThrew)
            {
                if (bThrew)
                {
                    EndEngineWait();
                }
            });
    m_pPuzzleMaker = std::make_unique<CPuzzleMaker>(*m_pEngine);
    connect(m_pPuzzleMaker.get(), &CPuzzleMaker::Made, this,
            [this](const solve::CPuzzle& puzzle, std::uint64_t nSeed)
            {
                qCDebug(lcPuzzle) << "puzzle of seed" << nSeed << "after" << puzzle.m_nAttempts
                                  << "attempts:" << puzzle.m_givens.ToString().c_str();
                OnPuzzleMade(puzzle);
            });
    connect(m_pPuzzleMaker.get(), &CPuzzleMaker::Failed, this, &CMainDlg::OnPuzzleFailed);
    connect(m_pPuzzleMaker.get(), &CPuzzleMaker::PracticeMade, this, &CMainDlg::OnPracticeMade);
    connect(m_pPuzzleMaker.get(), &CPuzzleMaker::NotFound, this, &CMainDlg::OnPracticeNotFound);
    m_pProgressDelay = std::make_unique<QTimer>();
    m_pProgressDelay->setSingleShot(true);
    m_pProgressDelay->setInterval(kProgressDelayMs);
    connect(m_pProgressDelay.get(), &QTimer::timeout, this, &CMainDlg::ShowEngineProgress);
}

void CMainDlg::SetPuzzleSeeds(std::function<std::uint64_t()> seeds)
{
    m_puzzleSeeds = seeds ? std::move(seeds) : std::function<std::uint64_t()>(RandomSeed);
}

bool CMainDlg::IsMakingPuzzle() const
{
    return m_pPuzzleMaker != nullptr && m_pPuzzleMaker->IsRunning();
}

void CMainDlg::OnBoardNewPuzzle(solve::ELevel eLevel)
{
    if (!QuerySaveBoard())
    {
        return;
    }
    if (eLevel != m_eNewPuzzleLevel)
    {
        m_eNewPuzzleLevel = eLevel;
        QString strFile;
        if (!SaveNewPuzzleLevel(eLevel, &strFile))
        {
            SayNotKept(tr("Cellwick could not keep the level of the new puzzle for its next "
                          "start in the file\n%1\n\nSame level again keeps it until Cellwick "
                          "ends."),
                       strFile, tr("New puzzle"));
        }
    }
    // A puzzle still being made is replaced by this one.
    m_pPuzzleMaker->Start(eLevel, m_puzzleSeeds());
    m_strMakingDaily.clear();
    StartEngineWait(EEngineWait::Puzzle);
}

void CMainDlg::StartEngineWait(EEngineWait eWait)
{
    m_eEngineWait = eWait;
    if (!m_pEngineWait)
    {
        m_pEngineWait = std::make_unique<CWaitCursor>();
    }
    m_pProgressDelay->start();
    // Hint waits too: greyed, also for a reader's action on its menu item, which no filter of
    // input holds back.
    UpdateCommandStates();
}

bool CMainDlg::IsEngineBusy() const
{
    return m_pEngineWait != nullptr && m_pEngine != nullptr && m_pEngine->IsRunning();
}

void CMainDlg::CancelEngineWork()
{
    if (m_pEngine != nullptr)
    {
        m_pEngine->Cancel();
    }
    EndEngineWait();
}

void CMainDlg::OnBoardNewPuzzleAgain()
{
    OnBoardNewPuzzle(m_eNewPuzzleLevel);
}

void CMainDlg::CancelNewPuzzle()
{
    if (IsMakingPuzzle())
    {
        CancelEngineWork();
    }
}

void CMainDlg::OnPuzzleMade(const solve::CPuzzle& puzzle)
{
    EndEngineWait();
    std::array<int, 81> digits{};
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        digits[n] = puzzle.m_givens.GetDigit(n);
    }
    // Its givens entered, then play started afresh from them: in play at 0:00, no history, no
    // file, nothing to save yet. A game in play on the board it replaces is given up; the new
    // one knows its level and rating, and its day when it is Today's puzzle.
    GiveUpGame(m_board.GetTime());
    m_board.NewFromGivens(digits);
    m_board.RestartPlay();
    m_strNextLevel = solve::LevelKey(puzzle.m_grade.m_eLevel);
    m_nNextRating = puzzle.m_grade.m_nRating;
    m_strNextDaily = m_strMakingDaily;
    m_strMakingDaily.clear();
    ShowReplacedBoard();
}

void CMainDlg::OnPuzzleFailed()
{
    EndEngineWait();
    Prompt().MessageBox(
        tr("Cellwick could not make a new puzzle.\n\nThe board stays as it was.").toStdString(),
        tr("New puzzle").toStdString(), MB_OK | MB_ICONEXCLAMATION);
}

void CMainDlg::ShowEngineProgress()
{
    if (!IsEngineBusy())
    {
        return;
    }
    if (!m_pPuzzleProgress)
    {
        // Made on first use and kept: a box that cancels is hidden, never deleted while its
        // own signal runs.
        m_pPuzzleProgress = std::make_unique<QProgressDialog>(this);
        m_pPuzzleProgress->setCancelButtonText(tr("Cancel"));
        m_pPuzzleProgress->setRange(0, 0); // no steps to count: a busy bar
        m_pPuzzleProgress->setMinimumDuration(0);
        m_pPuzzleProgress->setAutoClose(false);
        m_pPuzzleProgress->setAutoReset(false);
        m_pPuzzleProgress->setWindowModality(Qt::WindowModal);
        connect(m_pPuzzleProgress.get(), &QProgressDialog::canceled, this,
                &CMainDlg::CancelEngineWork);
    }
    const QString strLevel = QString::fromStdString(solve::LevelName(m_eNewPuzzleLevel));
    switch (m_eEngineWait)
    {
    case EEngineWait::Hint:
        m_pPuzzleProgress->setWindowTitle(tr("Hint"));
        m_pPuzzleProgress->setLabelText(tr("Looking for the next step..."));
        break;
    case EEngineWait::WhyStruck:
        m_pPuzzleProgress->setWindowTitle(tr("Why struck?"));
        m_pPuzzleProgress->setLabelText(tr("Looking for the steps that strike the candidates..."));
        break;
    case EEngineWait::Practice:
        m_pPuzzleProgress->setWindowTitle(tr("Practice"));
        m_pPuzzleProgress->setLabelText(
            tr("Making a puzzle to practise %1...")
                .arg(QString::fromStdString(solve::TechniqueName(m_ePractice))));
        break;
    case EEngineWait::Typo:
        m_pPuzzleProgress->setWindowTitle(tr("Play"));
        m_pPuzzleProgress->setLabelText(tr("Looking for the likely typo in the givens..."));
        break;
    case EEngineWait::Puzzle:
        break;
    }
    if (m_eEngineWait == EEngineWait::Puzzle)
    {
        m_pPuzzleProgress->setWindowTitle(tr("New puzzle"));
        m_pPuzzleProgress->setLabelText(m_strMakingDaily.empty()
                                            ? tr("Making a new %1 puzzle...").arg(strLevel)
                                            : tr("Making today's %1 puzzle...").arg(strLevel));
    }
    m_pPuzzleProgress->show();
    m_bProgressShown = true;
}

void CMainDlg::EndEngineWait()
{
    if (m_pProgressDelay != nullptr)
    {
        m_pProgressDelay->stop();
    }
    // The box's own Cancel has hidden it already by the time its signal comes here.
    if (m_pPuzzleProgress != nullptr && (m_pPuzzleProgress->isVisible() || m_bProgressShown))
    {
        m_pPuzzleProgress->hide();
        // The keyboard back to the board, where the player goes on; not every window system
        // gives it back by itself when a box goes.
        if (isVisible())
        {
            activateWindow();
            FocusBoard();
        }
    }
    m_bProgressShown = false;
    if (m_pEngineWait)
    {
        m_pEngineWait.reset();
        UpdateCommandStates();
    }
}

bool CMainDlg::FilterWhileBusy(QObject* pWatched, QEvent* pEvent)
{
    // The progress box is a window of its own and works as usual; this window paints, ticks
    // and can be closed, but takes no key, click or shortcut until the engine's answer is there.
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    if (pWidget == nullptr || pWidget->window() != this)
    {
        return false;
    }
    switch (pEvent->type())
    {
    case QEvent::ShortcutOverride:
        // Taken as the widget's own key: no command's shortcut fires.
        pEvent->accept();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
        {
            CancelEngineWork();
        }
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
