// The main window's New puzzle commands: the save question, the puzzle made off the window's
// thread under a busy pointer (and, once it takes a while, a progress box with Cancel), and
// the new board in play.
#include "app/MainDlg.h"

#include "app/AssistantSettings.h"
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
    m_pPuzzleMaker = std::make_unique<CPuzzleMaker>();
    connect(m_pPuzzleMaker.get(), &CPuzzleMaker::Made, this,
            [this](const solve::CPuzzle& puzzle, std::uint64_t nSeed)
            {
                qCDebug(lcPuzzle) << "puzzle of seed" << nSeed << "after" << puzzle.m_nAttempts
                                  << "attempts:" << puzzle.m_givens.ToString().c_str();
                OnPuzzleMade(puzzle);
            });
    connect(m_pPuzzleMaker.get(), &CPuzzleMaker::Failed, this, &CMainDlg::OnPuzzleFailed);
    m_pProgressDelay = std::make_unique<QTimer>();
    m_pProgressDelay->setSingleShot(true);
    m_pProgressDelay->setInterval(kProgressDelayMs);
    connect(m_pProgressDelay.get(), &QTimer::timeout, this, &CMainDlg::ShowPuzzleProgress);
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
    StartPuzzleWait();
}

void CMainDlg::StartPuzzleWait()
{
    if (!m_pPuzzleWait)
    {
        m_pPuzzleWait = std::make_unique<CWaitCursor>();
    }
    m_pProgressDelay->start();
}

void CMainDlg::OnBoardNewPuzzleAgain()
{
    OnBoardNewPuzzle(m_eNewPuzzleLevel);
}

void CMainDlg::CancelNewPuzzle()
{
    if (m_pPuzzleMaker != nullptr)
    {
        m_pPuzzleMaker->Cancel();
    }
    EndPuzzleWait();
}

void CMainDlg::OnPuzzleMade(const solve::CPuzzle& puzzle)
{
    EndPuzzleWait();
    std::array<int, 81> digits{};
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        digits[n] = puzzle.m_givens.GetDigit(n);
    }
    // Its givens entered, then play started afresh from them: in play at 0:00, no history, no
    // file, nothing to save yet. A game in play on the board it replaces is given up; the new
    // one knows its level, and its day when it is Today's puzzle.
    GiveUpGame(m_board.GetTime());
    m_board.NewFromGivens(digits);
    m_board.RestartPlay();
    m_strNextLevel = solve::LevelKey(puzzle.m_grade.m_eLevel);
    m_strNextDaily = m_strMakingDaily;
    m_strMakingDaily.clear();
    ShowReplacedBoard();
}

void CMainDlg::OnPuzzleFailed()
{
    EndPuzzleWait();
    Prompt().MessageBox(
        tr("Cellwick could not make a new puzzle.\n\nThe board stays as it was.").toStdString(),
        tr("New puzzle").toStdString(), MB_OK | MB_ICONEXCLAMATION);
}

void CMainDlg::ShowPuzzleProgress()
{
    if (!IsMakingPuzzle())
    {
        return;
    }
    if (!m_pPuzzleProgress)
    {
        // Made on first use and kept: a box that cancels is hidden, never deleted while its
        // own signal runs.
        m_pPuzzleProgress = std::make_unique<QProgressDialog>(this);
        m_pPuzzleProgress->setWindowTitle(tr("New puzzle"));
        m_pPuzzleProgress->setCancelButtonText(tr("Cancel"));
        m_pPuzzleProgress->setRange(0, 0); // no steps to count: a busy bar
        m_pPuzzleProgress->setMinimumDuration(0);
        m_pPuzzleProgress->setAutoClose(false);
        m_pPuzzleProgress->setAutoReset(false);
        m_pPuzzleProgress->setWindowModality(Qt::WindowModal);
        connect(m_pPuzzleProgress.get(), &QProgressDialog::canceled, this,
                &CMainDlg::CancelNewPuzzle);
    }
    m_pPuzzleProgress->setLabelText(
        m_strMakingDaily.empty()
            ? tr("Making a new %1 puzzle...")
                  .arg(QString::fromStdString(solve::LevelName(m_eNewPuzzleLevel)))
            : tr("Making today's %1 puzzle...")
                  .arg(QString::fromStdString(solve::LevelName(m_eNewPuzzleLevel))));
    m_pPuzzleProgress->show();
}

void CMainDlg::EndPuzzleWait()
{
    if (m_pProgressDelay != nullptr)
    {
        m_pProgressDelay->stop();
    }
    if (m_pPuzzleProgress != nullptr && m_pPuzzleProgress->isVisible())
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
    m_pPuzzleWait.reset();
}

bool CMainDlg::FilterWhileMaking(QObject* pWatched, QEvent* pEvent)
{
    // The progress box is a window of its own and works as usual; this window paints, ticks
    // and can be closed, but takes no key, click or shortcut until the puzzle is there.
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
            CancelNewPuzzle();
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
