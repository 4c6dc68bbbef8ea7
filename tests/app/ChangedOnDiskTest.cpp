// Save over a file that another program has written since it was opened or saved asks first, and
// No writes nothing; a file unchanged, touched or gone is saved without a question, and so is
// Save As.
#include "MainDlgFixture.h"

#include "support/ScratchDir.h"

#include <QtTest>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <utime.h>

using fixture::CWindow;

namespace
{
std::string ReadAll(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& strPath, const std::string& bytes)
{
    std::ofstream(strPath, std::ios::binary | std::ios::trunc) << bytes;
}

const char* const kQuestion = "board.SUD has been changed by another program since you opened "
                              "it. Replace it with this board?";

// What another program does to the file before the player saves.
enum class EMeanwhile
{
    Nothing,
    Touched,   // the same bytes, a later time
    SameSize,  // other bytes of the same length
    Rewritten, // another board, saved by Cellwick in another window
    Appended,  // a line added by an editor
    Removed,   // the file gone
};
} // namespace

Q_DECLARE_METATYPE(EMeanwhile)

class ChangedOnDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void saveAsksOnlyWhenTheFileChanged_data()
    {
        QTest::addColumn<EMeanwhile>("meanwhile");
        QTest::addColumn<bool>("asks");
        QTest::newRow("unchanged") << EMeanwhile::Nothing << false;
        QTest::newRow("touched") << EMeanwhile::Touched << false;
        QTest::newRow("same size, other bytes") << EMeanwhile::SameSize << true;
        QTest::newRow("saved by another window") << EMeanwhile::Rewritten << true;
        QTest::newRow("a line appended") << EMeanwhile::Appended << true;
        QTest::newRow("removed") << EMeanwhile::Removed << false;
    }
    void saveAsksOnlyWhenTheFileChanged()
    {
        QFETCH(EMeanwhile, meanwhile);
        QFETCH(bool, asks);
        const CScratchDir dir;
        const std::string strPath = dir.Path("board.SUD");
        CWindow w;
        w.Place(0, 0);
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVEAS);
        w.Place(1, 0); // modified again
        const std::string strSaved = ReadAll(strPath);

        CWindow other; // Cellwick in another window, on the same file
        switch (meanwhile)
        {
        case EMeanwhile::Nothing:
            break;
        case EMeanwhile::Touched:
        {
            const utimbuf times{1000000000, 1000000000};
            QCOMPARE(::utime(strPath.c_str(), &times), 0);
            break;
        }
        case EMeanwhile::SameSize:
        {
            std::string bytes = strSaved;
            bytes[bytes.find("TIME=0")] = 'X';
            WriteAll(strPath, bytes);
            break;
        }
        case EMeanwhile::Rewritten:
            other.prompt.AnswerOpen(strPath);
            other.Command(ID_BOARD_OPEN);
            other.Place(4, 4);
            other.Command(ID_BOARD_SAVE);
            QCOMPARE(other.prompt.m_asked.size(), size_t(0));
            break;
        case EMeanwhile::Appended:
            WriteAll(strPath, strSaved + "; a note\r\n");
            break;
        case EMeanwhile::Removed:
            QCOMPARE(std::remove(strPath.c_str()), 0);
            break;
        }
        const std::string strOnDisk = ReadAll(strPath);

        w.prompt.Clear();
        w.Command(ID_BOARD_SAVE);
        if (!asks)
        {
            QCOMPARE(w.prompt.m_asked.size(), size_t(0));
            QVERIFY(!w.board().IsModified());
            QVERIFY(ReadAll(strPath) != strOnDisk || meanwhile == EMeanwhile::Nothing);
            return;
        }
        // The question, and nothing written before the answer: No keeps the other program's
        // file and the unsaved board.
        QCOMPARE(w.prompt.m_asked.size(), size_t(1));
        QCOMPARE(w.prompt.m_asked[0].strText, std::string(kQuestion));
        QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Save"));
        QCOMPARE(w.prompt.m_asked[0].nType, MB_YESNO | MB_ICONQUESTION);
        QCOMPARE(w.prompt.m_nUnscripted, 1); // unscripted: answered as No
        QCOMPARE(ReadAll(strPath), strOnDisk);
        QVERIFY(w.board().IsModified());
        QVERIFY(w.dlg().isWindowModified());

        w.prompt.Clear();
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_SAVE);
        QCOMPARE(w.prompt.m_asked.size(), size_t(1));
        QCOMPARE(ReadAll(strPath), strOnDisk);
        QVERIFY(w.board().IsModified());

        // Yes replaces it; from then on the file is this board's again.
        w.prompt.Clear();
        w.prompt.AnswerBox(IDYES);
        w.Command(ID_BOARD_SAVE);
        QCOMPARE(w.prompt.m_asked.size(), size_t(1));
        QVERIFY(!w.board().IsModified());
        QVERIFY(ReadAll(strPath) != strOnDisk);
        const std::string strMine = ReadAll(strPath);
        w.Place(2, 0);
        w.prompt.Clear();
        w.Command(ID_BOARD_SAVE);
        QCOMPARE(w.prompt.m_asked.size(), size_t(0));
        QVERIFY(ReadAll(strPath) != strMine);

        // The other window's board is now the one that would replace another program's work.
        if (meanwhile == EMeanwhile::Rewritten)
        {
            other.Place(5, 5);
            other.Command(ID_BOARD_SAVE);
            QCOMPARE(other.prompt.m_asked.size(), size_t(1));
            QCOMPARE(other.prompt.m_asked[0].strText, std::string(kQuestion));
        }
    }

    // Exit's save question goes through Save: a No to the replacement keeps the window open.
    void exitKeepsTheWindowWhenTheReplacementIsRefused()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("board.SUD");
        CWindow w;
        QSignalSpy finished(&w.dlg(), &QDialog::finished);
        w.Place(0, 0);
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVEAS);
        w.Place(1, 0);
        WriteAll(strPath, "[GENERAL]\r\nMODE=0\r\n");

        w.prompt.Clear();
        w.prompt.AnswerBox(IDYES); // Shall I save this board first
        w.prompt.AnswerBox(IDNO);  // ... replace it?
        w.Command(ID_BOARD_EXIT);
        QCOMPARE(w.prompt.m_asked.size(), size_t(2));
        QCOMPARE(w.prompt.m_asked[1].strText, std::string(kQuestion));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(ReadAll(strPath), std::string("[GENERAL]\r\nMODE=0\r\n"));
        QVERIFY(w.board().IsModified());
    }

    // Save As chooses its file, and its dialog asks before one is replaced: no further question.
    void saveAsDoesNotAsk()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("board.SUD");
        const std::string strOther = dir.Path("other.SUD");
        CWindow w;
        w.Place(0, 0);
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVEAS);
        WriteAll(strPath, "[GENERAL]\r\nMODE=0\r\n");
        WriteAll(strOther, "[GENERAL]\r\nMODE=0\r\n");
        for (const std::string& strTarget : {strOther, strPath})
        {
            w.Place(1, 0);
            w.prompt.Clear();
            w.prompt.AnswerSave(strTarget);
            w.Command(ID_BOARD_SAVEAS);
            QCOMPARE(w.prompt.m_asked.size(), size_t(0));
            QVERIFY(!w.board().IsModified());
            QVERIFY(ReadAll(strTarget).find("SELECTED=") != std::string::npos);
            w.Command(ID_BOARD_UNDO);
        }
    }
};

QTEST_MAIN(ChangedOnDiskTest)
#include "ChangedOnDiskTest.moc"
