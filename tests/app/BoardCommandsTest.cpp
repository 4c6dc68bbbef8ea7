// The board commands with scripted answers: the save prompt before discarding a board, Save and
// Save As, Open, Restart play, Exit and About, and the failures each must survive.
#include "MainDlgFixture.h"

#include "platform/qt/HelpViewer.h"
#include "support/BoardFile.h"
#include "support/ScratchDir.h"
#include "support/SolvedBoard.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <sstream>

using fixture::CWindow;

namespace
{
// Binary mode matters: the file's line ends reach the caller unchanged on every platform, and a
// later check searches for "\r\n" explicitly. A file that cannot be opened gives an empty string
// rather than an error, so a search in the result simply fails.
std::string ReadAll(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Exists(const std::string& strPath)
{
    return QFile::exists(QString::fromStdString(strPath));
}

// Walks all 81 index pairs and stops at the first digit that is not 0, the value of an empty cell.
bool BoardIsEmpty(CBoardWnd& board)
{
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            if (board.GetDigit(b, c) != 0)
            {
                return false;
            }
        }
    }
    return true;
}

// A puzzle file with the top-left cell given as 9, saved in the given mode and time.
std::string WritePuzzle(const CScratchDir& dir, const char* pszName, int nMode, int nTime)
{
    const std::string strPath = dir.Path(pszName);
    // nTime counts milliseconds and must not be negative, because the cast would wrap it to a huge
    // value. 83400, for example, is 83.4 seconds and shows as 1:23 once loaded.
    board_file::WriteOneGiven(strPath, nMode, static_cast<std::uint32_t>(nTime));
    return strPath;
}

// The commands that would throw away the current board and so must ask first.
enum class ECommand
{
    New,
    Restart,
    Open,
    Exit
};

// Each value joins the button pressed in the save box with what happens next: whether the board
// already has a file name, and how the save dialog or the write turns out. The last two need no
// further step.
enum class EAnswer
{
    YesWithName,
    YesWithoutName,
    YesCancelledDialog,
    YesWriteFails,
    No,
    Cancel
};
} // namespace

// QtTest carries column values in QVariant, so both enums must be known to the meta-type system
// before addColumn and QFETCH use them. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ECommand)
Q_DECLARE_METATYPE(EAnswer)

class BoardCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs this slot with the test of the same name without _data and runs that test once
    // per row. Crossing 4 commands with 6 answers gives 24 rows.
    void discardingCommandsAskFirst_data()
    {
        QTest::addColumn<ECommand>("command");
        QTest::addColumn<EAnswer>("answer");
        const std::pair<const char*, ECommand> commands[] = {{"new", ECommand::New},
                                                             {"restart", ECommand::Restart},
                                                             {"open", ECommand::Open},
                                                             {"exit", ECommand::Exit}};
        const std::pair<const char*, EAnswer> answers[] = {
            {"yes, named", EAnswer::YesWithName},
            {"yes, unnamed", EAnswer::YesWithoutName},
            {"yes, dialog cancelled", EAnswer::YesCancelledDialog},
            {"yes, write fails", EAnswer::YesWriteFails},
            {"no", EAnswer::No},
            {"cancel", EAnswer::Cancel}};
        for (const auto& command : commands)
        {
            for (const auto& answer : answers)
            {
                // The QByteArray on the left makes + join the texts, since two plain const char
                // pointers cannot be added. A row is then named, for example, "new / yes, named".
                // The values must follow in the order of the addColumn calls.
                QTest::newRow(QByteArray(command.first) + " / " + answer.first)
                    << command.second << answer.second;
            }
        }
    }

    // Builds a board in play with one given and one unsaved change, scripts the answers, runs the
    // command and checks the question. The rows then part: 12 of the 24 must leave the board
    // untouched, and the other 12 must carry the command out.
    void discardingCommandsAskFirst()
    {
        QFETCH(ECommand, command);
        QFETCH(EAnswer, answer);
        const CScratchDir dir;
        const std::string strOpen = WritePuzzle(dir, "other.SUD", MODE_PAUSED, 5000);
        const std::string strNamed = dir.Path("named.SUD");
        const std::string strChosen = dir.Path("chosen.SUD");
        // The folder missing-folder is not created, so a write to this path has to fail.
        const std::string strBroken = dir.Path("missing-folder/x.SUD");

        CWindow w;
        // A spy records only signals emitted after it is made, so it has to exist before the
        // command that may close the dialog.
        QSignalSpy finished(&w.dlg(), &QDialog::finished);
        // A digit placed before play begins is a given, and one placed after it is a move. Restart
        // is later expected to keep the first and drop the second, so this order matters.
        w.Place(0, 0); // a given
        w.Command(ID_MODE_PLAY);
        std::string strFileName;
        if (answer == EAnswer::YesWithName || answer == EAnswer::YesWriteFails)
        {
            strFileName = answer == EAnswer::YesWithName ? strNamed : strBroken;
            if (answer == EAnswer::YesWithName)
            {
                // Saving first gives the board a name and clears its modified state. The change
                // placed below must therefore come after this save, or there would be nothing to
                // ask about.
                w.prompt.AnswerSave(strFileName);
                w.Command(ID_BOARD_SAVEAS);
                QCOMPARE(w.board().GetFileName(), strFileName);
            }
        }
        w.Place(1, 0); // the change that may be lost
        QVERIFY(w.board().IsModified());
        // The checks below read the recorded questions from index 0, so nothing from the
        // preparation may remain.
        w.prompt.Clear();

        int nBox = IDCANCEL;
        // Answers are queued before the command runs, because the boxes and dialogs come up while
        // w.Command is still working. YesWithName queues no file name: the board already has one,
        // and the save should go straight to it.
        switch (answer)
        {
        case EAnswer::YesWithName:
            nBox = IDYES;
            break;
        case EAnswer::YesWithoutName:
            nBox = IDYES;
            w.prompt.AnswerSave(strChosen);
            break;
        case EAnswer::YesCancelledDialog:
            nBox = IDYES;
            w.prompt.AnswerSave("");
            break;
        case EAnswer::YesWriteFails:
            nBox = IDYES;
            w.prompt.AnswerSave(strBroken);
            break;
        case EAnswer::No:
            nBox = IDNO;
            break;
        case EAnswer::Cancel:
            nBox = IDCANCEL;
            break;
        }
        w.prompt.AnswerBox(nBox);
        if (command == ECommand::Open)
        {
            w.prompt.AnswerOpen(strOpen);
        }
        // The last branch takes whatever is left, so a new ECommand value would run Exit until it
        // gets a branch of its own.
        const UINT nID = command == ECommand::New       ? ID_BOARD_NEW
                         : command == ECommand::Restart ? ID_BOARD_RESTART
                         : command == ECommand::Open    ? ID_BOARD_OPEN
                                                        : ID_BOARD_EXIT;
        w.Command(nID);

        // QVERIFY leaves the test on failure, so m_asked[0] is not read from an empty list.
        QVERIFY(!w.prompt.m_asked.empty());
        QCOMPARE(w.prompt.m_asked[0].strText, std::string("Shall I save this board first"));
        QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Save"));
        QCOMPARE(w.prompt.m_asked[0].nType, MB_YESNOCANCEL | MB_ICONQUESTION);

        // Yes leads on only if the save succeeds: a cancelled save dialog or a failed write must
        // stop the command just as Cancel does. No goes on without saving.
        const bool bSaved = answer == EAnswer::YesWithName || answer == EAnswer::YesWithoutName;
        const bool bGoesOn = bSaved || answer == EAnswer::No;
        if (bSaved)
        {
            const std::string strWritten = answer == EAnswer::YesWithName ? strNamed : strChosen;
            // SolutionIndex counts from 0 while the file stores the digit itself, hence the + 1:
            // index 4 would be written as SELECTED=5. In the named case this also shows that the
            // second save took in the change made after the first.
            QVERIFY(ReadAll(strWritten)
                        .find("SELECTED=" + std::to_string(fixture::SolutionIndex(1, 0) + 1)) !=
                    std::string::npos);
        }
        if (answer == EAnswer::YesWriteFails)
        {
            // The failure is explained, naming the file.
            QCOMPARE(w.prompt.m_asked.size(), size_t{2});
            QVERIFY(w.prompt.m_asked[1].strText.find(strBroken) != std::string::npos);
            // The mask leaves only the button bits of nType, so the box must have a lone OK
            // button. The next check accepts any icon but insists that there is one.
            QCOMPARE(w.prompt.m_asked[1].nType & MB_TYPEMASK, MB_OK);
            QVERIFY((w.prompt.m_asked[1].nType & MB_ICONMASK) != 0);
        }
        QCOMPARE(w.prompt.m_nUnscripted, 0);

        // Cancel, a cancelled save dialog and a failed write all end here, whatever the command
        // was.
        if (!bGoesOn)
        {
            // The board is kept as it was: unsaved, with its change, mode and file name.
            QVERIFY(w.board().IsModified());
            // This index pair does not name the cell that Place(1, 0) fills, so it must still be
            // empty. The change itself is looked up through its box on the next line.
            QCOMPARE(w.board().GetDigit(1, 0), 0); // box 0, cell 1 holds the change
            QVERIFY(w.board().GetBox(0).GetDigit(1) != 0);
            QCOMPARE(w.board().GetMode(), MODE_PLAY);
            // A path that could not be written must not become the board's name.
            QCOMPARE(w.board().GetFileName(),
                     answer == EAnswer::YesWriteFails ? std::string() : strFileName);
            QCOMPARE(finished.count(), 0);
            // The save dialog is the one dialog these rows may bring up. An open dialog would mean
            // that Open went ahead although the save had not been settled.
            QVERIFY(w.prompt.m_dialogs.size() <= 1);
            if (command == ECommand::Open)
            {
                QCOMPARE(std::count(w.prompt.m_dialogs.begin(), w.prompt.m_dialogs.end(),
                                    std::string("open")),
                         0);
            }
            return;
        }
        switch (command)
        {
        case ECommand::New:
            QVERIFY(BoardIsEmpty(w.board()));
            QCOMPARE(w.board().GetMode(), MODE_SETUP);
            QCOMPARE(w.board().GetFileName(), std::string());
            QCOMPARE(w.ModePane(), std::string("Setup"));
            break;
        case ECommand::Restart:
            // The given survives and the move is gone. The name is dropped even in the row where
            // the board had one, so a later Save cannot overwrite that file unasked.
            QCOMPARE(w.board().GetBox(0).GetDigit(0), fixture::SolutionIndex(0, 0) + 1);
            QCOMPARE(w.board().GetBox(0).GetDigit(1), 0);
            QCOMPARE(w.board().GetMode(), MODE_PLAY);
            QCOMPARE(w.board().GetFileName(), std::string());
            QCOMPARE(w.ModePane(), std::string("Playing - 0:00"));
            break;
        case ECommand::Open:
            QCOMPARE(w.board().GetBox(0).GetDigit(0), 9);
            QCOMPARE(w.board().GetMode(), MODE_PAUSED);
            QCOMPARE(w.board().GetFileName(), strOpen);
            // The time comes from the file and stays exact, since a paused clock does not run.
            QCOMPARE(w.board().GetTime(), 5000u);
            QCOMPARE(w.ModePane(), std::string("Paused"));
            break;
        case ECommand::Exit:
            QCOMPARE(finished.count(), 1);
            // The checks after the switch describe the board that replaces the old one, and Exit
            // brings no such board.
            return;
        }
        // Whichever way the new board came about, it starts unmodified and without history, so
        // Undo cannot reach back into the discarded one.
        QVERIFY(!w.board().IsModified());
        QCOMPARE(w.board().GetUndoCount(), 0);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
    }

    // A fresh window holds an unmodified board, and New leaves another, so neither New nor Exit
    // has anything to ask about.
    void unmodifiedBoardIsDiscardedWithoutAsking()
    {
        CWindow w;
        w.Command(ID_BOARD_NEW);
        QVERIFY(w.prompt.m_asked.empty());
        QVERIFY(BoardIsEmpty(w.board()));
        QSignalSpy finished(&w.dlg(), &QDialog::finished);
        w.Command(ID_BOARD_EXIT);
        QCOMPARE(finished.count(), 1);
        QVERIFY(w.prompt.m_asked.empty());
    }

    // Follows one window through the ways a board gains and loses its file name. The prompt is not
    // cleared in between, so the dialog counts are running totals for the whole test.
    void saveGoesBackToTheSameFile()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("a.SUD");
        CWindow w;

        // Without a name Save is Save As.
        w.Place(0, 0);
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVE);
        QCOMPARE(w.prompt.m_dialogs.size(), size_t{1});
        QCOMPARE(w.board().GetFileName(), strPath);
        QVERIFY(!w.board().IsModified());

        // Then Save writes there without a dialog, even with nothing changed.
        w.Place(1, 0);
        w.Command(ID_BOARD_SAVE);
        // The total is still 1, so this Save went to the known name without a dialog.
        QCOMPARE(w.prompt.m_dialogs.size(), size_t{1});
        QVERIFY(!w.board().IsModified());
        // The board is unmodified now. With the file removed, its return proves that Save really
        // writes and does not skip an unchanged board.
        QFile::remove(QString::fromStdString(strPath));
        w.Command(ID_BOARD_SAVE);
        QVERIFY(Exists(strPath));
        QCOMPARE(w.prompt.m_dialogs.size(), size_t{1});

        // After Open, Save writes back to the opened file.
        const std::string strOther = WritePuzzle(dir, "b.SUD", MODE_SETUP, 0);
        // No box answer is queued, because the board was just saved and Open has nothing to ask
        // about.
        w.prompt.AnswerOpen(strOther);
        w.Command(ID_BOARD_OPEN);
        w.Place(4, 4);
        w.Command(ID_BOARD_SAVE);
        QCOMPARE(w.prompt.m_dialogs.size(), size_t{2}); // the open dialog only
        // Cell (4, 4) is the centre whether the pair is read as column and row or as box and cell,
        // so the section name needs no conversion. Searching for the header and value together
        // ties the digit to this cell.
        QVERIFY(ReadAll(strOther).find("[DIGIT(4,4)]\r\nSELECTED=" +
                                       std::to_string(fixture::SolutionIndex(4, 4) + 1)) !=
                std::string::npos);

        // After Restart play there is no name: Save asks again.
        w.Command(ID_MODE_PLAY);
        w.Command(ID_BOARD_RESTART);
        QCOMPARE(w.board().GetFileName(), std::string());
        w.prompt.AnswerSave("");
        w.Command(ID_BOARD_SAVE);
        // The latest dialog is a save dialog, which shows that Restart took the name away.
        QCOMPARE(w.prompt.m_dialogs.back(), std::string("save"));
        QCOMPARE(w.prompt.m_nUnscripted, 0);
    }

    void failedSaveKeepsTheBoardModifiedAndNamed()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("a.SUD");
        CWindow w;
        w.Place(0, 0);
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVEAS);
        // Read now, because the file is removed below. The check at the end makes sure that the
        // first save had really written something.
        const std::string strBefore = ReadAll(strPath);
        w.Place(1, 0);

        // The file's place becomes a folder: the write cannot succeed.
        QFile::remove(QString::fromStdString(strPath));
        // mkpath makes a.SUD itself a folder, with sub inside it. The file must be gone first, or
        // it would block the path.
        QVERIFY(QDir().mkpath(QString::fromStdString(strPath + "/sub")));
        w.prompt.Clear();
        w.Command(ID_BOARD_SAVE);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QVERIFY(w.prompt.m_asked[0].strText.find(strPath) != std::string::npos);
        QVERIFY(w.board().IsModified());
        // The name stays, so the user can try Save again once the obstacle is gone.
        QCOMPARE(w.board().GetFileName(), strPath);

        // Save As to a place that cannot be written: the same, and the old name stays.
        const std::string strBroken = dir.Path("no/such/dir.SUD");
        w.prompt.AnswerSave(strBroken);
        w.Command(ID_BOARD_SAVEAS);
        // The first failure is still in the list, so this one is the second entry.
        QCOMPARE(w.prompt.m_asked.size(), size_t{2});
        QVERIFY(w.prompt.m_asked[1].strText.find(strBroken) != std::string::npos);
        QVERIFY(w.board().IsModified());
        QCOMPARE(w.board().GetFileName(), strPath);
        QVERIFY(!strBefore.empty());
    }

    void openStartsTheLoadedClockAndEmptiesTheHistory()
    {
        const CScratchDir dir;
        // 83400 ms is 1 minute 23.4 seconds, and the pane drops the fraction: "Playing - 1:23".
        const std::string strPath = WritePuzzle(dir, "p.SUD", MODE_PLAY, 83400);
        CWindow w;
        // Two moves give the old board a history and make it modified. Open must therefore ask,
        // and its success must empty that history.
        w.Place(0, 0);
        w.Place(1, 0);
        w.prompt.AnswerBox(IDNO);
        w.prompt.AnswerOpen(strPath);
        w.Command(ID_BOARD_OPEN);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.ModePane(), std::string("Playing - 1:23"));
        QCOMPARE(w.board().GetUndoCount(), 0);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        QVERIFY(!w.MenuEnabled(ID_BOARD_UNDO));
        QVERIFY(w.Pressed(ID_MODE_PLAY));
        // A tick is worth 100 ms: ten of them take 83400 to 84400, which turns the pane to 1:24.
        // This shows that the clock runs on from the loaded time without Play being pressed.
        w.Ticks(10);
        QCOMPARE(w.board().GetTime(), 84400u);
        QCOMPARE(w.ModePane(), std::string("Playing - 1:24"));
    }

    // A board with every cell filled has nothing left to play: pasted and played, or opened in
    // play or paused, it is complete, its clock stopped, and no Done box comes for it.
    void aFullBoardIsCompleteOncePlayedOrOpened_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pasted and played") << QStringLiteral("paste");
        QTest::newRow("opened in play") << QStringLiteral("play");
        QTest::newRow("opened paused") << QStringLiteral("paused");
    }
    // All three rows end in the same checks: the ways in differ, but the complete board they lead
    // to must not.
    void aFullBoardIsCompleteOncePlayedOrOpened()
    {
        QFETCH(QString, how);
        const CScratchDir dir;
        CWindow w;
        if (how == QLatin1String("paste"))
        {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(solved_grid::kDigits));
            w.Command(ID_BOARD_PASTE);
            // Pasting alone leaves a full board in setup. It becomes complete only when play
            // begins.
            QCOMPARE(w.board().GetMode(), MODE_SETUP);
            w.Command(ID_MODE_PLAY);
        }
        else
        {
            // As a hand-edited file, or another program, leaves it: every cell filled, in play.
            CBoardWnd full;
            full.SetMode(MODE_PLAY);
            solved_grid::PlaceAll(full);
            // The mode is set again after filling, so the file says play or paused whatever
            // filling did to it.
            full.SetMode(how == QLatin1String("play") ? MODE_PLAY : MODE_PAUSED);
            full.SetTime(61000);
            const std::string strPath = dir.Path("full.SUD");
            QVERIFY(full.SaveToFile(strPath));
            w.prompt.AnswerOpen(strPath);
            w.Command(ID_BOARD_OPEN);
        }
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(w.ModePane(), std::string("Complete"));
        QVERIFY(!w.Pressed(ID_MODE_PLAY));
        QVERIFY(!w.MenuEnabled(ID_BOARD_HINT));
        const std::uint32_t nTime = w.board().GetTime();
        // Twenty ticks would add 2000 ms if the clock were still running.
        w.Ticks(20);
        QCOMPARE(w.board().GetTime(), nTime);
        QVERIFY(w.prompt.m_asked.empty());
        // Setup starts a new board, as on any complete board.
        w.Command(ID_MODE_SETUP);
        QCOMPARE(w.board().GetDigit(0, 0), 0);
    }

    void openFailureLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("no puzzle in it") << "empty";
        QTest::newRow("only other sections") << "foreign";
        QTest::newRow("gone") << "missing";
        QTest::newRow("too large, though it begins as a puzzle") << "large";
    }

    void openFailureLeavesEverythingAsItWas()
    {
        QFETCH(QString, kind);
        const CScratchDir dir;
        const std::string strSaved = dir.Path("mine.SUD");
        std::string strBad = dir.Path("bad.SUD");
        if (kind == QLatin1String("folder"))
        {
            QVERIFY(QDir().mkpath(QString::fromStdString(strBad)));
        }
        else if (kind == QLatin1String("empty"))
        {
            // Opening the stream for output creates the file with no bytes in it. The temporary
            // closes it at the end of the statement.
            std::ofstream(strBad, std::ios::binary).flush();
        }
        else if (kind == QLatin1String("foreign"))
        {
            std::ofstream(strBad, std::ios::binary) << "[fonts]\r\nsize=3\r\n";
        }
        else if (kind == QLatin1String("large"))
        {
            // A valid beginning leaves the size as the reason for refusal. The temporary stream is
            // closed before resize stretches the file to 17 * 1024 * 1024 = 17,825,792 bytes.
            std::ofstream(strBad, std::ios::binary) << "[GENERAL]\r\nMODE=2\r\n";
            QVERIFY(QFile::resize(QString::fromStdString(strBad), 17 * 1024 * 1024));
        }

        CWindow w;
        w.Place(0, 0);
        w.prompt.AnswerSave(strSaved);
        w.Command(ID_BOARD_SAVEAS);
        w.Command(ID_MODE_PLAY);
        // 25 ticks make 2500 ms, which the pane shows as 0:02.
        w.Ticks(25);
        w.Place(1, 0);
        w.Place(2, 0);
        const int nUndo = w.board().GetUndoCount();
        // Three digits were placed but only two steps count, because the one from setup is no
        // longer in the history once play has begun.
        QCOMPARE(nUndo, 2);

        w.prompt.Clear();
        w.prompt.AnswerBox(IDNO);
        w.prompt.AnswerOpen(strBad);
        w.Command(ID_BOARD_OPEN);
        // The first entry is the save question, answered No, and the second is the report of the
        // failed open.
        QCOMPARE(w.prompt.m_asked.size(), size_t{2});
        QVERIFY(w.prompt.m_asked[1].strText.find(strBad) != std::string::npos);
        if (kind == QLatin1String("large"))
        {
            // The path appears twice in this message, once in the general line and once in the
            // reason. The other kinds are held only to naming the file.
            QCOMPARE(w.prompt.m_asked[1].strText, "Cellwick could not open the file\n" + strBad +
                                                      "\n\n" + strBad +
                                                      " is too large to be a puzzle file");
        }
        QCOMPARE(w.prompt.m_asked[1].nType & MB_TYPEMASK, MB_OK);
        QCOMPARE(w.board().GetFileName(), strSaved);
        QCOMPARE(w.board().GetUndoCount(), nUndo);
        QCOMPARE(w.board().GetTime(), 2500u);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        // Answering No allows the board to be discarded, but that must not happen until the new
        // file has loaded. The change, history, time and name are all still here.
        QVERIFY(w.board().IsModified());
        QVERIFY(w.board().GetBox(0).GetDigit(2) != 0);
        QCOMPARE(w.ModePane(), std::string("Playing - 0:02"));
    }

    // No in the save box followed by a cancelled open dialog must keep the change and its undo
    // step: the No counts only if the open goes through.
    void cancelledDialogsChangeNothing()
    {
        CWindow w;
        w.Place(0, 0);
        w.prompt.AnswerBox(IDNO);
        w.prompt.AnswerOpen("");
        w.Command(ID_BOARD_OPEN);
        QVERIFY(w.board().IsModified());
        QCOMPARE(w.board().GetUndoCount(), 1);
        w.prompt.AnswerSave("");
        w.Command(ID_BOARD_SAVEAS);
        QVERIFY(w.board().IsModified());
        QCOMPARE(w.board().GetFileName(), std::string());
        QCOMPARE(w.prompt.m_nUnscripted, 0);
    }

    void undoCommandWithAndWithoutHistory()
    {
        CWindow w;
        // With no history the command must do nothing, not even change the mode.
        w.Command(ID_BOARD_UNDO);
        QCOMPARE(w.board().GetMode(), MODE_SETUP);
        w.Place(0, 0);
        w.Place(1, 0);
        // Steps come back last first, so cell 1 is emptied while cell 0 keeps its digit.
        w.Command(ID_BOARD_UNDO);
        QCOMPARE(w.board().GetBox(0).GetDigit(1), 0);
        QVERIFY(w.board().GetBox(0).GetDigit(0) != 0);
        QVERIFY(w.Enabled(ID_BOARD_UNDO));
        w.Command(ID_BOARD_UNDO);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        // Undoing every step brings back the starting board, which no longer counts as modified.
        QVERIFY(!w.board().IsModified());
    }

    void helpCommandsOpenTheViewerAndLeaveTheBoardAlone()
    {
        CWindow w;
        w.Command(ID_MODE_PLAY);
        w.Place(0, 0);
        // The same checks follow each command, so a viewer left open by one must not disturb the
        // next. It is not modal, which is why w.Command returns while it is still visible.
        for (const UINT nID : {ID_HELP_OVERVIEW, ID_HELP_TOPICS, ID_HELP_WHATSNEW})
        {
            w.Command(nID);
            CHelpViewer* pViewer = CHelpViewer::ForOwner(&w.dlg());
            QVERIFY(pViewer != nullptr);
            QVERIFY(pViewer->isVisible());
            QVERIFY(!pViewer->isModal());
            QCOMPARE(w.board().GetMode(), MODE_PLAY);
            QCOMPARE(w.board().GetUndoCount(), 1);
            QVERIFY(w.board().IsModified());
        }
        QVERIFY(w.prompt.m_asked.empty());
    }

    void printDialogCancelledChangesNothing()
    {
        CWindow w;
        w.Place(0, 0);
        bool bShown = false;
        // The print dialog runs its own event loop inside w.Command, so nothing after that call
        // could close it. The zero timer is set beforehand and fires within that loop. With
        // w.dlg() as its context, the call is dropped if the window goes first.
        QTimer::singleShot(0, &w.dlg(),
                           [&]()
                           {
                               auto* pDialog =
                                   qobject_cast<QDialog*>(QApplication::activeModalWidget());
                               // The main window is itself a dialog and must not be taken for the
                               // print dialog, or reject would close the wrong one.
                               bShown = pDialog != nullptr && pDialog != &w.dlg();
                               if (bShown)
                               {
                                   pDialog->reject();
                               }
                           });
        w.Command(ID_BOARD_PRINT);
        QVERIFY(bShown);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.board().GetUndoCount(), 1);
        QCOMPARE(w.board().GetMode(), MODE_SETUP);
    }

    void aboutLeavesTheBoardAlone()
    {
        CWindow w;
        w.Command(ID_MODE_PLAY);
        w.Place(0, 0);
        bool bShown = false;
        // The timer is set before the command for the same reason as in the print test: the About
        // box blocks until it is closed.
        QTimer::singleShot(0, &w.dlg(),
                           [&]()
                           {
                               auto* pAbout =
                                   qobject_cast<QDialog*>(QApplication::activeModalWidget());
                               bShown = pAbout != nullptr &&
                                        pAbout->windowTitle() == QStringLiteral("About Cellwick");
                               // The keys go to whichever dialog is up, even one with the wrong
                               // title. The title check then fails in the test body instead of
                               // leaving w.Command waiting for a key.
                               if (pAbout != nullptr)
                               {
                                   QTest::keyClick(pAbout, Qt::Key_Escape); // ignored
                                   QTest::keyClick(pAbout, Qt::Key_Return);
                               }
                           });
        w.Command(ID_HELP_ABOUT);
        QVERIFY(bShown);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.board().GetUndoCount(), 1);
        QVERIFY(w.prompt.m_asked.empty());
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it, or the
// code behind Q_OBJECT would be missing at link time.
QTEST_MAIN(BoardCommandsTest)
#include "BoardCommandsTest.moc"
