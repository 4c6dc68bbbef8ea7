// The recovery copy with the scripted prompt and ticks called directly: when it is written (two
// seconds after a change, one write for the changes in between, nothing while nothing changes),
// when it goes, what the question at the next start says and what each answer does, copies of
// live runs left alone, unreadable copies put aside, and failures kept from the player.
#include "MainDlgFixture.h"

#include "app/RecoveryKeeper.h"
#include "app/RecoveryStore.h"
#include "support/PuzzleSample.h"
#include "support/ScratchDir.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QUuid>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

using fixture::CWindow;

namespace
{
bool Exists(const std::string& strPath)
{
    return QFileInfo::exists(QString::fromStdString(strPath));
}

// A board as a player leaves it in play: the sample puzzle's givens, two digits placed, one
// candidate struck by hand; saved as strFile (when given) before those last changes.
void MakePlayedBoard(CBoardWnd& board, const std::string& strFile, std::uint32_t nTime)
{
    board.SetMode(MODE_SETUP);
    for (int n = 0; n < 81; ++n)
    {
        if (puzzle_sample::kMask[n] == 'x')
        {
            int b = 0;
            int c = 0;
            CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
            board.PlaceDigit(b, c, solved_grid::IndexAt(n % 9, n / 9));
        }
    }
    board.SetMode(MODE_PLAY);
    if (!strFile.empty())
    {
        QVERIFY(board.SaveToFile(strFile));
    }
    // Row 0: columns 2 and 3 are empty in the sample.
    board.PlaceDigit(0, 2, solved_grid::IndexAt(2, 0));
    board.PlaceDigit(1, 0, solved_grid::IndexAt(3, 0));
    for (int i = 0; i < 9; ++i)
    {
        if (board.GetCandidate(2, 2, i) && i != solved_grid::IndexAt(8, 0))
        {
            board.SetCandidate(2, 2, i, 0);
            break;
        }
    }
    board.SetTime(nTime);
}

// The messages of the recovery category, counted from any thread.
std::atomic<int> g_nRecoveryWarnings{0};
QtMessageHandler g_pPreviousHandler = nullptr;

void CountingHandler(QtMsgType eType, const QMessageLogContext& context, const QString& strText)
{
    if (eType == QtWarningMsg && context.category != nullptr &&
        qstrcmp(context.category, "cellwick.recovery") == 0)
    {
        ++g_nRecoveryWarnings;
    }
    g_pPreviousHandler(eType, context, strText);
}

// The main window keeping its copies in a scratch folder of its own. The store is made before
// the window and goes after it, as in the program.
struct CRecoveryWindow
{
    CScratchDir dir;
    QString strFolder;
    std::unique_ptr<CRecoveryStore> pStore;
    std::unique_ptr<CWindow> pWindow;

    explicit CRecoveryWindow(const std::string& strFolderName = "recovery")
        : strFolder(QString::fromStdString(dir.Path(strFolderName))),
          pStore(std::make_unique<CRecoveryStore>(strFolder)), pWindow(std::make_unique<CWindow>())
    {
        pWindow->dlg().KeepRecoveryCopies(*pStore);
    }
    ~CRecoveryWindow()
    {
        pWindow.reset();
        pStore.reset();
    }

    CWindow& w() { return *pWindow; }
    CRecoveryStore& store() { return *pStore; }
    CRecoveryKeeper& keeper() { return *pWindow->dlg().GetRecoveryKeeper(); }

    bool HasCopy()
    {
        pStore->Flush();
        return Exists(pStore->OwnPath());
    }

    // The names of the copies (*.SUD) in the folder, sorted.
    QStringList Copies() const
    {
        return QDir(strFolder).entryList({QStringLiteral("*.SUD")}, QDir::Files | QDir::Dirs,
                                         QDir::Name);
    }

    // Leaves, ten minutes old, a played board with 0:09 on the clock: the copy offered once a
    // newer one is passed over.
    void LeaveOlderCopy()
    {
        CBoardWnd older;
        MakePlayedBoard(older, std::string(), 9000);
        LeaveCopy(older.RecoveryCopyBytes(), 600);
    }

    // Leaves a copy of the board as a run that has ended would, written nAgeSeconds ago, with
    // the lock of a dead process beside it when bStaleLock, or none (the run removed it, or it
    // never got that far). Returns the copy's path.
    std::string LeaveCopy(const std::string& bytes, int nAgeSeconds = 60, bool bStaleLock = true)
    {
        QDir().mkpath(strFolder);
        const QString strId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const std::string strPath = (strFolder + QLatin1Char('/') + strId).toStdString() + ".SUD";
        {
            std::ofstream out(strPath, std::ios::binary);
            out << bytes;
        }
        QFile file(QString::fromStdString(strPath));
        if (file.open(QIODevice::ReadWrite))
        {
            file.setFileTime(QDateTime::currentDateTime().addSecs(-nAgeSeconds),
                             QFileDevice::FileModificationTime);
        }
        if (bStaleLock)
        {
            // A process number beyond any the system gives out, on this machine.
            std::ofstream lock((strFolder + QLatin1Char('/') + strId).toStdString() + ".lock",
                               std::ios::binary);
            lock << "999999999\ncellwick\n\n";
        }
        return strPath;
    }
};

// The main window's 100 ms ticks in the two seconds within which a change reaches the copy.
constexpr int kTwoSeconds = 20;

const std::string kRestoreLead =
    "Cellwick did not close properly. Restore the board you were working on?\n\n";
const std::string kRefusedLead = "Cellwick did not close properly, and could not open the copy "
                                 "it kept of the board you were working on:\n";
} // namespace

class RecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void writtenTwoSecondsAfterAChangeWithTheChangesInBetween()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        // Nothing written while nothing changes: not even the folder is made.
        w.Ticks(100);
        QVERIFY(!QFileInfo::exists(r.strFolder));

        // Setup's first given: two seconds on, its copy is on its way, with the changes made
        // meanwhile.
        w.Place(0, 0);
        w.Ticks(kTwoSeconds - 1);
        QVERIFY(!r.HasCopy());
        // Two more changes during the wait go into the same write.
        w.Place(1, 0);
        w.Place(2, 0);
        w.Ticks(1);
        QVERIFY(r.HasCopy());
        QCOMPARE(r.keeper().GetWriteCount(), 1);
        CBoardWnd copy;
        QVERIFY(copy.LoadRecoveryCopy(r.store().OwnPath()));
        QVERIFY(copy.SameStateAs(w.board()));

        // A strike put back before the wait is over is no change: nothing is written.
        w.Command(ID_MODE_PLAY);
        w.Ticks(kTwoSeconds);
        QCOMPARE(r.keeper().GetWriteCount(), 2);
        const int k = solved_grid::IndexAt(8, 8) == 0 ? 1 : 0;
        w.Click(Qt::RightButton, 8, 8, k);
        w.Ticks(5);
        w.Click(Qt::RightButton, 8, 8, k);
        w.Ticks(100);
        QCOMPARE(r.keeper().GetWriteCount(), 2);

        // Ten minutes of thinking on the clock: still nothing written; the next change takes
        // the clock with it.
        w.Ticks(6000);
        QCOMPARE(r.keeper().GetWriteCount(), 2);
        w.Place(3, 0);
        w.Ticks(kTwoSeconds);
        QCOMPARE(r.keeper().GetWriteCount(), 3);
        QVERIFY(r.HasCopy());
        QVERIFY(copy.LoadRecoveryCopy(r.store().OwnPath()));
        QVERIFY(copy.SameStateAs(w.board()));
        QCOMPARE(copy.GetTime(), w.board().GetTime());
        QCOMPARE(r.store().Counts().nFailures, 0);
    }

    // One game of 60 moves at three paces: a player who takes more than two seconds a move
    // causes one write a move; faster play shares writes.
    void sixtyMovesCauseOneWriteAMoveOrOneEveryTwoSeconds_data()
    {
        QTest::addColumn<int>("ticksBetweenMoves");
        QTest::addColumn<int>("writes");
        QTest::newRow("a move every 2.5 s") << 25 << 60;
        QTest::newRow("a move every second") << 10 << 30;
        QTest::newRow("ten moves a second") << 1 << 3;
    }
    void sixtyMovesCauseOneWriteAMoveOrOneEveryTwoSeconds()
    {
        QFETCH(int, ticksBetweenMoves);
        QFETCH(int, writes);
        CRecoveryWindow r;
        CWindow& w = r.w();
        // Play on an empty board: starting play changes no cell and leaves the board unsaved
        // but unmodified, so the count is the moves' alone.
        w.Command(ID_MODE_PLAY);
        for (int n = 0; n < 60; ++n)
        {
            w.Place(n % 9, n / 9);
            w.Ticks(ticksBetweenMoves);
        }
        w.Ticks(kTwoSeconds);
        QCOMPARE(r.keeper().GetWriteCount(), writes);
        QVERIFY(r.HasCopy());
        CBoardWnd copy;
        QVERIFY(copy.LoadRecoveryCopy(r.store().OwnPath()));
        QVERIFY(copy.SameStateAs(w.board()));
        const CRecoveryStore::CCounts counts = r.store().Counts();
        qInfo("60 moves %d ticks apart: %d writes asked, %d done, the last in %.2f ms",
              ticksBetweenMoves, writes, counts.nWrites, counts.dLastWriteMs);
    }

    // Each way the board stops needing its copy removes it at once, with no tick.
    void removedOnceTheChangesAreSavedThrownAwayOrReplaced_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* psz : {"save as", "save after save as", "undo back to the save",
                                "no at new", "yes at new", "open", "paste puzzle", "restart play",
                                "completing the board", "no at exit", "yes at exit"})
        {
            QTest::newRow(psz) << QString::fromLatin1(psz);
        }
    }
    void removedOnceTheChangesAreSavedThrownAwayOrReplaced()
    {
        QFETCH(QString, how);
        CRecoveryWindow r;
        CWindow& w = r.w();
        const std::string strSaved = r.dir.Path("saved.SUD");
        const std::string strOther = r.dir.Path("other.SUD");
        {
            CBoardWnd other;
            QVERIFY(other.SaveToFile(strOther));
        }
        for (int x = 0; x < 4; ++x)
        {
            w.Place(x, 0);
        }
        w.Command(ID_MODE_PLAY);
        w.Place(4, 0);
        if (how == QLatin1String("save after save as") ||
            how == QLatin1String("undo back to the save") ||
            how == QLatin1String("completing the board"))
        {
            w.prompt.AnswerSave(strSaved);
            w.Command(ID_BOARD_SAVEAS);
            w.Place(5, 0);
        }
        w.Ticks(kTwoSeconds);
        QVERIFY(r.HasCopy());

        bool bEnded = false;
        QObject::connect(&w.dlg(), &QDialog::finished, [&bEnded](int) { bEnded = true; });
        if (how == QLatin1String("save as"))
        {
            w.prompt.AnswerSave(strSaved);
            w.Command(ID_BOARD_SAVEAS);
        }
        else if (how == QLatin1String("save after save as"))
        {
            w.Command(ID_BOARD_SAVE);
        }
        else if (how == QLatin1String("undo back to the save"))
        {
            // The board is the one saved again: the next tick removes the copy.
            w.Command(ID_BOARD_UNDO);
            QVERIFY(!w.board().IsModified());
            w.Ticks(1);
        }
        else if (how == QLatin1String("no at new") || how == QLatin1String("yes at new"))
        {
            w.prompt.AnswerBox(how.startsWith(QLatin1String("no")) ? IDNO : IDYES);
            w.prompt.AnswerSave(strSaved);
            w.Command(ID_BOARD_NEW);
        }
        else if (how == QLatin1String("open"))
        {
            w.prompt.AnswerBox(IDNO);
            w.prompt.AnswerOpen(strOther);
            w.Command(ID_BOARD_OPEN);
        }
        else if (how == QLatin1String("paste puzzle"))
        {
            QGuiApplication::clipboard()->setText(QString::fromStdString(puzzle_sample::OneLine()));
            w.prompt.AnswerBox(IDNO);
            w.Command(ID_BOARD_PASTE);
        }
        else if (how == QLatin1String("restart play"))
        {
            w.prompt.AnswerBox(IDNO);
            w.Command(ID_BOARD_RESTART);
        }
        else if (how == QLatin1String("completing the board"))
        {
            // The last placement clears the modified flag: the next tick removes the copy.
            for (int n = 6; n < 81; ++n)
            {
                w.Place(n % 9, n / 9);
            }
            QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
            w.Ticks(1);
        }
        else
        {
            w.prompt.AnswerBox(how.startsWith(QLatin1String("no")) ? IDNO : IDYES);
            w.prompt.AnswerSave(strSaved);
            w.Command(ID_BOARD_EXIT);
            QVERIFY(bEnded);
        }
        QVERIFY(!r.HasCopy());
        QCOMPARE(w.prompt.m_nUnscripted, 0);
        // Nothing comes back while the board does not change.
        w.Ticks(100);
        QVERIFY(!r.HasCopy());
    }

    void aBoardKeptAfterNoIsWrittenAgainAtItsNextChange()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        w.Place(0, 0);
        w.Ticks(kTwoSeconds);
        QVERIFY(r.HasCopy());
        // No to the question, then the file dialog cancelled: the board stays, unsaved, its
        // changes thrown away on purpose.
        w.prompt.AnswerBox(IDNO);
        w.prompt.AnswerOpen(std::string());
        w.Command(ID_BOARD_OPEN);
        QVERIFY(w.board().IsModified());
        QVERIFY(!r.HasCopy());
        w.Ticks(100);
        w.dlg().WriteRecoveryCopyNow();
        QVERIFY(!r.HasCopy());
        // Play goes on: that change is kept again.
        w.Place(1, 0);
        w.Ticks(kTwoSeconds);
        QVERIFY(r.HasCopy());
    }

    void writtenAtOnceWhenAskedToEndAndBeforeTheExitQuestion()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        w.Place(0, 0);
        w.Command(ID_MODE_PLAY);
        w.Ticks(7);
        // The program asked to end (a signal, the session): on disk when the call returns.
        w.dlg().WriteRecoveryCopyNow();
        QVERIFY(Exists(r.store().OwnPath()));
        CBoardWnd copy;
        QVERIFY(copy.LoadRecoveryCopy(r.store().OwnPath()));
        QCOMPARE(copy.GetTime(), 700u);

        // Exit writes the board, its clock as it stands, before it asks; Cancel keeps it all.
        w.Ticks(50);
        const int nWrites = r.keeper().GetWriteCount();
        w.Command(ID_BOARD_EXIT);
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(1));
        QCOMPARE(r.keeper().GetWriteCount(), nWrites + 1);
        QVERIFY(r.HasCopy());
        QVERIFY(copy.LoadRecoveryCopy(r.store().OwnPath()));
        QCOMPARE(copy.GetTime(), 5700u);
    }

    void endingKeepsTheCopyWhateverTheDialogsClosingOnTheWayOutAnswer()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        w.Place(0, 0);
        // A signal: the copy on disk when the call returns...
        w.dlg().EndKeepingRecoveryCopy();
        QVERIFY(Exists(r.store().OwnPath()));
        // ...and the question that was open as it came ends answered, here with No: the copy
        // stays, and so does what it holds.
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEW);
        w.Ticks(100);
        QVERIFY(r.HasCopy());
        CBoardWnd copy;
        QVERIFY(copy.LoadRecoveryCopy(r.store().OwnPath()));
        QCOMPARE(copy.GetDigit(0, 0), solved_grid::IndexAt(0, 0) + 1);
    }

    void aCleanExitLeavesNothingBehind()
    {
        CScratchDir dir;
        const QString strFolder = QString::fromStdString(dir.Path("recovery"));
        {
            CRecoveryStore store(strFolder);
            CWindow w;
            w.dlg().KeepRecoveryCopies(store);
            w.Place(0, 0);
            w.Ticks(kTwoSeconds);
            store.Flush();
            QCOMPARE(QDir(strFolder).entryList(QDir::Files).size(), 2); // the copy and its lock
            w.prompt.AnswerBox(IDNO);
            w.Command(ID_BOARD_EXIT);
        }
        QCOMPARE(QDir(strFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void yesPutsTheBoardBackExactlyAndPaused()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        const std::string strFile = r.dir.Path("puzzle.SUD");
        CBoardWnd left;
        MakePlayedBoard(left, strFile, 83400);
        r.LeaveCopy(left.RecoveryCopyBytes());

        w.prompt.AnswerBox(IDYES);
        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(1));
        // The board by its name, the clock in words: a screen reader reads the box as it stands.
        QCOMPARE(w.prompt.m_asked[0].strText,
                 kRestoreLead + "It is puzzle, with 1 minute 23 seconds on the clock.");
        QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Restore"));
        QCOMPARE(w.prompt.m_asked[0].nType, MB_YESNO | MB_ICONQUESTION);

        // Every given, digit and strike; the clock, the file, unsaved; in play, so paused.
        left.SetMode(MODE_PAUSED);
        QVERIFY(w.board().SameStateAs(left));
        QCOMPARE(w.board().GetTime(), 83400u);
        QCOMPARE(w.board().GetFileName(), strFile);
        QVERIFY(w.board().IsModified());
        QCOMPARE(w.board().GetUndoCount(), 0);
        QCOMPARE(w.ModePane(), std::string("Paused"));
        QVERIFY(w.Pressed(ID_MODE_PAUSE));
        w.dlg().winId();
        QCOMPARE(w.dlg().windowHandle()->title(), QStringLiteral("puzzle.SUD* - Cellwick"));

        // The copy is this run's now: the one file in the folder, under this run's name.
        QCOMPARE(r.Copies().size(), 1);
        QVERIFY(r.HasCopy());
        // The clock waits for Play, then goes on from where it was.
        w.Ticks(30);
        QCOMPARE(w.board().GetTime(), 83400u);
        w.Command(ID_MODE_PLAY);
        w.Ticks(10);
        QCOMPARE(w.board().GetTime(), 84400u);

        // Save writes to the board's own file, asking nothing, and the copy goes.
        w.Command(ID_BOARD_SAVE);
        QVERIFY(w.prompt.m_dialogs.empty());
        CBoardWnd saved;
        QVERIFY(saved.LoadFromFile(strFile));
        QCOMPARE(saved.GetMode(), MODE_PLAY);
        for (int b = 0; b < 9; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                QVERIFY(saved.GetBox(b).m_cells[c].SameStateAs(left.GetBox(b).m_cells[c]));
            }
        }
        QVERIFY(!r.HasCopy());
        QCOMPARE(r.Copies(), QStringList());
    }

    void anUnsavedBoardIsNamedSoAndKeepsItsMode()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        CBoardWnd left;
        left.SetMode(MODE_SETUP);
        left.PlaceDigit(4, 4, 6);
        left.SetTime(42000);
        r.LeaveCopy(left.RecoveryCopyBytes(), 10, false);
        w.prompt.AnswerBox(IDYES);
        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked[0].strText,
                 kRestoreLead + "It is an unsaved board, with 42 seconds on the clock.");
        QVERIFY(w.board().SameStateAs(left));
        QCOMPARE(w.board().GetFileName(), std::string());
        QCOMPARE(w.ModePane(), std::string("Setup"));
        w.dlg().winId();
        QCOMPARE(w.dlg().windowHandle()->title(), QStringLiteral("Cellwick"));
    }

    void noRemovesTheCopyAndNoAnswerKeepsItForTheNextStart()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        CBoardWnd left;
        MakePlayedBoard(left, std::string(), 5000);
        const std::string strLeft = r.LeaveCopy(left.RecoveryCopyBytes());

        // Closed without an answer: the board stays empty, the copy waits for a later start.
        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(1));
        QVERIFY(w.board().SameStateAs(CBoardWnd{}));
        QVERIFY(Exists(strLeft));

        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(2));
        QVERIFY(w.board().SameStateAs(CBoardWnd{}));
        QCOMPARE(r.Copies(), QStringList());
        QCOMPARE(QDir(r.strFolder).entryList(QDir::Files | QDir::Hidden), QStringList());

        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(2));
    }

    void theNewestOfSeveralIsOfferedAndFiveAreKept()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        // Seven runs that ended, the newest with 7 s on its clock.
        for (int n = 1; n <= 7; ++n)
        {
            CBoardWnd left;
            MakePlayedBoard(left, std::string(), static_cast<std::uint32_t>(1000 * n));
            r.LeaveCopy(left.RecoveryCopyBytes(), 600 - 60 * n, n % 2 == 0);
        }
        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(w.prompt.m_asked[0].strText)
                    .endsWith("with 7 seconds on the clock."));
        // The two oldest went; the newest went with No; four wait.
        QCOMPARE(r.Copies().size(), 4);
        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        QVERIFY(QString::fromStdString(w.prompt.m_asked[1].strText)
                    .endsWith("with 6 seconds on the clock."));
        QCOMPARE(r.Copies().size(), 3);
        // No lock is left but the ones that belong to copies still waiting.
        QCOMPARE(QDir(r.strFolder).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 0);
    }

    // A link in a copy's place is ranked by its own date, not its target's, and never removed
    // with the oldest copies: it is refused when its turn comes and set aside, as the guide says.
    void aLinkToAnOldFileIsSetAsideNotRemoved_data()
    {
        QTest::addColumn<bool>("oldLink");
        QTest::newRow("a link made a minute ago") << false;
        QTest::newRow("a link made two days ago") << true;
    }
    void aLinkToAnOldFileIsSetAsideNotRemoved()
    {
        QFETCH(bool, oldLink);
        CRecoveryWindow r;
        CWindow& w = r.w();
        // Five copies left 10 to 50 minutes ago, the newest with 5 s on its clock.
        for (int n = 1; n <= 5; ++n)
        {
            CBoardWnd left;
            MakePlayedBoard(left, std::string(), static_cast<std::uint32_t>(1000 * (6 - n)));
            r.LeaveCopy(left.RecoveryCopyBytes(), 600 * n);
        }
        // And in a sixth copy's place a link to a copy elsewhere, written a day ago.
        CBoardWnd linked;
        MakePlayedBoard(linked, std::string(), 9000);
        const std::string strLink = r.LeaveCopy(linked.RecoveryCopyBytes(), 60);
        const std::string strElsewhere = r.dir.Path("elsewhere.SUD");
        QVERIFY(
            QFile::rename(QString::fromStdString(strLink), QString::fromStdString(strElsewhere)));
        {
            QFile target(QString::fromStdString(strElsewhere));
            QVERIFY(target.open(QIODevice::ReadWrite));
            target.setFileTime(QDateTime::currentDateTime().addDays(-1),
                               QFileDevice::FileModificationTime);
        }
        QCOMPARE(::symlink(strElsewhere.c_str(), strLink.c_str()), 0);
        if (oldLink)
        {
            const struct timeval times[2] = {{std::time(nullptr) - 2 * 86400, 0},
                                             {std::time(nullptr) - 2 * 86400, 0}};
            QCOMPARE(::lutimes(strLink.c_str(), times), 0);
        }
        const QString strBase = QFileInfo(QString::fromStdString(strLink)).completeBaseName();
        const QString strAside =
            r.strFolder + QStringLiteral("/unreadable-") + strBase + QStringLiteral(".SUD");

        if (!oldLink)
        {
            // The newest: refused and set aside first, then the newest copy is asked about.
            w.prompt.AnswerBox(IDOK);
        }
        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        QVERIFY(!w.prompt.m_asked.empty());
        QVERIFY(w.prompt.m_asked.back().strText.find("with 5 seconds on the clock.") !=
                std::string::npos);
        QVERIFY(QFileInfo::exists(QString::fromStdString(strElsewhere)));
        if (!oldLink)
        {
            QCOMPARE(w.prompt.m_asked.size(), std::size_t(2));
            QVERIFY(w.prompt.m_asked[0].strText.find("is a symbolic link") != std::string::npos);
            QVERIFY(QFileInfo(strAside).isSymLink());
            QVERIFY(!QFileInfo(QString::fromStdString(strLink)).isSymLink());
            return;
        }
        // The oldest of the six is a link: the oldest copy went in its place, and the link
        // waits for its turn.
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(1));
        QVERIFY(QFileInfo(QString::fromStdString(strLink)).isSymLink());
        for (int n = 0; n < 3; ++n)
        {
            w.prompt.AnswerBox(IDNO);
            w.dlg().OfferRecoveredBoard();
        }
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(4));
        w.prompt.AnswerBox(IDOK);
        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(5));
        QVERIFY(w.prompt.m_asked[4].strText.find("is a symbolic link") != std::string::npos);
        QVERIFY(QFileInfo(strAside).isSymLink());
    }

    void aLiveRunsCopyIsNeverOffered()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        // Another Cellwick running beside this one, with unsaved changes of its own.
        CRecoveryStore other(r.strFolder);
        CWindow otherWindow;
        otherWindow.dlg().KeepRecoveryCopies(other);
        otherWindow.Place(0, 0);
        otherWindow.Ticks(kTwoSeconds);
        other.Flush();
        QVERIFY(Exists(other.OwnPath()));
        // And this run's own copy.
        w.Place(8, 8);
        w.Ticks(kTwoSeconds);
        QVERIFY(r.HasCopy());

        w.dlg().OfferRecoveredBoard();
        otherWindow.dlg().OfferRecoveredBoard();
        QVERIFY(w.prompt.m_asked.empty());
        QVERIFY(otherWindow.prompt.m_asked.empty());
        QVERIFY(Exists(other.OwnPath()));
        QVERIFY(r.HasCopy());
        QCOMPARE(r.Copies().size(), 2);
    }

    void anUnreadableCopyIsPutAsideAndTheNextOneOffered_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short") << "cut short"
                                   << "is not a whole recovery copy";
        QTest::newRow("hostile") << "hostile"
                                 << "is not a whole recovery copy";
        QTest::newRow("too large") << "too large"
                                   << "is too large to be a puzzle file";
        QTest::newRow("a folder") << "a folder"
                                  << "Is a directory";
        // Read as a file is, a FIFO would hold up the start until someone writes to it.
        QTest::newRow("a FIFO") << "a FIFO"
                                << "it is not a regular file";
        // Taken over, a link would lead this run's later copies to the file it names.
        QTest::newRow("a link to a whole copy elsewhere") << "a link"
                                                          << "is a symbolic link";
        QTest::newRow("breaks the rules") << "breaks the rules"
                                          << "The puzzle breaks the rules";
    }
    void anUnreadableCopyIsPutAsideAndTheNextOneOffered()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        CRecoveryWindow r;
        CWindow& w = r.w();
        r.LeaveOlderCopy();

        CBoardWnd newer;
        MakePlayedBoard(newer, std::string(), 1000);
        std::string bytes = newer.RecoveryCopyBytes();
        if (kind == QLatin1String("cut short"))
        {
            bytes.resize(bytes.size() / 2);
        }
        else if (kind == QLatin1String("hostile"))
        {
            bytes = std::string("[RECOVERY]\nEND=1\nFILEPARTS=99999\n\0\xff\xfe[[[", 40);
        }
        else if (kind == QLatin1String("breaks the rules"))
        {
            // A copy with one digit twice in the top row, as no Cellwick writes.
            const std::string strFrom = "[DIGIT(0,1)]\r\nSELECTED=";
            bytes.replace(bytes.find(strFrom) + strFrom.size(), 1, 1, solved_grid::kDigits[0]);
        }
        const std::string strNewer = r.LeaveCopy(bytes, 60);
        if (kind == QLatin1String("too large"))
        {
            QCOMPARE(::truncate(strNewer.c_str(), 17 * 1024 * 1024), 0);
        }
        else if (kind == QLatin1String("a folder"))
        {
            QVERIFY(QFile::remove(QString::fromStdString(strNewer)));
            QVERIFY(QDir().mkdir(QString::fromStdString(strNewer)));
        }
        else if (kind == QLatin1String("a FIFO"))
        {
            QVERIFY(QFile::remove(QString::fromStdString(strNewer)));
            QCOMPARE(::mkfifo(strNewer.c_str(), 0600), 0);
        }
        const std::string strElsewhere = r.dir.Path("elsewhere.SUD");
        if (kind == QLatin1String("a link"))
        {
            QVERIFY(QFile::rename(QString::fromStdString(strNewer),
                                  QString::fromStdString(strElsewhere)));
            QCOMPARE(::symlink(strElsewhere.c_str(), strNewer.c_str()), 0);
        }
        const qint64 nSize = QFileInfo(QString::fromStdString(strNewer)).size();
        const QString strBase = QFileInfo(QString::fromStdString(strNewer)).completeBaseName();

        w.prompt.AnswerBox(IDOK);
        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        const std::string strAside =
            (r.strFolder + QStringLiteral("/unreadable-") + strBase + QStringLiteral(".SUD"))
                .toStdString();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(2));
        const CScriptedPrompt::CAsked& refused = w.prompt.m_asked[0];
        QCOMPARE(refused.nType, MB_OK | MB_ICONEXCLAMATION);
        QCOMPARE(refused.strCaption, std::string("Restore"));
        QVERIFY2(refused.strText.find(kRefusedLead + strNewer + "\n\n") == 0,
                 refused.strText.c_str());
        QVERIFY2(refused.strText.find(reason.toStdString()) != std::string::npos,
                 refused.strText.c_str());
        QVERIFY(refused.strText.find("The copy has been put aside as\n" + strAside) !=
                std::string::npos);
        // Renamed, not removed, and not read in full to be refused.
        QVERIFY(!Exists(strNewer));
        const QFileInfo after(QString::fromStdString(strAside));
        QVERIFY(after.exists());
        QCOMPARE(after.size(), nSize);
        // The older copy is the one asked about; the board stays as it was.
        QVERIFY(w.prompt.m_asked[1].strText.find("with 9 seconds on the clock.") !=
                std::string::npos);
        QVERIFY(w.board().SameStateAs(CBoardWnd{}));
        // A later start asks about neither.
        w.dlg().OfferRecoveredBoard();
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(2));
        if (kind == QLatin1String("a link"))
        {
            QVERIFY(QFileInfo(QString::fromStdString(strAside)).isSymLink());
            QCOMPARE(QFileInfo(QString::fromStdString(strElsewhere)).size(), nSize);
        }
    }

    void aLockThatIsNoFileNeverHoldsUpTheStart_data()
    {
        QTest::addColumn<QString>("fifo");
        // The lock itself, and the file QLockFile makes beside a stale lock while it removes it.
        QTest::newRow("a FIFO as the lock") << ".lock";
        QTest::newRow("a FIFO beside a stale lock") << ".lock.rmlock";
    }
    void aLockThatIsNoFileNeverHoldsUpTheStart()
    {
        QFETCH(QString, fifo);
        CRecoveryWindow r;
        CWindow& w = r.w();
        r.LeaveOlderCopy();
        CBoardWnd newer;
        MakePlayedBoard(newer, std::string(), 1000);
        const std::string strNewer =
            r.LeaveCopy(newer.RecoveryCopyBytes(), 60, fifo != QLatin1String(".lock"));
        const std::string strFifo = strNewer.substr(0, strNewer.size() - 4) + fifo.toStdString();
        QCOMPARE(::mkfifo(strFifo.c_str(), 0600), 0);

        // Whoever opens the FIFO to read it waits for a writer. The watchdog is that writer,
        // so that a start that reads it fails this test instead of hanging: its open succeeds
        // only while a reader is there, and the end of the file it then gives lets the read go.
        std::atomic<bool> bDone{false};
        std::atomic<bool> bRead{false};
        std::thread watchdog(
            [&]()
            {
                while (!bDone)
                {
                    const int fd = ::open(strFifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0)
                    {
                        bRead = true;
                        ::close(fd);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        bDone = true;
        watchdog.join();

        QVERIFY(!bRead);
        // The copy that cannot be told stays as it is, untouched; the next one is offered.
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(1));
        QVERIFY(w.prompt.m_asked[0].strText.find("with 9 seconds on the clock.") !=
                std::string::npos);
        QVERIFY(Exists(strNewer));
        struct stat st = {};
        QCOMPARE(::lstat(strFifo.c_str(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    void aLockWithThisProcesssNumberIsToldByItsHolder_data()
    {
        QTest::addColumn<bool>("held");
        // In a new process namespace every start may get the same number: the killed run's lock
        // then names this process, alive and of the program's name.
        QTest::newRow("left by an earlier process") << false;
        // The same number in another namespace, whose run is alive and holds its lock.
        QTest::newRow("held by a live run elsewhere") << true;
    }
    void aLockWithThisProcesssNumberIsToldByItsHolder()
    {
        QFETCH(bool, held);
        CRecoveryWindow r;
        CWindow& w = r.w();
        CBoardWnd left;
        MakePlayedBoard(left, std::string(), 4000);
        const std::string strLeft = r.LeaveCopy(left.RecoveryCopyBytes(), 60, false);
        const QString strLock =
            QString::fromStdString(strLeft.substr(0, strLeft.size() - 4) + ".lock");
        // The lock as this process writes one: its number, name, host and boot.
        {
            const QString strMine = QString::fromStdString(r.dir.Path("mine.lock"));
            QLockFile mine(strMine);
            QVERIFY(mine.tryLock(0));
            QFile file(strMine);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QFile copy(strLock);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QVERIFY(copy.write(file.readAll()) > 0);
        }
        QFile holder(strLock);
        if (held)
        {
            QVERIFY(holder.open(QIODevice::ReadOnly));
            QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
        }
        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        if (held)
        {
            QVERIFY(w.prompt.m_asked.empty());
            QVERIFY(Exists(strLeft));
            QVERIFY(QFileInfo::exists(strLock));
        }
        else
        {
            QCOMPARE(w.prompt.m_asked.size(), std::size_t(1));
            QVERIFY(w.prompt.m_asked[0].strText.find("with 4 seconds on the clock.") !=
                    std::string::npos);
            QCOMPARE(r.Copies(), QStringList());
            QVERIFY(!QFileInfo::exists(strLock));
        }
    }

    void aFileFromTheCommandLineOpensAfterTheQuestion()
    {
        CRecoveryWindow r;
        CWindow& w = r.w();
        CBoardWnd left;
        MakePlayedBoard(left, std::string(), 3000);
        r.LeaveCopy(left.RecoveryCopyBytes());
        const std::string strFile = r.dir.Path("file.SUD");
        {
            CBoardWnd file;
            file.SetMode(MODE_SETUP);
            file.PlaceDigit(8, 8, 0);
            QVERIFY(file.SaveToFile(strFile));
        }
        // As the program starts with a file: the question, then Open, which asks to save the
        // board put back first.
        w.prompt.AnswerBox(IDYES);
        w.prompt.AnswerBox(IDNO);
        w.dlg().OfferRecoveredBoard();
        w.dlg().OpenBoardFile(strFile);
        QCOMPARE(w.prompt.m_asked.size(), std::size_t(2));
        QVERIFY(w.prompt.m_asked[0].strText.find(kRestoreLead) == 0);
        QCOMPARE(w.prompt.m_asked[1].strText, std::string("Shall I save this board first"));
        QCOMPARE(w.board().GetFileName(), strFile);
        QVERIFY(!r.HasCopy());
        QCOMPARE(r.Copies(), QStringList());
    }

    void aFailedWriteIsSilentForThePlayerAndLoggedOnce()
    {
        // The folder cannot be made: a file stands where it would go.
        CRecoveryWindow r("blocked");
        {
            std::ofstream block(r.dir.Path("blocked"));
        }
        CWindow& w = r.w();
        g_nRecoveryWarnings = 0;
        g_pPreviousHandler = qInstallMessageHandler(CountingHandler);
        for (int x = 0; x < 3; ++x)
        {
            w.Place(x, 0);
            w.Ticks(kTwoSeconds);
            r.store().Flush();
        }
        w.dlg().WriteRecoveryCopyNow();
        qInstallMessageHandler(g_pPreviousHandler);
        QCOMPARE(r.keeper().GetWriteCount(), 4);
        QCOMPARE(r.store().Counts().nFailures, 4);
        QCOMPARE(g_nRecoveryWarnings.load(), 1);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.board().IsModified(), true);
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
