// Savepoints and colours in the window: Board › Back to savepoint ▸ lists the savepoints, and one
// chosen puts the board back at once, as one Undo; the items follow the mode; the recovery copy
// keeps the savepoints and colours as soon as they change, the cells unchanged.
#include "MainDlgFixture.h"
#include "app/RecoveryKeeper.h"
#include "app/RecoveryStore.h"
#include "platform/Keys.h"
#include "support/ScratchDir.h"

#include <QAction>
#include <QtTest>

#include <fstream>
#include <sstream>

using fixture::CWindow;

namespace
{
// The items of a menu as the player sees them once it opens, separators as "-".
QStringList Items(QMenu& menu)
{
    emit menu.aboutToShow();
    QStringList items;
    for (QAction* pAction : menu.actions())
    {
        items << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    }
    return items;
}

QAction* Item(QMenu& menu, const QString& strText)
{
    emit menu.aboutToShow();
    for (QAction* pAction : menu.actions())
    {
        if (pAction->text() == strText)
        {
            return pAction;
        }
    }
    return nullptr;
}

std::string ReadFile(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
} // namespace

class NotesCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void backToSavepointListsThemAndGoesBackAtOnce()
    {
        CWindow w;
        QMenu& menu = w.dlg().GetMenu(ECommandMenu::BoardSavepoints);
        QCOMPARE(Items(menu), QStringList{QStringLiteral("&Last savepoint")});
        QVERIFY(!w.MenuEnabled(ID_BOARD_SAVEPOINT));
        w.Command(ID_MODE_PLAY);
        QVERIFY(w.MenuEnabled(ID_BOARD_SAVEPOINT));
        w.Place(0, 0);
        w.Command(ID_BOARD_SAVEPOINT);
        QCOMPARE(w.HintPane(), std::string("Savepoint 1 taken"));
        // A savepoint taken before two placements...
        w.Place(1, 0);
        w.Place(2, 0);
        w.Command(ID_BOARD_SAVEPOINT);
        w.Place(3, 0);
        QCOMPARE(Items(menu),
                 (QStringList{QStringLiteral("&Last savepoint"), QStringLiteral("-"),
                              QStringLiteral("Savepoint 1"), QStringLiteral("Savepoint 2")}));
        // ...and gone back to removes them and keeps what came before.
        const int nUndos = w.board().GetUndoCount();
        QAction* pFirst = Item(menu, QStringLiteral("Savepoint 1"));
        QVERIFY(pFirst != nullptr && pFirst->isEnabled());
        pFirst->trigger();
        fixture::DeliverPosted();
        QVERIFY(w.board().GetDigit(0, 0) != 0);
        QCOMPARE(w.board().GetDigit(0, 1), 0);
        QCOMPARE(w.board().GetDigit(0, 2), 0);
        QCOMPARE(w.board().GetDigit(1, 0), 0);
        QCOMPARE(w.HintPane(), std::string("Back at savepoint 1"));
        QCOMPARE(w.board().GetUndoCount(), nUndos + 1);
        // One Undo takes the going back away; the list stays.
        w.Command(ID_BOARD_UNDO);
        QVERIFY(w.board().GetDigit(1, 0) != 0);
        QCOMPARE(Items(menu).size(), 4);
        // Last savepoint, by its key's command: the second.
        w.Command(ID_BOARD_SAVEPOINT_LAST);
        QVERIFY(w.board().GetDigit(0, 2) != 0);
        QCOMPARE(w.board().GetDigit(1, 0), 0);
        // Paused, nothing of it can be chosen.
        w.Command(ID_MODE_PAUSE);
        QVERIFY(!w.MenuEnabled(ID_BOARD_SAVEPOINT));
        QVERIFY(!Item(menu, QStringLiteral("Savepoint 1"))->isEnabled());
        QVERIFY(!w.dlg().GetMenuAction(ID_BOARD_SAVEPOINT_LAST)->isEnabled());
        // A new board has none.
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEW);
        QCOMPARE(Items(menu), QStringList{QStringLiteral("&Last savepoint")});
    }

    // Past as many savepoints as the file keeps, Board › Savepoint says why it takes none.
    void aSavepointPastTheLimitIsRefusedAloud()
    {
        CWindow w;
        w.Command(ID_MODE_PLAY);
        while (static_cast<int>(w.board().GetSavepoints().size()) < kMaxSavepoints)
        {
            QVERIFY(w.board().TakeSavepoint().IsChanged());
        }
        w.Command(ID_BOARD_SAVEPOINT);
        QCOMPARE(w.HintPane(), std::string("Unchanged, a board keeps at most 1000 savepoints"));
        QCOMPARE(static_cast<int>(w.board().GetSavepoints().size()), kMaxSavepoints);
    }

    void theRecoveryCopyKeepsSavepointsAndColours()
    {
        const CScratchDir dir;
        const QString strFolder = QString::fromStdString(dir.Path("recovery"));
        CRecoveryStore store(strFolder);
        {
            CWindow w;
            w.dlg().KeepRecoveryCopies(store);
            w.Command(ID_MODE_PLAY);
            w.Place(0, 0);
            w.Ticks(20);
            store.Flush();
            QVERIFY(ReadFile(store.OwnPath()).find("[SAVEPOINT1]") == std::string::npos);
            // A savepoint changes no cell, but the copy takes it.
            w.Command(ID_BOARD_SAVEPOINT);
            w.Ticks(20);
            store.Flush();
            QVERIFY(ReadFile(store.OwnPath()).find("[SAVEPOINT1]") != std::string::npos);
            w.Command(ID_BOARD_COLOUR_NONE + COLOUR_PINK);
            w.board().OnMButtonDown(MK_SHIFT, POINT{5, 5});
            fixture::DeliverPosted();
            w.Ticks(20);
            store.Flush();
            const std::string strCopy = ReadFile(store.OwnPath());
            QVERIFY(strCopy.find("[COLOURS]\r\nCELLS=5") != std::string::npos);
            // And a restore brings both back.
            CBoardWnd restored;
            std::string strError;
            QVERIFY2(restored.LoadRecoveryCopy(store.OwnPath(), &strError), strError.c_str());
            QCOMPARE(restored.GetSavepoints().size(), std::size_t{1});
            QCOMPARE(restored.GetCellColour(0), int(COLOUR_PINK));
            w.dlg().EndKeepingRecoveryCopy();
        }
    }
};

QTEST_MAIN(NotesCommandsTest)
#include "NotesCommandsTest.moc"
