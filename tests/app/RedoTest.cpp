// The Redo command: step by step after Undo, through the command and both shortcuts, greyed
// with nothing to redo, emptied by a new change and by every command that empties the undo
// history, and the main window showing the mode each step brings back.
#include "MainDlgFixture.h"
#include "support/BoardFile.h"
#include "support/ScratchDir.h"

#include <QAction>
#include <QtTest>

#include <fstream>
#include <memory>
#include <vector>

using fixture::CWindow;
using fixture::DeliverPosted;

namespace
{
// The board's state (cells, mode, modified flag) as it is now.
std::unique_ptr<CBoardWnd> StateOf(CBoardWnd& board)
{
    auto pState = std::make_unique<CBoardWnd>();
    pState->CopyFrom(board);
    return pState;
}

QAction* RedoItem(CWindow& w)
{
    return w.dlg().GetMenuAction(ID_BOARD_REDO);
}

enum class EEmptying
{
    RestartPlay,
    Setup,
    Play,
    New,
    Open
};
} // namespace

Q_DECLARE_METATYPE(EEmptying)

class RedoTest : public QObject
{
    Q_OBJECT

private slots:
    // Three placements undone and redone one at a time: each Redo brings back the next state,
    // the menu item is enabled exactly while something is left to redo, and the toolbar keeps
    // its six buttons, none for Redo.
    void redoesStepByStep()
    {
        CWindow w;
        w.Command(ID_MODE_PLAY);
        std::vector<std::unique_ptr<CBoardWnd>> states;
        states.push_back(StateOf(w.board()));
        for (int x = 0; x < 3; ++x)
        {
            w.Place(x, 0);
            states.push_back(StateOf(w.board()));
        }
        QVERIFY(!RedoItem(w)->isEnabled());
        QVERIFY(!w.MenuEnabled(ID_BOARD_REDO));
        for (int step = 2; step >= 0; --step)
        {
            w.Command(ID_BOARD_UNDO);
            QVERIFY(w.board().SameStateAs(*states[static_cast<std::size_t>(step)]));
            QVERIFY(RedoItem(w)->isEnabled());
            QVERIFY(w.MenuEnabled(ID_BOARD_REDO));
        }
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        for (int step = 1; step <= 3; ++step)
        {
            w.Command(ID_BOARD_REDO);
            QVERIFY2(w.board().SameStateAs(*states[static_cast<std::size_t>(step)]),
                     qPrintable(QStringLiteral("after redo %1").arg(step)));
            QCOMPARE(w.board().GetRedoCount(), 3 - step);
            QCOMPARE(RedoItem(w)->isEnabled(), step < 3);
            QVERIFY(w.Enabled(ID_BOARD_UNDO));
            QCOMPARE(w.board().GetMode(), MODE_PLAY);
            QVERIFY(w.Pressed(ID_MODE_PLAY));
        }
        QVERIFY(!w.MenuEnabled(ID_BOARD_REDO));
        // A Redo with nothing to redo changes nothing.
        w.Command(ID_BOARD_REDO);
        QVERIFY(w.board().SameStateAs(*states[3]));
        QCOMPARE(w.board().GetUndoCount(), 3);

        // The toolbar is as it was: Setup, Play, Pause | Save | Undo | Print.
        const std::vector<UINT> items = w.dlg().GetToolBar().GetItemIds();
        QCOMPARE(items, (std::vector<UINT>{0, ID_MODE_SETUP, ID_MODE_PLAY, ID_MODE_PAUSE, 0,
                                           ID_BOARD_SAVE, 0, ID_BOARD_UNDO, 0, ID_BOARD_PRINT}));
        QVERIFY(w.dlg().GetToolBar().GetButton(ID_BOARD_REDO) == nullptr);
    }

    // Any new change after an Undo starts a new line of history: the undone steps are gone.
    void aNewChangeEmptiesRedo()
    {
        CWindow w;
        w.Command(ID_MODE_PLAY);
        w.Place(0, 0);
        w.Place(1, 0);
        w.Command(ID_BOARD_UNDO);
        w.Command(ID_BOARD_UNDO);
        QVERIFY(RedoItem(w)->isEnabled());
        w.Click(Qt::RightButton, 4, 4, 0); // strikes a candidate by hand
        QCOMPARE(w.board().GetRedoCount(), 0);
        QVERIFY(!RedoItem(w)->isEnabled());
        const auto pState = StateOf(w.board());
        w.Command(ID_BOARD_REDO);
        QVERIFY(w.board().SameStateAs(*pState));
    }

    // The step's mode comes back with it, and the window shows that mode: a redone completion
    // shows "Complete" (with no second "Done" box). Play or pause stays as chosen: a step undone
    // while paused (which plays again) comes back in play.
    void redoShowsTheModeItBringsBack()
    {
        CWindow w;
        w.FillAllBut(8, 8);
        w.Command(ID_MODE_PLAY);
        w.Place(8, 8);
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1}); // the "Done" box
        w.Command(ID_BOARD_UNDO);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        w.Command(ID_BOARD_REDO);
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(w.ModePane(), std::string("Complete"));
        QCOMPARE(w.HintPane(), std::string("Press setup to setup a new board"));
        QVERIFY(!w.Pressed(ID_MODE_PLAY));
        QVERIFY(!w.Enabled(ID_MODE_PAUSE));
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QVERIFY(!w.board().IsModified());
        const std::uint32_t nTime = w.board().GetTime();
        w.Ticks(20);
        QCOMPARE(w.board().GetTime(), nTime); // the clock stands, as on completion

        // Undo while paused goes back to play; Redo stays in play and shows the board.
        CWindow paused;
        paused.Command(ID_MODE_PLAY);
        paused.Place(0, 0);
        paused.Command(ID_MODE_PAUSE);
        paused.Command(ID_BOARD_UNDO);
        QCOMPARE(paused.board().GetMode(), MODE_PLAY);
        QCOMPARE(paused.board().GetDigit(0, 0), 0);
        paused.Command(ID_BOARD_REDO);
        QCOMPARE(paused.board().GetMode(), MODE_PLAY);
        QVERIFY(paused.board().GetDigit(0, 0) != 0);
        QCOMPARE(paused.ModePane(), std::string("Playing - 0:00"));
        QVERIFY(paused.Pressed(ID_MODE_PLAY));
        QVERIFY(paused.Enabled(ID_MODE_PAUSE));
        paused.Ticks(10);
        QCOMPARE(paused.board().GetTime(), 1000u);

        // Paused after the Undo: the redone step stays hidden, and the clock stands.
        paused.Command(ID_BOARD_UNDO);
        paused.Command(ID_MODE_PAUSE);
        paused.Command(ID_BOARD_REDO);
        QCOMPARE(paused.board().GetMode(), MODE_PAUSED);
        QVERIFY(paused.board().GetDigit(0, 0) != 0);
        QCOMPARE(paused.ModePane(), std::string("Paused"));
        QVERIFY(paused.Pressed(ID_MODE_PAUSE));
    }

    // Restart play, Setup, Play, New and Open empty the redo history as they empty the undo
    // history; Redo is then greyed, and its shortcut does nothing.
    void commandsThatEmptyTheHistory_data()
    {
        QTest::addColumn<EEmptying>("command");
        QTest::newRow("Restart play") << EEmptying::RestartPlay;
        QTest::newRow("Setup") << EEmptying::Setup;
        QTest::newRow("Play") << EEmptying::Play;
        QTest::newRow("New") << EEmptying::New;
        QTest::newRow("Open") << EEmptying::Open;
    }
    void commandsThatEmptyTheHistory()
    {
        QFETCH(EEmptying, command);
        const CScratchDir dir;
        const std::string strPath = dir.Path("p.SUD");
        QVERIFY(board_file::WriteOneGiven(strPath, MODE_PLAY, 0));
        CWindow w;
        w.Place(4, 4); // a given, so that Restart play keeps something
        if (command != EEmptying::Setup)
        {
            w.Command(ID_MODE_PLAY); // Setup is offered in setup mode: its steps stay there
        }
        w.Place(0, 0);
        w.Place(1, 0);
        if (command == EEmptying::Play)
        {
            w.Command(ID_MODE_PAUSE);
        }
        w.Command(ID_BOARD_UNDO);
        QVERIFY(RedoItem(w)->isEnabled());

        w.prompt.AnswerBox(IDNO); // do not save
        switch (command)
        {
        case EEmptying::RestartPlay:
            w.Command(ID_BOARD_RESTART);
            break;
        case EEmptying::Setup:
            w.Command(ID_MODE_SETUP);
            break;
        case EEmptying::Play:
            w.Command(ID_MODE_PLAY);
            break;
        case EEmptying::New:
            w.Command(ID_BOARD_NEW);
            break;
        case EEmptying::Open:
            w.prompt.AnswerOpen(strPath);
            w.Command(ID_BOARD_OPEN);
            break;
        }
        QCOMPARE(w.prompt.m_nUnscripted, 0);
        QCOMPARE(w.board().GetUndoCount(), 0);
        QCOMPARE(w.board().GetRedoCount(), 0);
        QVERIFY(!RedoItem(w)->isEnabled());
        QVERIFY(!w.MenuEnabled(ID_BOARD_REDO));

        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        const auto pState = StateOf(w.board());
        QTest::keyClick(&w.dlg(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(&w.dlg(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        DeliverPosted();
        QVERIFY(w.board().SameStateAs(*pState));
    }

    // Ctrl+Shift+Z, the desktops' Redo, and Ctrl+Y both redo, one step each; the menu shows
    // Ctrl+Shift+Z, and the item also takes every key this platform binds to Redo.
    void bothShortcutsRedo()
    {
        CWindow w;
        const QList<QKeySequence> keys = RedoItem(w)->shortcuts();
        QCOMPARE(RedoItem(w)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QVERIFY(keys.contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
        for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        {
            QVERIFY2(keys.contains(key), qPrintable(key.toString()));
        }

        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        w.Command(ID_MODE_PLAY);
        w.Place(0, 0);
        w.Place(1, 0);
        const auto pAfterBoth = StateOf(w.board());
        w.Command(ID_BOARD_UNDO);
        const auto pAfterFirst = StateOf(w.board());
        w.Command(ID_BOARD_UNDO);

        QTest::keyClick(&w.dlg(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        DeliverPosted();
        QVERIFY(w.board().SameStateAs(*pAfterFirst));
        QTest::keyClick(&w.dlg(), Qt::Key_Y, Qt::ControlModifier);
        DeliverPosted();
        QVERIFY(w.board().SameStateAs(*pAfterBoth));
        QVERIFY(!RedoItem(w)->isEnabled());
        QTest::keyClick(&w.dlg(), Qt::Key_Y, Qt::ControlModifier); // greyed: nothing happens
        DeliverPosted();
        QVERIFY(w.board().SameStateAs(*pAfterBoth));
        QCOMPARE(w.board().GetUndoCount(), 2);
    }
};

QTEST_MAIN(RedoTest)
#include "RedoTest.moc"
