// The main window's records of games: the game's bookkeeping around the commands that begin,
// solve and replace a puzzle, the writer that keeps the records off the window's thread, the
// best times of the Done box, Board › Statistics and Today's puzzle.
#include "app/MainDlg.h"

#include "app/EngineThread.h"
#include "app/PuzzleMaker.h"
#include "app/StatisticsDlg.h"
#include "model/Statistics.h"
#include "platform/qt/FilePath.h"
#include "solve/Grade.h"
#include "storage/RecordsWriter.h"

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <utility>
#include <vector>

namespace
{
// A grade nearly done when its game ends is waited for this long, so that the Done box can say
// the level's best time; a longer one goes on while the window answers.
constexpr std::chrono::milliseconds kGradeAtEnd(100);

// The offset of local time from UTC at nTime, in seconds east.
int UtcOffsetAt(std::int64_t nTime)
{
    const std::time_t t = static_cast<std::time_t>(nTime);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::int64_t SystemNow()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

// The givens of the board, row by row, "0" for a cell without one.
std::string GivensOf(const CBoardWnd& board)
{
    std::string strPuzzle(81, '0');
    for (int n = 0; n < 81; ++n)
    {
        const CCell& cell = board.CellAt(n);
        if (cell.m_bGiven && cell.HasDigit())
        {
            strPuzzle[static_cast<std::size_t>(n)] = static_cast<char>('0' + cell.GetDigit());
        }
    }
    return strPuzzle;
}

// The seed of the puzzle of the day nDay at level eLevel: the same on every machine for the
// same build, since Generate is deterministic for a seed. FNV-1a over the date and the level's
// key, so that each level has its own puzzle.
std::uint64_t DailySeed(std::int64_t nDay, solve::ELevel eLevel)
{
    const std::string strKey =
        "Cellwick puzzle of the day " + DayText(nDay) + " " + solve::LevelKey(eLevel);
    std::uint64_t nHash = 14695981039346656037ull;
    for (const unsigned char ch : strKey)
    {
        nHash = (nHash ^ ch) * 1099511628211ull;
    }
    return nHash;
}
} // namespace

void CMainDlg::KeepRecords(const std::string& strPath)
{
    // The writer's notices come on its thread; the window takes them on its own. Queued to this
    // window, they are dropped once it has gone.
    m_pRecords = std::make_unique<CRecordsWriter>(
        strPath,
        [this](const CRecordsNotice& notice)
        {
            QMetaObject::invokeMethod(
                this, [this, notice]() { OnRecordsNotice(notice); }, Qt::QueuedConnection);
        });
    m_pRecords->LoadBestTimes(
        [this](std::map<std::string, std::uint32_t> bests)
        {
            QMetaObject::invokeMethod(
                this,
                [this, bests = std::move(bests)]()
                {
                    // A game solved meanwhile is in the cache already; keep the better time.
                    for (const auto& [strLevel, nBest] : bests)
                    {
                        const auto it = m_bestTimes.find(strLevel);
                        if (it == m_bestTimes.end() || nBest < it->second)
                        {
                            m_bestTimes[strLevel] = nBest;
                        }
                    }
                },
                Qt::QueuedConnection);
        });
    // Statistics can be shown from now on.
    UpdateCommandStates();
    // A game in play already gets its level for the records.
    GradeGames();
}

std::int64_t CMainDlg::Today() const
{
    const std::int64_t nNow = m_wallClock ? m_wallClock() : SystemNow();
    const std::int64_t nLocal = nNow + UtcOffsetAt(nNow);
    return nLocal >= 0 ? nLocal / 86400 : -((-nLocal + 86399) / 86400);
}

void CMainDlg::SetWallClock(std::function<std::int64_t()> now)
{
    m_wallClock = std::move(now);
}

void CMainDlg::RecordGame(const CGameRecord& game)
{
    if (m_pRecords)
    {
        m_pRecords->Record(game);
    }
    if (m_pStatistics != nullptr && m_pStatistics->isVisible())
    {
        OnBoardStatistics();
    }
}

void CMainDlg::GiveUpGame(std::uint32_t nTimeMs)
{
    SettleGameLevel();
    const std::int64_t nNow = m_wallClock ? m_wallClock() : SystemNow();
    if (const std::optional<CGameRecord> game = m_game.End(false, nTimeMs, nNow, UtcOffsetAt(nNow)))
    {
        KeepGame(*game);
    }
}

void CMainDlg::SetGameGrader(CGameGrader grader)
{
    m_gameGrader = std::move(grader);
}

void CMainDlg::GradeGames()
{
    std::vector<std::string> puzzles;
    for (const CGameRecord& game : m_ungradedGames)
    {
        puzzles.push_back(game.m_strPuzzle);
    }
    if (m_pRecords && m_game.IsInGame() && m_game.Level().empty())
    {
        puzzles.push_back(m_game.Puzzle());
    }
    if (puzzles.empty())
    {
        // A grade still running is for a game that no longer needs it.
        m_pGrader->Cancel();
        return;
    }
    const CGameGrader grader = m_gameGrader ? m_gameGrader : CGameGrader(&GradeOfPuzzle);
    m_pGrader->Start(
        [this, puzzles, grader](const std::atomic<bool>&) -> CEngineThread::CHandBack
        {
            std::vector<std::pair<std::string, CGameGrade>> levels;
            try
            {
                for (const std::string& strPuzzle : puzzles)
                {
                    levels.emplace_back(strPuzzle, grader(strPuzzle));
                }
            }
            catch (...)
            {
                // Out of memory, say: the games are kept as a puzzle the engine cannot finish.
                levels.clear();
                for (const std::string& strPuzzle : puzzles)
                {
                    levels.emplace_back(strPuzzle,
                                        CGameGrade{solve::LevelKey(solve::ELevel::Beyond), -1});
                }
            }
            return [this, levels]() { OnGamesGraded(levels); };
        });
}

void CMainDlg::OnGamesGraded(const std::vector<std::pair<std::string, CGameGrade>>& levels)
{
    for (const auto& [strPuzzle, grade] : levels)
    {
        if (m_game.IsInGame() && m_game.Level().empty() && m_game.Puzzle() == strPuzzle)
        {
            m_game.SetLevel(grade.strLevel, grade.nRating);
        }
        // Games that ended before their grade came are recorded now, in the order they ended.
        std::vector<CGameRecord> graded;
        for (auto it = m_ungradedGames.begin(); it != m_ungradedGames.end();)
        {
            if (it->m_strPuzzle == strPuzzle)
            {
                graded.push_back(*it);
                graded.back().m_strLevel = grade.strLevel;
                graded.back().m_nRating = grade.nRating;
                it = m_ungradedGames.erase(it);
            }
            else
            {
                ++it;
            }
        }
        for (const CGameRecord& game : graded)
        {
            RecordGame(game);
        }
    }
}

void CMainDlg::SettleGameLevel()
{
    if (m_game.IsInGame() && m_game.Level().empty() && m_pGrader->IsRunning())
    {
        m_pGrader->FinishWithin(kGradeAtEnd);
    }
}

void CMainDlg::KeepGame(const CGameRecord& game)
{
    if (game.m_strLevel.empty() && m_pRecords)
    {
        // Its grade is still running: the record waits for it, the window does not.
        m_ungradedGames.push_back(game);
        if (!m_pGrader->IsRunning())
        {
            GradeGames();
        }
        return;
    }
    RecordGame(game);
}

void CMainDlg::FinishGrades()
{
    if (!m_ungradedGames.empty())
    {
        m_pGrader->Finish();
    }
    m_pGrader->Cancel();
}

void CMainDlg::BeginGameIfInPlay()
{
    const int nMode = m_board.GetMode();
    if (nMode == MODE_PLAY || nMode == MODE_PAUSED)
    {
        m_game.Begin(GivensOf(m_board), m_strNextLevel, m_strNextDaily, m_nNextRating);
    }
    else
    {
        m_game.Forget();
    }
    m_strNextLevel.clear();
    m_strNextDaily.clear();
    m_nNextRating = -1;
    // A puzzle that came without a level is graded while it is played.
    GradeGames();
}

std::string CMainDlg::CountSolvedGame(std::string* pSaid)
{
    SettleGameLevel();
    const std::int64_t nNow = m_wallClock ? m_wallClock() : SystemNow();
    const std::optional<CGameRecord> game =
        m_game.End(true, m_board.GetTime(), nNow, UtcOffsetAt(nNow));
    if (!game)
    {
        return std::string();
    }
    std::string strBest;
    // A game whose level is still being found has no best time to tell yet.
    if (m_pRecords && !game->m_strLevel.empty())
    {
        const auto it = m_bestTimes.find(game->m_strLevel);
        const std::optional<std::uint32_t> previous =
            it == m_bestTimes.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
        strBest = BestTimeText(game->m_strLevel, game->m_nTimeMs, previous);
        *pSaid = BestTimeSaid(game->m_strLevel, game->m_nTimeMs, previous);
        if (!previous || game->m_nTimeMs < *previous)
        {
            m_bestTimes[game->m_strLevel] = game->m_nTimeMs;
        }
    }
    KeepGame(*game);
    return strBest;
}

void CMainDlg::OnRecordsNotice(const CRecordsNotice& notice)
{
    // A real box over a window not shown yet (the splash is up) would hold up the start; it is
    // said once the window shows.
    if (m_pOwnPrompt != nullptr && !isVisible())
    {
        m_heldNotices.push_back(notice);
        return;
    }
    const QString strPath = PathToQString(notice.strPath);
    QString strText;
    if (notice.eKind == CRecordsNotice::EKind::SetAside)
    {
        strText = tr("Cellwick could not read its records of games. It has kept them as\n%1\nand "
                     "begun new records.")
                      .arg(strPath);
    }
    else
    {
        strText = tr("Cellwick cannot write its records of games to\n%1\n\n%2\n\nPlay goes on; "
                     "the games of this run are kept until Cellwick ends and written as soon as "
                     "it can.")
                      .arg(strPath, PathToQString(notice.strDetail));
    }
    Prompt().MessageBox(strText.toStdString(), tr("Statistics").toStdString(),
                        MB_OK | MB_ICONEXCLAMATION);
}

bool CMainDlg::CanShowStatistics() const
{
    return m_pRecords != nullptr;
}

CStatisticsDlg* CMainDlg::GetStatisticsDlg() const
{
    return m_pStatistics.get();
}

void CMainDlg::OnBoardStatistics()
{
    if (!m_pRecords)
    {
        return;
    }
    if (!m_pStatistics)
    {
        m_pStatistics = std::make_unique<CStatisticsDlg>(this);
        connect(m_pStatistics.get(), &CStatisticsDlg::PlayAgainRequested, this,
                [this](const QString& strPuzzle, const QString& strLevel, int nRating)
                { PlayAgain(strPuzzle.toStdString(), strLevel.toStdString(), nRating); });
        connect(m_pStatistics.get(), &CStatisticsDlg::PracticeRequested, this,
                [this](const QString& strTechnique)
                {
                    const std::optional<solve::ETechnique> technique =
                        solve::TechniqueOfKey(strTechnique.toStdString());
                    if (technique && !IsEngineBusy())
                    {
                        OnBoardPractice(*technique);
                    }
                });
        connect(m_pStatistics.get(), &CStatisticsDlg::ResetRequested, this,
                [this]()
                {
                    const int nGames = m_pStatistics->GameCount();
                    const std::string strQuestion =
                        tr("Remove the records of all %n games? This cannot be undone.", nullptr,
                           nGames)
                            .toStdString();
                    if (Prompt().MessageBox(strQuestion, tr("Reset statistics").toStdString(),
                                            MB_YESNO | MB_ICONQUESTION) != IDYES)
                    {
                        return;
                    }
                    m_bestTimes.clear();
                    m_pRecords->Clear(
                        [this](bool)
                        {
                            QMetaObject::invokeMethod(
                                this, [this]() { OnBoardStatistics(); }, Qt::QueuedConnection);
                        });
                });
        connect(m_pStatistics.get(), &CStatisticsDlg::ExportFailed, this,
                [this](const QString& strText)
                {
                    Prompt().MessageBox(strText.toStdString(), tr("Export").toStdString(),
                                        MB_OK | MB_ICONEXCLAMATION);
                });
    }
    CStatisticsDlg* pDlg = m_pStatistics.get();
    pDlg->ShowLoading();
    const std::int64_t nToday = Today();
    // Read on the records' thread, after every game queued before; shown on the window's.
    m_pRecords->LoadAll(
        [this, nToday](std::vector<CGameRecord> games)
        {
            QMetaObject::invokeMethod(
                this,
                [this, nToday, games = std::move(games)]() mutable
                {
                    if (m_pStatistics)
                    {
                        m_pStatistics->SetGames(std::move(games), nToday);
                    }
                },
                Qt::QueuedConnection);
        });
    if (!pDlg->isVisible())
    {
        pDlg->show();
    }
    pDlg->raise();
    pDlg->activateWindow();
}

void CMainDlg::PlayAgain(const std::string& strPuzzle, const std::string& strLevel, int nRating)
{
    const std::optional<solve::CGrid> grid = solve::CGrid::FromString(strPuzzle);
    if (!grid || !QuerySaveBoard())
    {
        return;
    }
    std::array<int, 81> digits{};
    for (int n = 0; n < 81; ++n)
    {
        digits[static_cast<std::size_t>(n)] = grid->GetDigit(n);
    }
    GiveUpGame(m_board.GetTime());
    m_board.NewFromGivens(digits);
    m_board.RestartPlay();
    m_strNextLevel = strLevel;
    m_nNextRating = strLevel.empty() ? -1 : nRating;
    ShowReplacedBoard();
    activateWindow();
}

void CMainDlg::OnBoardTodaysPuzzle()
{
    const solve::ELevel eLevel = m_eNewPuzzleLevel;
    const std::int64_t nToday = Today();
    if (!QuerySaveBoard())
    {
        return;
    }
    m_pPuzzleMaker->Start(eLevel, DailySeed(nToday, eLevel));
    m_strMakingDaily = DayText(nToday);
    StartEngineWait(EEngineWait::Puzzle);
}
