// The records of games in the window, on a real database in a scratch folder: each way a game
// ends and that it counts once, the Done box's best times, the faults said once, the Statistics
// dialog with Play again, Export and Reset, and Today's puzzle.
#include "MainDlgFixture.h"
#include "app/StatisticsDlg.h"
#include "model/GameTracker.h"
#include "model/Statistics.h"
#include "solve/Cancel.h"
#include "solve/Generate.h"
#include "storage/RecordsDb.h"
#include "storage/RecordsWriter.h"
#include "support/ScratchDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

using fixture::CWindow;

namespace
{
void WriteBytes(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream(strPath, std::ios::binary) << strBytes;
}

std::string ReadBytes(const std::string& strPath)
{
    std::ostringstream bytes;
    bytes << std::ifstream(strPath, std::ios::binary).rdbuf();
    return bytes.str();
}

// A puzzle of our generator and its solution.
const solve::CPuzzle& Puzzle()
{
    static const solve::CPuzzle puzzle = *solve::Generate(solve::ELevel::Easy, 20240309);
    return puzzle;
}

// Its givens as the records keep them: "0" for an empty cell.
std::string Givens()
{
    std::string str = Puzzle().m_givens.ToString();
    std::replace(str.begin(), str.end(), '.', '0');
    return str;
}

// The main window keeping its records in a scratch folder.
struct CRecordsWindow : CWindow
{
    CScratchDir dir;
    std::string strPath = dir.Path("Cellwick/records.sqlite");

    CRecordsWindow() { dlg().KeepRecords(strPath); }

    // Starts the puzzle as Play again does, with nTicks of the clock.
    void Start(int nTicks = 0)
    {
        dlg().PlayAgain(Givens(), "");
        Ticks(nTicks);
    }
    // Places the solution's digit in every empty cell by clicks; the last one solves.
    void Solve()
    {
        for (int n = 0; n < 81; ++n)
        {
            if (board().CellAt(n).HasDigit())
            {
                continue;
            }
            const int nDigit = Puzzle().m_solution[static_cast<std::size_t>(n)];
            Click(Qt::LeftButton, n % 9, n / 9, nDigit - 1);
        }
    }
    // The games written so far, oldest first.
    std::vector<CGameRecord> Games()
    {
        dlg().GetRecords()->Flush();
        CRecordsDb db(strPath);
        std::vector<CGameRecord> games;
        std::string strError;
        if (db.Open(&strError) != ERecordsResult::Ok ||
            db.LoadAll(&games, &strError) != ERecordsResult::Ok)
        {
            qWarning("records: %s", strError.c_str());
        }
        return games;
    }
    // The text of the last Done box.
    std::string DoneText()
    {
        for (auto it = prompt.m_asked.rbegin(); it != prompt.m_asked.rend(); ++it)
        {
            if (it->strCaption == "Done")
            {
                return it->strText;
            }
        }
        return "(no Done box)";
    }
    // Lets the writer's answers (the best times at the start) reach the window.
    void Settle()
    {
        dlg().GetRecords()->Flush();
        QCoreApplication::processEvents();
    }
};
} // namespace

class RecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void solvedGamesCountOnceWithTheirLevelAndBestTimes()
    {
        CRecordsWindow w;
        w.Settle();
        w.Start(52);
        w.Solve();
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(w.DoneText(), std::string("You solved it in 0 minutes and 5 seconds!\n\n"
                                           "A first best time for Easy: 0:05."));
        // A screen reader says the time in words: it would speak each colon.
        QCOMPARE(w.prompt.m_asked.back().strSaid,
                 std::string("You solved it in 0 minutes and 5 seconds!\n\n"
                             "A first best time for Easy, 5 seconds."));
        // Undone and solved again: counted already, and no best time said again.
        w.Command(ID_BOARD_UNDO);
        w.Ticks(10);
        w.Solve();
        QCOMPARE(w.DoneText(), std::string("You solved it in 0 minutes and 6 seconds!"));
        QCOMPARE(w.prompt.m_asked.back().strSaid, std::string());
        // New after that gives nothing up: the game has ended.
        w.Command(ID_BOARD_NEW);

        w.Start(31);
        w.Solve();
        QCOMPARE(w.DoneText(),
                 std::string("You solved it in 0 minutes and 3 seconds!\n\n"
                             "A new best time for Easy: 0:03, 0:02 faster than before."));

        // With help, and slower: no best time.
        w.Start(40);
        w.Command(ID_BOARD_HINT);
        w.Command(ID_BOARD_HINT);
        w.Command(ID_BOARD_CHECK);
        w.Solve();
        QCOMPARE(w.DoneText(), std::string("You solved it in 0 minutes and 4 seconds!"));

        const std::vector<CGameRecord> games = w.Games();
        QCOMPARE(games.size(), std::size_t{3});
        QCOMPARE(games[0].m_eEnd, EGameEnd::SolvedWithoutHelp);
        QCOMPARE(games[0].m_nTimeMs, 5200u);
        QCOMPARE(games[0].m_strPuzzle, Givens());
        // Graded when it ended: it came with no level.
        QCOMPARE(games[0].m_strLevel, std::string("Easy"));
        QCOMPARE(games[1].m_nTimeMs, 3100u);
        QCOMPARE(games[2].m_eEnd, EGameEnd::Solved);
        QCOMPARE(games[2].m_hints, (std::array<int, 3>{1, 1, 0}));
        QCOMPARE(games[2].m_nChecks, 1);
        QCOMPARE(games[2].LocalDay(), w.dlg().Today());

        // A new window reads the best time back from the records.
        CRecordsWindow again;
        again.strPath = w.strPath;
        again.dlg().KeepRecords(w.strPath);
        again.Settle();
        again.Start(35);
        again.Solve();
        QCOMPARE(again.DoneText(), std::string("You solved it in 0 minutes and 3 seconds!"));
    }

    // A puzzle that came without a level is graded off the window's thread while it is played:
    // a game that ends before its grade has come, solved or given up, is recorded once the grade
    // comes, and the Done box says no best time; the window waits for nothing. A window that
    // goes first finishes the grades and records the games.
    void aGameIsRecordedOnceItsSlowGradeComes()
    {
        auto pRelease = std::make_shared<std::atomic<bool>>(false);
        const CMainDlg::CGameGrader slow = [pRelease](const std::string& strPuzzle)
        {
            while (!pRelease->load())
            {
                if (solve::IsCancelled())
                {
                    return CGameGrade{"cancelled", -1};
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return GradeOfPuzzle(strPuzzle);
        };
        CRecordsWindow w;
        w.Settle();
        w.dlg().SetGameGrader(slow);
        w.Start(30);
        w.Solve();
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(w.DoneText(), std::string("You solved it in 0 minutes and 3 seconds!"));
        QVERIFY(!w.dlg().IsEngineBusy());
        QVERIFY(w.Games().empty());
        // A second game on the same puzzle, given up by New before its grade comes either.
        w.Start(10);
        w.Command(ID_BOARD_NEW);
        QVERIFY(w.Games().empty());
        pRelease->store(true);
        QTRY_COMPARE(w.Games().size(), std::size_t{2});
        std::vector<CGameRecord> games = w.Games();
        QCOMPARE(games[0].m_eEnd, EGameEnd::SolvedWithoutHelp);
        QCOMPARE(games[1].m_eEnd, EGameEnd::GaveUp);
        for (const CGameRecord& game : games)
        {
            QCOMPARE(game.m_strLevel, std::string("Easy"));
            QCOMPARE(game.m_nRating, Puzzle().m_grade.m_nRating);
        }
        // The next game's grade comes while it is played: its end has the level at once.
        w.Start(20);
        QTest::qWait(50);
        w.Solve();
        QCOMPARE(w.DoneText(), std::string("You solved it in 0 minutes and 2 seconds!\n\n"
                                           "A first best time for Easy: 0:02."));
        QCOMPARE(w.Games().size(), std::size_t{3});

        // The window goes while a grade is held up: the game is recorded all the same.
        pRelease->store(false);
        const std::string strPath = w.strPath;
        CRecordsWindow gone;
        gone.strPath = strPath;
        gone.dlg().KeepRecords(strPath);
        gone.Settle();
        gone.dlg().SetGameGrader(slow);
        gone.Start(5);
        gone.Command(ID_BOARD_NEW);
        std::thread releaser(
            [pRelease]()
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                pRelease->store(true);
            });
        gone.pDlg.reset();
        releaser.join();
        games = w.Games();
        QCOMPARE(games.size(), std::size_t{4});
        QCOMPARE(games[3].m_eEnd, EGameEnd::GaveUp);
        QCOMPARE(games[3].m_strLevel, std::string("Easy"));
    }

    void eachCommandThatReplacesAGameInPlayGivesItUpOnce_data()
    {
        QTest::addColumn<UINT>("id");
        QTest::newRow("New") << ID_BOARD_NEW;
        QTest::newRow("Open") << ID_BOARD_OPEN;
        QTest::newRow("Paste puzzle") << ID_BOARD_PASTE;
        QTest::newRow("New puzzle") << ID_BOARD_NEWPUZZLE_EASY;
    }

    void eachCommandThatReplacesAGameInPlayGivesItUpOnce()
    {
        QFETCH(UINT, id);
        CRecordsWindow w;
        const std::string strFile = w.dir.Path("saved.SUD");
        {
            CBoardWnd saved;
            QVERIFY(saved.SaveToFile(strFile));
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(Givens()));
        w.dlg().SetPuzzleSeeds([]() { return 7; });
        w.Start(20);
        w.Click(Qt::LeftButton, 0, 0, 0); // a change, so that the save question comes
        w.prompt.AnswerBox(IDNO);
        w.prompt.AnswerOpen(strFile);
        w.Command(id);
        QVERIFY(QTest::qWaitFor([&w]() { return !w.dlg().IsMakingPuzzle(); }, 30000));
        fixture::DeliverPosted();
        std::vector<CGameRecord> games = w.Games();
        QCOMPARE(games.size(), std::size_t{1});
        QCOMPARE(games[0].m_eEnd, EGameEnd::GaveUp);
        QCOMPARE(games[0].m_nTimeMs, 2000u);
        // The save question, answered Cancel, keeps the game going: nothing given up.
        if (id != ID_BOARD_OPEN && id != ID_BOARD_PASTE)
        {
            w.prompt.AnswerBox(IDCANCEL);
            w.Click(Qt::LeftButton, 1, 1, 0);
            w.Command(ID_BOARD_NEW);
        }
        // The board in setup after New or Paste is no game; a second New gives up nothing.
        w.Command(ID_BOARD_NEW);
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEW);
        games = w.Games();
        const bool bAfterSetup = id == ID_BOARD_NEW || id == ID_BOARD_PASTE || id == ID_BOARD_OPEN;
        QCOMPARE(games.size(), bAfterSetup ? std::size_t{1} : std::size_t{2});
    }

    void restartPlayGoesOnWithTheSameGame()
    {
        // Started again from its givens, the puzzle is still the game in play: its time and its
        // help before the restart count, and nothing is given up.
        CRecordsWindow w;
        w.Start(30);
        w.Command(ID_BOARD_HINT);
        w.Click(Qt::LeftButton, 0, 0, 0); // a change, so that Restart play asks to save first
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_RESTART);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.board().GetTime(), 0u);
        w.Ticks(20);
        w.Solve();
        std::vector<CGameRecord> games = w.Games();
        QCOMPARE(games.size(), std::size_t{1});
        QCOMPARE(games[0].m_eEnd, EGameEnd::Solved);
        QCOMPARE(games[0].m_nTimeMs, 5000u);
        QCOMPARE(games[0].m_hints, (std::array<int, 3>{1, 0, 0}));
        // Solved, undone and started again: a new game of the same puzzle and level, given up
        // by New.
        w.Command(ID_BOARD_UNDO);
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_RESTART);
        QCOMPARE(w.dlg().GetGameTracker().GetState(), CGameTracker::EState::InGame);
        w.Ticks(10);
        w.Command(ID_BOARD_NEW);
        games = w.Games();
        QCOMPARE(games.size(), std::size_t{2});
        QCOMPARE(games[1].m_eEnd, EGameEnd::GaveUp);
        QCOMPARE(games[1].m_nTimeMs, 1000u);
        QCOMPARE(games[1].m_strPuzzle, Givens());
        QCOMPARE(games[1].m_strLevel, std::string("Easy"));
    }

    void eachGameKeepsItsLevelAndRating()
    {
        // Made by Cellwick: the level and rating it was made with. Pasted: graded at its end as
        // the generator grades, knowing that the solution is unique, so that a copy of a
        // puzzle Cellwick made has the same level and rating. Played again: those of its record.
        CRecordsWindow w;
        w.dlg().SetPuzzleSeeds([]() { return 20240309; });
        w.Command(ID_BOARD_NEWPUZZLE_EASY);
        QVERIFY(QTest::qWaitFor([&w]() { return !w.dlg().IsMakingPuzzle(); }, 30000));
        fixture::DeliverPosted();
        QCOMPARE(w.dlg().GetGameTracker().Puzzle(), Givens());
        w.Solve();
        QGuiApplication::clipboard()->setText(QString::fromStdString(Givens()));
        w.Command(ID_BOARD_PASTE);
        w.Command(ID_MODE_PLAY);
        w.Solve();
        w.dlg().PlayAgain(Givens(), "Easy", Puzzle().m_grade.m_nRating);
        w.Command(ID_BOARD_NEW);
        const std::vector<CGameRecord> games = w.Games();
        QCOMPARE(games.size(), std::size_t{3});
        QVERIFY(Puzzle().m_grade.m_nRating > 0);
        for (const CGameRecord& game : games)
        {
            QCOMPARE(game.m_strLevel, std::string("Easy"));
            QCOMPARE(game.m_nRating, Puzzle().m_grade.m_nRating);
        }
        // A puzzle of several solutions has no level of its own: Beyond, with no rating.
        const CGameGrade open = GradeOfPuzzle(std::string(81, '0'));
        QCOMPARE(open.strLevel, std::string("Beyond"));
        QCOMPARE(open.nRating, -1);
    }

    void aBoardCompletedInSetupIsNoGame()
    {
        CRecordsWindow w;
        w.Command(ID_BOARD_CHECK);
        w.FillAllBut(8, 8);
        w.Place(8, 8);
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(w.DoneText(), std::string("You solved it in 0 minutes and 0 seconds!"));
        QVERIFY(w.Games().empty());
    }

    void faultsAreSaidOnceAndPlayGoesOn()
    {
        // A damaged file: kept aside, said at once, and the next game goes into a new one.
        CScratchDir dir;
        const std::string strPath = dir.Path("records.sqlite");
        WriteBytes(strPath, "not a database at all");
        {
            CWindow w;
            w.dlg().KeepRecords(strPath);
            w.dlg().GetRecords()->Flush();
            QTRY_COMPARE(w.prompt.m_asked.size(), std::size_t{1});
            QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Statistics"));
            QVERIFY(w.prompt.m_asked[0].strText.find("records-damaged-") != std::string::npos);
            w.dlg().PlayAgain(Givens(), "");
            w.Command(ID_BOARD_NEW);
        }
        CRecordsDb db(strPath);
        std::vector<CGameRecord> games;
        std::string strError;
        QVERIFY(db.Open(&strError) == ERecordsResult::Ok);
        QVERIFY(db.LoadAll(&games, &strError) == ERecordsResult::Ok);
        QCOMPARE(games.size(), std::size_t{1});

        // A place that cannot be written: said once over two games, and the window plays on.
        WriteBytes(dir.Path("file"), "x");
        CWindow w;
        w.dlg().KeepRecords(dir.Path("file/records.sqlite"));
        for (int n = 0; n < 2; ++n)
        {
            w.dlg().PlayAgain(Givens(), "");
            w.Command(ID_BOARD_NEW);
            w.dlg().GetRecords()->Flush();
            QCoreApplication::processEvents();
        }
        int nSaid = 0;
        for (const auto& asked : w.prompt.m_asked)
        {
            nSaid += asked.strText.find("cannot write its records") != std::string::npos;
        }
        QCOMPARE(nSaid, 1);
        QCOMPARE(w.dlg().GetRecords()->WaitingCount(), std::size_t{2});
    }

    void theStatisticsDialogShowsPlaysAgainExportsAndResets()
    {
        CRecordsWindow w;
        w.Start(52);
        w.Solve();
        w.Start(10);
        w.Command(ID_BOARD_NEW);
        w.dlg().OnBoardStatistics();
        CStatisticsDlg* pDlg = w.dlg().GetStatisticsDlg();
        QVERIFY(pDlg != nullptr);
        QTRY_VERIFY(!pDlg->IsLoading());
        QCOMPARE(pDlg->GameCount(), 2);
        // The Easy row: played, solved, without help, best, median, last.
        QTableWidget& levels = pDlg->LevelsTable();
        QCOMPARE(levels.item(0, 0)->text(), QStringLiteral("Easy"));
        QStringList row;
        for (int c = 1; c < levels.columnCount(); ++c)
        {
            row << levels.item(0, c)->text();
        }
        QCOMPARE(row.join(QLatin1Char(' ')), QStringLiteral("2 1 1 0:05 0:05 0:05"));
        // A screen reader reads each time in words: it would speak the colon.
        QCOMPARE(levels.item(0, 4)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("5 seconds"));
        QCOMPARE(pDlg->Summary().text(),
                 QStringLiteral("2 games played. Streak of days with a solved puzzle, now 1, "
                                "longest 1. Streak of days with Today's puzzle solved, now 0, "
                                "longest 0."));
        QCOMPARE(pDlg->Chart().accessibleDescription(),
                 QStringLiteral("The best time of each day per level. The table below holds the "
                                "same figures."));
        // The chart's table holds the chart's figures: today, Easy, 0:05.
        QCOMPARE(pDlg->ChartLines().size(), std::size_t{1});
        QTableWidget& days = pDlg->DaysTable();
        QCOMPARE(days.rowCount(), 1);
        QCOMPARE(days.horizontalHeaderItem(1)->text(), QStringLiteral("Easy"));
        QCOMPARE(days.item(0, 0)->text(), QString::fromStdString(DayText(w.dlg().Today())));
        QCOMPARE(days.item(0, 1)->text(), QStringLiteral("0:05"));
        // The last games, newest first; Play again puts the puzzle in play at 0:00.
        QTableWidget& games = pDlg->GamesTable();
        QCOMPARE(games.rowCount(), 2);
        QCOMPARE(games.item(0, 3)->text(), QStringLiteral("Gave up"));
        QCOMPARE(games.item(1, 3)->text(), QStringLiteral("Solved without help"));
        QVERIFY(!pDlg->PlayAgainButton().isEnabled());
        games.selectRow(1);
        QVERIFY(pDlg->PlayAgainButton().isEnabled());
        pDlg->PlayAgainButton().click();
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.board().GetTime(), 0u);
        QCOMPARE(w.dlg().GetGameTracker().Puzzle(), Givens());
        QCOMPARE(w.dlg().GetGameTracker().Level(), std::string("Easy"));

        // Export: the CSV of every game; a place that cannot be written is said.
        const std::string strCsv = w.dir.Path("games.csv");
        pDlg->SetExportPathChooser([&strCsv]() { return QString::fromStdString(strCsv); });
        pDlg->ExportButton().click();
        QCOMPARE(ReadBytes(strCsv), RecordsCsv(w.Games()));
        pDlg->SetExportPathChooser([&w]()
                                   { return QString::fromStdString(w.dir.Path("no/x.csv")); });
        pDlg->ExportButton().click();
        QCOMPARE(w.prompt.m_asked.back().strCaption, std::string("Export"));

        // Reset asks first: No keeps every game, Yes removes them.
        w.prompt.AnswerBox(IDNO);
        pDlg->ResetButton().click();
        QCOMPARE(w.prompt.m_asked.back().strText,
                 std::string("Remove the records of all 2 games? This cannot be undone."));
        QCOMPARE(w.Games().size(), std::size_t{2});
        w.prompt.AnswerBox(IDYES);
        pDlg->ResetButton().click();
        QCOMPARE(w.Games().size(), std::size_t{0});
        QTRY_COMPARE(pDlg->GameCount(), 0);
        QTRY_VERIFY(!pDlg->IsLoading());
        QCOMPARE(pDlg->LevelsTable().item(0, 1)->text(), QStringLiteral("0"));
        QCOMPARE(pDlg->Chart().accessibleDescription(),
                 QStringLiteral("No puzzle was solved in these days."));
        // No time: a dash, which a screen reader says as "none" rather than "en dash".
        QCOMPARE(pDlg->LevelsTable().item(0, 4)->text(), QStringLiteral("–"));
        QCOMPARE(pDlg->LevelsTable().item(0, 4)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("none"));
    }

    void todaysPuzzleIsTheSameForTheSameDayAndLevel()
    {
        // 2024-03-09 at noon UTC, on every machine's clock.
        const auto noon = []() { return std::int64_t{1'709'985'600}; };
        auto todays = [&noon](solve::ELevel eLevel, std::int64_t nShift)
        {
            CRecordsWindow w;
            w.dlg().SetWallClock([&noon, nShift]() { return noon() + nShift; });
            w.dlg().OnBoardNewPuzzle(eLevel);
            w.dlg().CancelNewPuzzle();
            w.dlg().OnBoardTodaysPuzzle();
            if (!QTest::qWaitFor([&w]() { return !w.dlg().IsMakingPuzzle(); }, 30000))
            {
                return std::make_pair(std::string("(timed out)"), std::string());
            }
            fixture::DeliverPosted();
            const std::string strPuzzle = w.dlg().GetGameTracker().Puzzle();
            const std::string strDaily = w.dlg().GetGameTracker().Daily();
            w.Command(ID_BOARD_NEW);
            const std::vector<CGameRecord> games = w.Games();
            if (games.size() != 1 || games[0].m_strDaily != strDaily ||
                games[0].m_strLevel != "Easy")
            {
                return std::make_pair(std::string("(not recorded as the day's)"), strDaily);
            }
            return std::make_pair(strPuzzle, strDaily);
        };
        const auto first = todays(solve::ELevel::Easy, 0);
        QCOMPARE(first.second, std::string("2024-03-09"));
        QCOMPARE(first.first.size(), std::size_t{81});
        QCOMPARE(todays(solve::ELevel::Easy, 3600).first, first.first);
        QVERIFY(todays(solve::ELevel::Easy, 86400).first != first.first);
    }
};

QTEST_MAIN(RecordsTest)
#include "RecordsTest.moc"
