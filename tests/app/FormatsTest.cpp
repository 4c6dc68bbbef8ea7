// The formats players trade, in the window: a pasted pencil-mark grid plays with exactly its
// candidates and Copy position gives them back; Open reads the files of other programs and
// offers a collection's puzzles (Next puzzle plays the one after); Save As writes the givens as
// .sdk; the list of a collection grades its puzzles off the window's thread.
#include "MainDlgFixture.h"
#include "app/CollectionDlg.h"
#include "storage/RecordsWriter.h"
#include "support/PositionSample.h"
#include "support/ScratchDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <fstream>
#include <sstream>

using fixture::CWindow;

namespace
{
void SetClipboard(const std::string& strText)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(strText));
}

std::string Clipboard()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void WriteFile(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream(strPath, std::ios::binary) << strBytes;
}

std::string ReadFile(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The sample puzzle with its digits renamed (d to d + k): a valid puzzle of its own.
std::string Renamed(int k)
{
    std::string str = position_sample::Puzzle().m_givens.ToString();
    for (char& ch : str)
    {
        ch = ch == '.' ? '.' : static_cast<char>('1' + (ch - '1' + k) % 9);
    }
    return str;
}

// The board's givens as 81 characters, '.' for every other cell.
std::string Givens(const CBoardWnd& board)
{
    std::string str;
    for (int n = 0; n < 81; ++n)
    {
        const CCell& cell = board.CellAt(n);
        str += cell.m_bGiven ? static_cast<char>('0' + cell.m_nDigit) : '.';
    }
    return str;
}

// Places, with a left click, the first candidate of the first empty cell.
void PlaceAny(CWindow& w)
{
    for (int n = 0; n < 81; ++n)
    {
        const CCell& cell = w.board().CellAt(n);
        for (int i = 0; i < 9 && cell.m_nDigit == 0; ++i)
        {
            if (cell.m_bCandidate[i])
            {
                w.Click(Qt::LeftButton, n % 9, n / 9, i);
                return;
            }
        }
    }
}

// A chooser that records what it was offered and answers nRow.
struct CChooserSpy
{
    int nRow = 0;
    int nCalls = 0;
    QString strTitle;
    int nSelected = -1;
    int nCount = 0;
    std::shared_ptr<const CPuzzleRecords> pRecords;

    CMainDlg::CCollectionChooser Chooser()
    {
        return [this](std::shared_ptr<const CPuzzleCollection> pCollection,
                      const QString& strGivenTitle, int nGivenSelected,
                      std::shared_ptr<const CPuzzleRecords> pGivenRecords)
        {
            ++nCalls;
            strTitle = strGivenTitle;
            nSelected = nGivenSelected;
            nCount = pCollection->GetCount();
            pRecords = std::move(pGivenRecords);
            return nRow;
        };
    }
};
} // namespace

class FormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void pastedPencilMarksPlayWithTheirCandidatesAndCopyPositionGivesThemBack()
    {
        CBoardWnd position;
        position_sample::MakeBoard(position);
        const std::string strGrid = position_sample::PencilMarks(position, true, '.', "\r\n");
        CWindow w;
        SetClipboard(strGrid);
        w.Command(ID_BOARD_PASTE);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QVERIFY(w.Pressed(ID_MODE_PLAY));
        QCOMPARE(w.ModePane(), std::string("Playing - 0:00"));
        QVERIFY(w.board().IsModified());
        for (int n = 0; n < 81; ++n)
        {
            const auto expected = position_sample::CellOf(position, n);
            const auto cell = position_sample::CellOf(w.board(), n);
            QCOMPARE(cell.nDigit, expected.nDigit);
            QCOMPARE(cell.bGiven, expected.nDigit != 0);
            if (expected.nDigit == 0)
            {
                QCOMPARE(cell.candidates, expected.candidates);
            }
        }
        // The clock runs: a position in play is played.
        w.Ticks(10);
        QCOMPARE(w.ModePane(), std::string("Playing - 0:01"));

        w.Command(ID_BOARD_COPYPOSITION);
        const std::string strCopied = Clipboard();
        QCOMPARE(strCopied, FormatPencilMarks(PositionOf(w.board())));
        // Pasted again, the copy gives the same board.
        CBoardWnd before;
        before.CopyFrom(w.board());
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_PASTE);
        QVERIFY(w.board().SameStateAs(before));
    }

    void openReadsTheFilesOfOtherPrograms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("mode");
        QTest::newRow(".sdk") << QStringLiteral("puzzle.sdk") << QStringLiteral("sdk")
                              << int(MODE_SETUP);
        QTest::newRow(".ss") << QStringLiteral("puzzle.ss") << QStringLiteral("ss")
                             << int(MODE_SETUP);
        QTest::newRow("one line in a .sdm")
            << QStringLiteral("one.sdm") << QStringLiteral("line") << int(MODE_SETUP);
        QTest::newRow("a pencil-mark grid in a .txt")
            << QStringLiteral("grid.txt") << QStringLiteral("grid") << int(MODE_PLAY);
        QTest::newRow("HoDoKu's string in a .txt")
            << QStringLiteral("hodoku.txt") << QStringLiteral("hodoku") << int(MODE_PLAY);
    }
    void openReadsTheFilesOfOtherPrograms()
    {
        QFETCH(QString, name);
        QFETCH(QString, form);
        QFETCH(int, mode);
        CBoardWnd position;
        position_sample::MakeBoard(position);
        std::string strBytes;
        if (form == QLatin1String("sdk"))
        {
            strBytes = "#A the tests\r\n[Puzzle]\r\n" + FormatSdk(position);
        }
        else if (form == QLatin1String("ss"))
        {
            const std::string strSdk = FormatSdk(position);
            strBytes = "*-----------*\n";
            for (std::size_t y = 0; y < 9; ++y)
            {
                const std::string strRow = strSdk.substr(11 * y, 9);
                strBytes += (y == 3 || y == 6 ? "|---+---+---|\n" : "") + std::string("|") +
                            strRow.substr(0, 3) + "|" + strRow.substr(3, 3) + "|" +
                            strRow.substr(6, 3) + "|\n";
            }
            strBytes += "*-----------*\n";
        }
        else if (form == QLatin1String("line"))
        {
            strBytes = "# one puzzle\n" + Renamed(0) + "  hard\n";
        }
        else if (form == QLatin1String("grid"))
        {
            strBytes = position_sample::PencilMarks(position, true, '*');
        }
        else
        {
            strBytes = position_sample::HoDoKu(position, false) + "\n";
        }
        const CScratchDir dir;
        const std::string strPath = dir.Path(name.toStdString());
        WriteFile(strPath, strBytes);
        CWindow w;
        w.prompt.AnswerOpen(strPath);
        w.Command(ID_BOARD_OPEN);
        QVERIFY2(w.prompt.m_asked.empty(),
                 w.prompt.m_asked.empty() ? "" : w.prompt.m_asked[0].strText.c_str());
        QCOMPARE(w.board().GetMode(), mode);
        // A pencil-mark grid tells givens from placed digits no more: every digit is a given.
        std::string strDigits;
        for (int n = 0; n < 81; ++n)
        {
            const int d = position.CellAt(n).m_nDigit;
            strDigits += d != 0 ? static_cast<char>('0' + d) : '.';
        }
        QCOMPARE(Givens(w.board()), form == QLatin1String("grid") ? strDigits : Renamed(0));
        if (mode == MODE_PLAY)
        {
            QCOMPARE(FormatPencilMarks(PositionOf(w.board())),
                     FormatPencilMarks(PositionOf(position)));
        }
        // A board of no file of its own, with nothing unsaved: Save asks for a .SUD file.
        QCOMPARE(w.board().GetFileName(), std::string());
        QVERIFY(!w.board().IsModified());
        QCOMPARE(w.dlg().windowTitle(), QStringLiteral("Cellwick"));
    }

    void aBadFileIsRefusedWithTheLineAndTheCell()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("bad.sdk");
        std::string strSdk = FormatSdk(CBoardWnd{});
        strSdk.replace(0, 2, "55");
        WriteFile(strPath, "#A someone\r\n" + strSdk);
        CWindow w;
        PlaceAny(w);
        CBoardWnd before;
        before.CopyFrom(w.board());
        w.prompt.AnswerOpen(strPath);
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_OPEN);
        QCOMPARE(w.prompt.m_asked.size(), std::size_t{2});
        QCOMPARE(w.prompt.m_asked[1].strText,
                 "Cellwick could not open the file\n" + strPath +
                     "\n\nThe puzzle breaks the rules: 5 appears twice in row 1 (row 1, column 1 "
                     "at line 2 and row 1, column 2 at line 2)");
        QVERIFY(w.board().SameStateAs(before));
    }

    void aCollectionOffersItsPuzzlesAndNextPlaysTheOneAfter()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("three.sdm");
        std::string strClash = Renamed(5);
        strClash[1] = strClash[0] = '9';
        WriteFile(strPath, Renamed(0) + "\r\n" + Renamed(1) + "\r\n" + strClash + "\r\n" +
                               Renamed(3) + "\r\n");
        CWindow w;
        CChooserSpy spy;
        spy.nRow = 1;
        w.dlg().SetCollectionChooser(spy.Chooser());
        QVERIFY(!w.MenuEnabled(ID_BOARD_NEXTPUZZLE));
        // As the command line opens a file.
        w.dlg().OpenBoardFile(strPath);
        QCOMPARE(spy.nCalls, 1);
        QCOMPARE(spy.strTitle, QStringLiteral("three.sdm"));
        QCOMPARE(spy.nSelected, 0);
        QCOMPARE(spy.nCount, 4);
        QVERIFY(w.prompt.m_asked.empty());
        // The puzzle chosen is played at once, at 0:00, with nothing unsaved.
        QCOMPARE(Givens(w.board()), Renamed(1));
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.ModePane(), std::string("Playing - 0:00"));
        QVERIFY(!w.board().IsModified());
        QCOMPARE(w.dlg().GetCollectionPuzzle(), 1);

        // Next: the third breaks the rules and is explained; the board stays, and the next Next
        // plays the fourth.
        PlaceAny(w);
        QVERIFY(w.board().IsModified());
        QVERIFY(w.MenuEnabled(ID_BOARD_NEXTPUZZLE));
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEXTPUZZLE);
        QCOMPARE(w.prompt.m_asked.size(), std::size_t{2});
        QCOMPARE(w.prompt.m_asked[0].strText, std::string("Shall I save this board first"));
        QCOMPARE(w.prompt.m_asked[1].strText,
                 std::string("Puzzle 3 of the collection breaks the rules: 9 appears twice in "
                             "row 1 (row 1, column 1 at line 3 and row 1, column 2 at line 3)"));
        QCOMPARE(Givens(w.board()), Renamed(1));
        // The board is still unsaved, so the question comes again.
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEXTPUZZLE);
        QCOMPARE(w.prompt.m_asked.size(), std::size_t{3});
        QCOMPARE(Givens(w.board()), Renamed(3));
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QVERIFY(!w.MenuEnabled(ID_BOARD_NEXTPUZZLE));

        // Cancelled, the list leaves the board as it was.
        spy.nRow = -1;
        w.prompt.AnswerOpen(strPath);
        w.Command(ID_BOARD_OPEN);
        QCOMPARE(spy.nCalls, 2);
        QCOMPARE(w.prompt.m_asked.size(), std::size_t{3});
        QCOMPARE(Givens(w.board()), Renamed(3));
    }

    void openSudokuNamesItsCollectionAndAPastedOneIsOffered()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("mine.opensudoku");
        std::string strXml = "<?xml version=\"1.0\"?>\n<opensudoku>\n<name>Autumn</name>\n";
        for (int k = 0; k < 3; ++k)
        {
            std::string strData = Renamed(k);
            std::replace(strData.begin(), strData.end(), '.', '0');
            strXml += "<game data=\"" + strData + "\"/>\n";
        }
        WriteFile(strPath, strXml + "</opensudoku>\n");
        CWindow w;
        CChooserSpy spy;
        spy.nRow = 2;
        w.dlg().SetCollectionChooser(spy.Chooser());
        w.dlg().OpenBoardFile(strPath);
        QCOMPARE(spy.strTitle, QStringLiteral("Autumn"));
        QCOMPARE(Givens(w.board()), Renamed(2));

        SetClipboard(Renamed(4) + "\n" + Renamed(6) + "\n");
        spy.nRow = 1;
        w.Command(ID_BOARD_PASTE);
        QCOMPARE(spy.nCalls, 2);
        QCOMPARE(spy.strTitle, QStringLiteral("the clipboard"));
        QCOMPARE(spy.nCount, 2);
        QCOMPARE(Givens(w.board()), Renamed(6));
    }

    void saveAsSdkWritesTheGivensAndKeepsTheBoard()
    {
        const CScratchDir dir;
        CWindow w;
        SetClipboard(Renamed(0));
        w.Command(ID_BOARD_PASTE);
        const std::string strPath = dir.Path("given.sdk");
        // In setup the file holds all there is: nothing is said.
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVEAS);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(ReadFile(strPath), FormatSdk(w.board()));
        QCOMPARE(w.board().GetFileName(), std::string());
        QVERIFY(w.board().IsModified());

        // In play, what stays unsaved is said; the file is read back as the puzzle.
        w.Command(ID_MODE_PLAY);
        PlaceAny(w);
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVEAS);
        QCOMPARE(w.prompt.m_asked.size(), std::size_t{1});
        QCOMPARE(w.prompt.m_asked[0].nType, MB_OK | MB_ICONINFORMATION);
        QVERIFY(w.prompt.m_asked[0].strText.rfind("given.sdk holds the puzzle's givens", 0) == 0);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QVERIFY(w.board().IsModified());
        const CPositionText read = ParsePosition(ReadFile(strPath));
        QCOMPARE(read.m_nResult, int(PUZZLE_TEXT_OK));
        CBoardWnd opened;
        opened.NewFromPosition(read.m_position);
        QCOMPARE(Givens(opened), Renamed(0));
    }

    // Once records are kept, the list says whether each puzzle was played, and its best time.
    void theListSaysWhichPuzzlesWerePlayed()
    {
        const CScratchDir dir;
        CWindow w;
        w.dlg().KeepRecords(dir.Path("records.sqlite"));
        auto game = [](const std::string& strGivens, EGameEnd eEnd, std::uint32_t nTimeMs)
        {
            CGameRecord record;
            record.m_strPuzzle = strGivens;
            std::replace(record.m_strPuzzle.begin(), record.m_strPuzzle.end(), '.', '0');
            record.m_strLevel = "hard";
            record.m_nEndedAt = 1700000000;
            record.m_nTimeMs = nTimeMs;
            record.m_eEnd = eEnd;
            return record;
        };
        w.dlg().GetRecords()->Record(game(Renamed(0), EGameEnd::Solved, 300000));
        w.dlg().GetRecords()->Record(game(Renamed(0), EGameEnd::SolvedWithoutHelp, 245000));
        w.dlg().GetRecords()->Record(game(Renamed(1), EGameEnd::GaveUp, 10000));
        CChooserSpy spy;
        spy.nRow = -1;
        w.dlg().SetCollectionChooser(spy.Chooser());
        SetClipboard(Renamed(0) + "\n" + Renamed(1) + "\n" + Renamed(2) + "\n");
        w.Command(ID_BOARD_PASTE);
        QVERIFY(spy.pRecords != nullptr);
        QTRY_VERIFY(spy.pRecords->IsLoaded());

        auto pCollection = w.dlg().GetCollection();
        CCollectionDlg dialog(pCollection, QStringLiteral("three"), 0, spy.pRecords);
        CCollectionModel& model = dialog.GetModel();
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Played"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Time"));
        const QStringList expected[] = {{"solved", "4:05"}, {"begun", ""}, {"no", ""}};
        for (int n = 0; n < 3; ++n)
        {
            QCOMPARE(model.data(model.index(n, 2)).toString(), expected[n][0]);
            QCOMPARE(model.data(model.index(n, 3)).toString(), expected[n][1]);
        }
        // Without records, the list has no such columns; and while they load, it says so.
        CCollectionDlg plain(pCollection, QStringLiteral("three"), 0);
        QCOMPARE(plain.GetModel().columnCount(), 2);
        auto pLoading = std::make_shared<CPuzzleRecords>();
        CCollectionDlg loading(pCollection, QStringLiteral("three"), 0, pLoading);
        QCOMPARE(loading.GetModel().data(loading.GetModel().index(0, 2)).toString(),
                 QStringLiteral("..."));
        QSignalSpy changed(&loading.GetModel(), &QAbstractItemModel::dataChanged);
        pLoading->Fill({game(Renamed(2), EGameEnd::Solved, 61000)});
        loading.Poll();
        QVERIFY(std::any_of(changed.begin(), changed.end(),
                            [](const QList<QVariant>& args)
                            { return args[0].toModelIndex().column() == 2; }));
        QCOMPARE(loading.GetModel().data(loading.GetModel().index(2, 3)).toString(),
                 QStringLiteral("1:01"));
    }

    void theListGradesItsPuzzlesTheRowsOnScreenFirst()
    {
        std::string strText;
        for (int n = 0; n < 400; ++n)
        {
            strText += Renamed(n % 9) + "\n";
        }
        CPuzzleSource source = ReadPuzzles(strText);
        QCOMPARE(source.m_eKind, CPuzzleSource::EKind::Collection);
        auto pCollection =
            std::make_shared<const CPuzzleCollection>(std::move(source.m_collection));
        CCollectionDlg dialog(pCollection, QStringLiteral("four hundred"), 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a puzzle - four hundred"));
        QCOMPARE(dialog.GetModel().rowCount(), 400);
        QCOMPARE(dialog.GetChosen(), 300);
        // The rows round the one chosen are graded first.
        QTRY_VERIFY(dialog.GetGrader().GetGradedCount() >= 20);
        QVERIFY(dialog.GetGrader().GradeOf(300).has_value());
        QTRY_COMPARE_WITH_TIMEOUT(dialog.GetGrader().GetGradedCount(), 400, 60000);
        dialog.Poll();
        const QString strHard =
            QString::fromStdString(solve::LevelName(position_sample::Puzzle().m_grade.m_eLevel));
        for (int n : {0, 199, 399})
        {
            QCOMPARE(dialog.GetModel().data(dialog.GetModel().index(n, 0)).toInt(), n + 1);
            QCOMPARE(dialog.GetModel().data(dialog.GetModel().index(n, 1)).toString(), strHard);
        }
        // Enter plays the row chosen.
        dialog.GetView().selectRow(42);
        QTest::keyClick(&dialog.GetView(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetChosen(), 42);
    }
};

QTEST_MAIN(FormatsTest)
#include "FormatsTest.moc"
