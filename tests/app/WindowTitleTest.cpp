// The main window's title: "Cellwick" without a file, the file's name once the board has one,
// with the mark of unsaved changes while it is modified, kept current through every command.
#include "MainDlgFixture.h"
#include "support/ScratchDir.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#include <fstream>

using fixture::CWindow;

namespace
{
// The title as the window system shows it, the placeholder resolved.
QString Shown(CMainDlg& dlg)
{
    dlg.winId();
    return dlg.windowHandle()->title();
}

// A puzzle file of the solved grid with every cell given but the last, in play.
std::string WriteNearlySolved(const CScratchDir& dir, const char* pszName)
{
    const std::string strPath = dir.Path(pszName);
    std::ofstream out(strPath, std::ios::binary);
    out << "[GENERAL]\r\nMODE=1\r\nTIME=0\r\n";
    for (int n = 0; n < 80; ++n)
    {
        int b = 0;
        int c = 0;
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        out << "[DIGIT(" << b << "," << c << ")]\r\nSELECTED=" << solved_grid::kDigits[n]
            << "\r\nGIVEN=1\r\nVISIBLE=000000000\r\n";
    }
    // The empty cell shows only the digit its peers leave.
    out << "[DIGIT(8,8)]\r\nVISIBLE=000000001\r\n";
    return strPath;
}
} // namespace

// Checks the shown title and the window's modified flag together.
#define EXPECT_TITLE(w, text, modified)                                                            \
    do                                                                                             \
    {                                                                                              \
        QCOMPARE(Shown((w).dlg()), QStringLiteral(text));                                          \
        QCOMPARE((w).dlg().isWindowModified(), modified);                                          \
    } while (false)

class WindowTitleTest : public QObject
{
    Q_OBJECT

private slots:
    void titleFollowsTheFileAndItsChanges()
    {
        const CScratchDir dir;
        const std::string strA = dir.Path("a.SUD");
        CWindow w;
        EXPECT_TITLE(w, "Cellwick", false);
        QCOMPARE(w.dlg().windowFilePath(), QString());

        // Without a file there is no name to mark.
        w.Place(0, 0);
        EXPECT_TITLE(w, "Cellwick", false);

        w.prompt.AnswerSave(strA);
        w.Command(ID_BOARD_SAVEAS);
        QCOMPARE(w.dlg().windowTitle(), QStringLiteral("a.SUD[*] - Cellwick"));
        QCOMPARE(w.dlg().windowFilePath(), QString::fromStdString(strA));
        EXPECT_TITLE(w, "a.SUD - Cellwick", false);

        w.Place(1, 0); // through the board's change notice
        EXPECT_TITLE(w, "a.SUD* - Cellwick", true);
        w.Command(ID_BOARD_UNDO); // back to the board as saved
        EXPECT_TITLE(w, "a.SUD - Cellwick", false);
        w.Place(1, 0);
        w.Command(ID_BOARD_SAVE);
        EXPECT_TITLE(w, "a.SUD - Cellwick", false);

        w.Command(ID_MODE_PLAY);
        EXPECT_TITLE(w, "a.SUD - Cellwick", false);
        w.Place(2, 0);
        EXPECT_TITLE(w, "a.SUD* - Cellwick", true);
        w.Command(ID_MODE_PAUSE);
        EXPECT_TITLE(w, "a.SUD* - Cellwick", true);

        // A save that fails leaves the mark: the board is still unsaved.
        QVERIFY(QFile::remove(QString::fromStdString(strA)));
        QVERIFY(QDir().mkpath(QString::fromStdString(strA + "/sub")));
        w.Command(ID_BOARD_SAVE);
        EXPECT_TITLE(w, "a.SUD* - Cellwick", true);

        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEW);
        EXPECT_TITLE(w, "Cellwick", false);
        QCOMPARE(w.dlg().windowFilePath(), QString());

        // Opening names the opened file; a file that cannot be opened changes nothing.
        const std::string strDone = WriteNearlySolved(dir, "nearly done.SUD");
        w.prompt.AnswerOpen(strDone);
        w.Command(ID_BOARD_OPEN);
        EXPECT_TITLE(w, "nearly done.SUD - Cellwick", false);
        w.prompt.AnswerOpen(strA); // now a folder
        w.Command(ID_BOARD_OPEN);
        EXPECT_TITLE(w, "nearly done.SUD - Cellwick", false);

        // Completing the board leaves nothing unsaved.
        w.Place(8, 8);
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        EXPECT_TITLE(w, "nearly done.SUD - Cellwick", false);
        w.Command(ID_BOARD_UNDO);
        EXPECT_TITLE(w, "nearly done.SUD - Cellwick", false);

        // Restart play and a pasted puzzle leave the board without a file.
        w.Command(ID_BOARD_RESTART);
        EXPECT_TITLE(w, "Cellwick", false);
        w.prompt.AnswerSave(dir.Path("b.SUD"));
        w.Command(ID_BOARD_SAVEAS);
        EXPECT_TITLE(w, "b.SUD - Cellwick", false);
        QGuiApplication::clipboard()->setText(QString(81, QLatin1Char('.')));
        w.Command(ID_BOARD_PASTE);
        EXPECT_TITLE(w, "Cellwick", false);
    }

    // Sequences of steps, by letter: p places the solved digit in the next cell (row by row)
    // by a left click; d removes the last placed digit by a right click in setup; s saves
    // (the first time to a new file); u, r Undo and Redo; P, Z Play and Pause. After each step
    // the title carries the mark exactly while the board is modified, which the flags give;
    // Exit then asks to save exactly when the last flag is set.
    void markAfterUndoAndRedo_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("modified");
        QTest::newRow("place, save, undo") << "psu"
                                           << "101";
        QTest::newRow("place, save, undo, redo") << "psur"
                                                 << "1010";
        QTest::newRow("place twice, save, undo twice, redo twice") << "ppsuurr"
                                                                   << "1101110";
        QTest::newRow("a saved given removed by a right click") << "psd"
                                                                << "101";
        QTest::newRow("the removal undone") << "psdu"
                                            << "1010";
        QTest::newRow("play, place, save, pause, undo") << "PpsZu"
                                                        << "01001";
    }

    void markAfterUndoAndRedo()
    {
        QFETCH(QString, steps);
        QFETCH(QString, modified);
        const CScratchDir dir;
        CWindow w;
        w.prompt.AnswerSave(dir.Path("marked.SUD"));
        int nPlaced = 0;
        QString strFlags;
        for (const QChar step : steps)
        {
            switch (step.toLatin1())
            {
            case 'p':
                w.Place(nPlaced % 9, nPlaced / 9);
                ++nPlaced;
                break;
            case 'd':
                QCOMPARE(w.board().GetMode(), MODE_SETUP);
                w.Move((nPlaced - 1) % 9, (nPlaced - 1) / 9);
                w.Click(Qt::RightButton, (nPlaced - 1) % 9, (nPlaced - 1) / 9, 0);
                break;
            case 's':
                w.Command(ID_BOARD_SAVE);
                break;
            case 'u':
                w.Command(ID_BOARD_UNDO);
                break;
            case 'r':
                w.Command(ID_BOARD_REDO);
                break;
            case 'P':
                w.Command(ID_MODE_PLAY);
                break;
            case 'Z':
                w.Command(ID_MODE_PAUSE);
                break;
            default:
                QFAIL("unknown step");
            }
            const bool bModified = w.board().IsModified();
            strFlags += bModified ? QLatin1Char('1') : QLatin1Char('0');
            if (!w.board().GetFileName().empty())
            {
                QCOMPARE(w.dlg().isWindowModified(), bModified);
                QCOMPARE(Shown(w.dlg()).startsWith(QStringLiteral("marked.SUD*")), bModified);
            }
        }
        QCOMPARE(strFlags, modified);
        QVERIFY(w.prompt.m_asked.empty());
        w.prompt.AnswerBox(IDCANCEL);
        w.Command(ID_BOARD_EXIT);
        QCOMPARE(w.prompt.m_asked.size(), size_t{modified.endsWith(QLatin1Char('1')) ? 1u : 0u});
    }

    void placeholderInAFileNameIsShownAsItStands()
    {
        const CScratchDir dir;
        CWindow w;
        w.prompt.AnswerSave(dir.Path("odd[*]name.SUD"));
        w.Command(ID_BOARD_SAVEAS);
        EXPECT_TITLE(w, "odd[*]name.SUD - Cellwick", false);
        w.Place(0, 0);
        EXPECT_TITLE(w, "odd[*]name.SUD* - Cellwick", true);
    }
};

QTEST_MAIN(WindowTitleTest)
#include "WindowTitleTest.moc"
