// Paste puzzle and Copy puzzle through the clipboard: the new setup board a paste makes, the save
// prompt before it, the refusals that leave the board alone and ask nothing, the one line a
// copy writes, and their shortcuts beside the board's Ctrl+digit keys.
#include "MainDlgFixture.h"
#include "support/PuzzleSample.h"
#include "support/ScratchDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using fixture::CWindow;

namespace
{
using puzzle_sample::kMask;
using puzzle_sample::OneLine;

// The puzzle as a framed grid of nine lines with CR LF, as a web page might give it.
std::string Grid(const std::string& strOneLine)
{
    return puzzle_sample::Grid(strOneLine, true, "\r\n");
}

void SetClipboard(const std::string& strText)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(strText));
}

std::string Clipboard()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

// The board's digits row by row, '.' for an empty cell; givens only when bGivensOnly.
std::string Digits(const CBoardWnd& board, bool bGivensOnly)
{
    std::string str(81, '.');
    for (int n = 0; n < 81; ++n)
    {
        int b = 0;
        int c = 0;
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        const CCell& cell = board.GetBox(b).m_cells[c];
        if (cell.m_nDigit != 0 && (cell.m_bGiven || !bGivensOnly))
        {
            str[static_cast<std::size_t>(n)] = static_cast<char>('0' + cell.m_nDigit);
        }
    }
    return str;
}

// Every empty cell shows exactly the candidates its row, column and box allow.
bool CandidatesRebuilt(const CBoardWnd& board)
{
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            for (int i = 0; board.GetDigit(b, c) == 0 && i < 9; ++i)
            {
                if ((board.GetCandidate(b, c, i) != 0) != board.CanPlace(b, c, i))
                {
                    return false;
                }
            }
        }
    }
    return true;
}

// A board with everything a paste must replace: a file, play with a clock, a history, changes.
void PlayASavedBoard(CWindow& w, const CScratchDir& dir)
{
    w.Place(0, 0);
    w.Place(4, 4);
    w.prompt.AnswerSave(dir.Path("played.SUD"));
    w.Command(ID_BOARD_SAVEAS);
    w.Command(ID_MODE_PLAY);
    w.Ticks(42);
    w.Place(1, 0);
    w.Place(2, 0);
    QVERIFY(w.board().IsModified());
    QCOMPARE(w.board().GetUndoCount(), 2);
    w.prompt.Clear();
}
} // namespace

class PuzzleTextCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void pasteMakesANewSetupBoardAfterAskingToSave()
    {
        const CScratchDir dir;
        CWindow w;
        PlayASavedBoard(w, dir);
        w.Command(ID_BOARD_UNDO); // a redo step too, which the new board must not keep
        SetClipboard(Grid(OneLine()));
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_PASTE);

        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(w.prompt.m_asked[0].strText, std::string("Shall I save this board first"));
        QCOMPARE(Digits(w.board(), true), OneLine());
        QCOMPARE(Digits(w.board(), false), OneLine());
        QVERIFY(CandidatesRebuilt(w.board()));
        QCOMPARE(w.board().GetMode(), MODE_SETUP);
        QVERIFY(w.Pressed(ID_MODE_SETUP));
        QCOMPARE(w.ModePane(), std::string("Setup"));
        QVERIFY(w.board().IsModified());
        QCOMPARE(w.board().GetFileName(), std::string());
        QCOMPARE(w.board().GetTime(), 0u);
        QCOMPARE(w.board().GetUndoCount(), 0);
        QCOMPARE(w.board().GetRedoCount(), 0);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        QCOMPARE(w.dlg().windowTitle(), QStringLiteral("Cellwick"));

        // The player presses Play; the clock starts from 0.
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.ModePane(), std::string("Playing - 0:00"));
        QCOMPARE(Digits(w.board(), true), OneLine());

        // The pasted puzzle exists nowhere else: closing asks to save it.
        QSignalSpy finished(&w.dlg(), &QDialog::finished);
        w.prompt.Clear();
        w.prompt.AnswerBox(IDCANCEL);
        w.Command(ID_BOARD_EXIT);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(w.prompt.m_asked[0].strText, std::string("Shall I save this board first"));
        QCOMPARE(finished.count(), 0);
    }

    void pasteOnAnUnchangedBoardAsksNothing()
    {
        CWindow w;
        SetClipboard(OneLine() + "\n");
        w.Command(ID_BOARD_PASTE);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(Digits(w.board(), true), OneLine());
        QVERIFY(w.board().IsModified());
    }

    void pasteCancelledAtThePromptChangesNothing()
    {
        const CScratchDir dir;
        CWindow w;
        PlayASavedBoard(w, dir);
        const std::string strBefore = Digits(w.board(), false);
        SetClipboard(OneLine());
        w.prompt.AnswerBox(IDCANCEL);
        w.Command(ID_BOARD_PASTE);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(Digits(w.board(), false), strBefore);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.board().GetUndoCount(), 2);
        QVERIFY(w.board().IsModified());
        QCOMPARE(w.board().GetFileName(), dir.Path("played.SUD"));
    }

    void refusedPasteLeavesTheBoardAndAsksNothingMore_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("empty"); // the clipboard holds no text at all
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("The clipboard holds no puzzle: ");
        const QString rules = QStringLiteral("The puzzle breaks the rules: ");
        QTest::newRow("nothing on the clipboard")
            << QString() << true << none + QStringLiteral("the text is empty");
        QTest::newRow("blanks") << QStringLiteral(" \r\n\t") << false
                                << none + QStringLiteral("the text is empty");
        QTest::newRow("80 cells") << QString::fromStdString(OneLine().substr(1)) << false
                                  << none + QStringLiteral(
                                                "it has 80 cells, a puzzle has 81; cell 80, the "
                                                "last, is at line 1, column 80");
        QTest::newRow("a sentence")
            << QStringLiteral("Today's puzzle:") << false
            << none + QStringLiteral("it holds the character \"T\" (U+0054) at line 1, column 1");
        QTest::newRow("twice in a row")
            << QString::fromStdString(std::string(72, '.') + "1" + std::string(7, '.') + "1")
            << false
            << rules + QStringLiteral("1 appears twice in row 9 (row 9, column 1 at line 1 and row "
                                      "9, column 9 at line 1)");
        QTest::newRow("twice in a column")
            << QString::fromStdString("7" + std::string(8, '.') + "7" + std::string(71, '.'))
            << false
            << rules + QStringLiteral("7 appears twice in column 1 (row 1, column 1 at line 1 and "
                                      "row 2, column 1 at line 1)");
        QTest::newRow("twice in a box")
            << QString::fromStdString(std::string(70, '.') + "3" + std::string(9, '.') + "3")
            << false
            << rules + QStringLiteral("3 appears twice in box 9 (row 8, column 8 at line 1 and row "
                                      "9, column 9 at line 1)");
        // A pencil-mark grid of the solved grid whose cell at row 3, column 1 shows a 7 besides
        // its 1: row 2, column 2 holds the 7.
        std::string strGrid;
        for (int n = 0; n < 81; ++n)
        {
            strGrid += n == 18 ? std::string("17") : std::string(1, solved_grid::kDigits[n]);
            strGrid += n % 9 == 8 ? "\n" : " ";
        }
        QTest::newRow("a candidate a digit forbids")
            << QString::fromStdString(strGrid) << false
            << rules + QStringLiteral("row 3, column 1 shows the candidate 7, but row 2, column 2 "
                                      "holds a 7 (line 3)");
    }

    void refusedPasteLeavesTheBoardAndAsksNothingMore()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, empty);
        QFETCH(QString, message);
        const CScratchDir dir;
        CWindow w;
        PlayASavedBoard(w, dir);
        CBoardWnd before;
        before.CopyFrom(w.board());
        const std::uint32_t nTime = w.board().GetTime();
        if (empty)
        {
            QGuiApplication::clipboard()->clear();
        }
        else
        {
            SetClipboard(clipboard.toStdString());
        }
        w.Command(ID_BOARD_PASTE);

        // One message and no save prompt, although the board is modified.
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(QString::fromStdString(w.prompt.m_asked[0].strText), message);
        QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Paste puzzle"));
        QCOMPARE(w.prompt.m_asked[0].nType, MB_OK | MB_ICONEXCLAMATION);
        QVERIFY(w.prompt.m_dialogs.empty());
        QVERIFY(w.board().SameStateAs(before));
        QCOMPARE(w.board().GetUndoCount(), 2);
        QCOMPARE(w.board().GetTime(), nTime);
        QCOMPARE(w.board().GetFileName(), dir.Path("played.SUD"));
        QCOMPARE(w.ModePane(), std::string("Playing - 0:04"));
        QVERIFY(w.Pressed(ID_MODE_PLAY));
    }

    void copyWritesTheGivensAsOneLine()
    {
        CWindow w;
        // Givens entered by hand, then digits placed in play, which are no part of the puzzle.
        for (int n = 0; n < 81; ++n)
        {
            if (kMask[n] == 'x')
            {
                w.Place(n % 9, n / 9);
            }
        }
        w.Command(ID_MODE_PLAY);
        w.Place(2, 0);
        w.Place(3, 0);
        const int nUndo = w.board().GetUndoCount();
        const bool bModified = w.board().IsModified();
        SetClipboard("something else");
        w.Command(ID_BOARD_COPY);
        QCOMPARE(Clipboard(), OneLine());
        QCOMPARE(w.board().GetUndoCount(), nUndo);
        QCOMPARE(w.board().IsModified(), bModified);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QVERIFY(w.prompt.m_asked.empty());

        // Whatever form was pasted, a copy gives it back as one line.
        SetClipboard(Grid(OneLine()));
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_PASTE);
        SetClipboard("");
        w.Command(ID_BOARD_COPY);
        QCOMPARE(Clipboard(), OneLine());

        // An empty board copies as 81 dots.
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEW);
        w.Command(ID_BOARD_COPY);
        QCOMPARE(Clipboard(), std::string(81, '.'));
    }

    void shortcutsBesideTheBoardsCtrlDigits()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        CWndHost* pBoard = w.dlg().GetBoardHost();
        pBoard->setFocus();
        QTRY_VERIFY(pBoard->hasFocus());

        SetClipboard(OneLine());
        QTest::keyClick(pBoard, Qt::Key_V, Qt::ControlModifier);
        fixture::DeliverPosted();
        QCOMPARE(Digits(w.board(), true), OneLine());
        QCOMPARE(w.board().GetMode(), MODE_SETUP);

        // Ctrl+digit still strikes a candidate of the cell under the pointer in play.
        w.Command(ID_MODE_PLAY);
        int b = 0;
        int c = 0;
        CBoardWnd::ColRowToBoxCell(2, 0, &b, &c); // empty in the puzzle
        const int i = solved_grid::IndexAt(2, 0);
        QVERIFY(w.board().GetCandidate(b, c, i) != 0);
        w.Move(2, 0);
        QTest::keyClick(pBoard, static_cast<Qt::Key>(Qt::Key_1 + i), Qt::ControlModifier);
        fixture::DeliverPosted();
        QCOMPARE(w.board().GetCandidate(b, c, i), 0);
        QCOMPARE(w.board().GetUndoCount(), 1);

        SetClipboard("");
        QTest::keyClick(pBoard, Qt::Key_C, Qt::ControlModifier);
        fixture::DeliverPosted();
        QCOMPARE(Clipboard(), OneLine());
        QCOMPARE(w.board().GetUndoCount(), 1);
        QVERIFY(w.prompt.m_asked.empty());
    }
};

QTEST_MAIN(PuzzleTextCommandsTest)
#include "PuzzleTextCommandsTest.moc"
