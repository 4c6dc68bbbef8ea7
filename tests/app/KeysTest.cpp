// Keyboard play in the main window: every shortcut runs its command and none runs a greyed one,
// the menus and tool tips name the keys, the board keeps the keyboard focus, and each board key
// reaches the board once, from wherever in the window it is typed.
#include "MainDlgFixture.h"

#include "app/Commands.h"
#include "app/Shortcuts.h"
#include "platform/qt/HelpViewer.h"
#include "support/ScratchDir.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <set>

using fixture::CWindow;
using fixture::DeliverPosted;
using fixture::ShowActive;

namespace
{
// One row of the table of expected menu keys. Only the first key of an item is listed here, since
// that is the one the menu prints; further keys are looked up through shortcuts().
struct CShownKey
{
    UINT nID;
    // Empty for a command without a shortcut.
    const char* pszKey; // as the menu item shows it
};

// Twelve of these fifteen entries have a key. The test that looks for clashes counts on that
// number, so a key added or dropped here may call for a new lower bound there.
const CShownKey kShownKeys[] = {
    {ID_BOARD_NEW, "Ctrl+N"},  {ID_BOARD_RESTART, "Ctrl+R"},
    {ID_BOARD_OPEN, "Ctrl+O"}, {ID_BOARD_SAVEAS, "Ctrl+Shift+S"},
    {ID_BOARD_SAVE, "Ctrl+S"}, {ID_BOARD_PRINT, "Ctrl+P"},
    {ID_BOARD_UNDO, "Ctrl+Z"}, {ID_BOARD_EXIT, "Ctrl+Q"},
    {ID_HELP_OVERVIEW, "F1"},  {ID_HELP_TOPICS, ""},
    {ID_HELP_WHATSNEW, ""},    {ID_HELP_ABOUT, ""},
    {ID_MODE_SETUP, "F2"},     {ID_MODE_PLAY, "F5"},
    {ID_MODE_PAUSE, "F6"},
};

// The cell at column x, row y.
int DigitAt(CBoardWnd& board, int x, int y)
{
    // The board addresses a cell by box and by cell within the box, while the tests think in
    // columns and rows from 0 to 8. The conversion fills b and c; an empty cell reads as 0.
    int b = 0;
    int c = 0;
    CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
    return board.GetDigit(b, c);
}

// Whether a candidate is still standing in the cell at column x, row y. The index i counts from 0,
// so the candidate for digit 4 is i = 3.
bool CandidateAt(CBoardWnd& board, int x, int y, int i)
{
    int b = 0;
    int c = 0;
    CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
    return board.GetCandidate(b, c, i) != 0;
}

// The reverse conversion of DigitAt: takes the board's pointer, held as box and cell, back to a
// column and row that can be compared with the expected position.
void CursorAt(CBoardWnd& board, int* pX, int* pY)
{
    CBoardWnd::BoxCellToColRow(board.GetPointerBox(), board.GetPointerCell(), pX, pY);
}

// Moves the keyboard cursor to column x, row y with the arrow keys, from the top-left cell.
void MoveCursor(CWindow& w, int x, int y)
{
    // Ctrl+Home first, so that the result does not depend on where the cursor was: (2, 1) is then
    // two presses of Right and one of Down from (0, 0). The keys go to the main window even in
    // tests that type into the board itself.
    QTest::keyClick(&w.dlg(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < x; ++i)
    {
        QTest::keyClick(&w.dlg(), Qt::Key_Right);
    }
    for (int i = 0; i < y; ++i)
    {
        QTest::keyClick(&w.dlg(), Qt::Key_Down);
    }
}

// Full path of a file in the test data folder, which the build passes in as a string literal.
std::string DataPath(const char* pszName)
{
    return std::string(CELLWICK_TEST_DATA_DIR) + "/" + pszName;
}

// Closes the next modal dialog that opens over the window with fnClose, noting that it came.
void CloseNextDialog(CMainDlg& dlg, bool* pShown, const std::function<void(QDialog*)>& fnClose)
{
    // Call this before the key that opens the dialog. A modal dialog blocks that key press in its
    // own event loop, and the zero timer fires inside that loop. Anything that runs the event loop
    // in between uses the timer up early, and the dialog would then stay open with nobody to close
    // it. The flag behind pShown has to live until the timer has fired.
    QTimer::singleShot(0, &dlg,
                       [&dlg, pShown, fnClose]()
                       {
                           // With no modal widget up, or one that is no dialog, the cast gives
                           // null; the flag then becomes false and fnClose is not called. The main
                           // window itself does not count as the dialog either.
                           auto* pDialog =
                               qobject_cast<QDialog*>(QApplication::activeModalWidget());
                           *pShown = pDialog != nullptr && pDialog != &dlg;
                           if (*pShown)
                           {
                               fnClose(pDialog);
                           }
                       });
}

// One shortcut: what is set up before it, the key, and whether its command then ran.
struct CShortcutCase
{
    // Printed when the case fails, as the loop over the cases would not otherwise tell which one
    // it was.
    const char* pszName;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Runs after the window is active and before the key. It must leave a state in which the
    // command has a visible effect, and script an answer for each question the command will ask.
    std::function<void(CWindow&)> fnArrange;
    // Looks only at the outcome, after posted work has been delivered, and must be false if the
    // key did nothing.
    std::function<bool(CWindow&)> fnRan;
};
} // namespace

class KeysTest : public QObject
{
    Q_OBJECT

private slots:
    void menusAndToolTipsNameTheKeys()
    {
        CWindow w;
        for (const CShownKey& shown : kShownKeys)
        {
            const QAction* pAction = w.dlg().GetMenuAction(shown.nID);
            QVERIFY(pAction != nullptr);
            QCOMPARE(pAction->shortcut().toString(QKeySequence::NativeText),
                     QString::fromLatin1(shown.pszKey));
        }
        QVERIFY(w.dlg()
                    .GetMenuAction(ID_MODE_PAUSE)
                    ->shortcuts()
                    .contains(QKeySequence(Qt::Key_Pause)));
        // The desktop's own bindings of the standard keys work as well.
        for (const CCommand& command : GetCommands())
        {
            if (command.eStandardKey == QKeySequence::UnknownKey)
            {
                continue;
            }
            const QList<QKeySequence> given = w.dlg().GetMenuAction(command.nID)->shortcuts();
            for (const QKeySequence& binding : QKeySequence::keyBindings(command.eStandardKey))
            {
                const QByteArray what =
                    fixture::CommandName(command) + " lacks " + binding.toString().toUtf8();
                QVERIFY2(given.contains(binding), what.constData());
            }
        }

        const std::pair<UINT, const char*> kTips[] = {
            {ID_MODE_SETUP, "Setup (F2)"},    {ID_MODE_PLAY, "Play (F5)"},
            {ID_MODE_PAUSE, "Pause (F6)"},    {ID_BOARD_SAVE, "Save (Ctrl+S)"},
            {ID_BOARD_UNDO, "Undo (Ctrl+Z)"}, {ID_BOARD_PRINT, "Print (Ctrl+P)"},
        };
        for (const auto& tip : kTips)
        {
            QCOMPARE(w.dlg().GetToolBar().GetButton(tip.first)->toolTip(),
                     QString::fromLatin1(tip.second));
        }
    }

    void modeItemsShowTheMode()
    {
        CWindow w;
        // Spells the check marks of Setup, Play and Pause, in that order, as one string: "-x-"
        // means that only Play is checked. One comparison thus also catches two items checked at
        // once.
        auto checked = [&w]()
        {
            QString str;
            for (const UINT nID : {ID_MODE_SETUP, ID_MODE_PLAY, ID_MODE_PAUSE})
            {
                str +=
                    w.dlg().GetMenuAction(nID)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
            }
            return str;
        };
        // Choosing the checked item toggles a checkable action; the mode keeps it checked.
        QCOMPARE(checked(), QStringLiteral("x--"));
        // trigger() flips the check mark of a checkable action before the command runs, so without
        // a correction the mark would now be gone although the mode is still setup.
        w.dlg().GetMenuAction(ID_MODE_SETUP)->trigger();
        QCOMPARE(checked(), QStringLiteral("x--"));
        w.Command(ID_MODE_PLAY);
        QCOMPARE(checked(), QStringLiteral("-x-"));
        w.Command(ID_MODE_PAUSE);
        QCOMPARE(checked(), QStringLiteral("--x"));
        // Here Play resumes from pause, and the mark has to move from the third item to the
        // second.
        w.dlg().GetMenuAction(ID_MODE_PLAY)->trigger();
        QCOMPARE(checked(), QStringLiteral("-x-"));
        // A complete board is in none of the three.
        w.FillAllBut(8, 8);
        // The digit in the last empty cell, at the bottom right, is what completes the board; no
        // command is involved.
        w.Place(8, 8);
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(checked(), QStringLiteral("---"));
        // Setup can be chosen from a complete board, and the marks come back with it.
        w.dlg().GetMenuAction(ID_MODE_SETUP)->trigger();
        QCOMPARE(checked(), QStringLiteral("x--"));
    }

    void boardKeysAreNoShortcuts()
    {
        const std::pair<QKeyCombination, bool> kKeys[] = {
            {Qt::Key_5, true},
            {Qt::Key_0 | Qt::KeypadModifier, true},
            {Qt::Key_3 | Qt::ControlModifier, true},
            {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_9), true},
            {Qt::Key_Left, true},
            {Qt::Key_Down | Qt::ShiftModifier, true},
            {Qt::Key_Home | Qt::ControlModifier, true},
            {Qt::Key_End, true},
            {Qt::Key_Delete, true},
            {Qt::Key_Backspace, true},
            {Qt::Key_Period, true},
            {Qt::Key_Period | Qt::KeypadModifier, true},
            {Qt::Key_Tab, true},
            {Qt::Key_Backtab | Qt::ShiftModifier, true},
            {Qt::Key_0 | Qt::ControlModifier, true},
            {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0), true},
            {Qt::Key_Delete | Qt::ShiftModifier, true},
            {Qt::Key_R, true},
            {Qt::Key_D | Qt::ShiftModifier, true},
            {Qt::Key_M, true},
            {Qt::Key_R | Qt::ControlModifier, false},
            {Qt::Key_Tab | Qt::ControlModifier, false},
            {Qt::Key_Home | Qt::AltModifier, false},
            {Qt::Key_5 | Qt::MetaModifier, false},
            {Qt::Key_Space, false},
            {Qt::Key_1 | Qt::AltModifier, false},
            {Qt::Key_Backspace | Qt::AltModifier, false},
            {Qt::Key_Delete | Qt::ControlModifier, false},
            {Qt::Key_S | Qt::ControlModifier, false},
            {Qt::Key_F5, false},
            {Qt::Key_A, false},
            {Qt::Key_Return, false},
            {Qt::Key_Escape, false},
        };
        for (const auto& entry : kKeys)
        {
            QVERIFY2(IsBoardKey(entry.first) == entry.second,
                     qPrintable(QKeySequence(entry.first).toString()));
        }

        // No two commands share a key, and none takes a key of the board.
        CWindow w;
        std::set<QString> seen;
        for (const CCommand& command : GetCommands())
        {
            for (const QKeySequence& sequence : w.dlg().GetMenuAction(command.nID)->shortcuts())
            {
                const QString str = sequence.toString();
                const QByteArray where = str.toUtf8() + " of " + fixture::CommandName(command);
                QVERIFY2(seen.insert(str).second, where.constData());
                QVERIFY2(!IsBoardKey(sequence[0]), where.constData());
            }
        }
        QVERIFY(seen.size() >= 13);
    }

    void everyShortcutRunsItsCommand()
    {
        const CScratchDir dir;
        const std::string strFirst = dir.Path("first.SUD");
        const std::string strSecond = dir.Path("second.SUD");
        const std::string strExample = DataPath("example.SUD");
        bool bDialogShown = false;

        // Puts a 5 in the top-left cell, where the cursor starts, which gives a modified board
        // with one undo step. Delivering the posted work lets the window catch up before the key
        // under test.
        auto typeFive = [](CWindow& w)
        {
            QTest::keyClick(&w.dlg(), Qt::Key_5);
            DeliverPosted();
        };
        // Exactly one question, with exactly this text. Since the prompts are cleared after the
        // arranging, it can only have come from the key under test.
        auto askedToSave = [](CWindow& w)
        {
            return w.prompt.m_asked.size() == 1 &&
                   w.prompt.m_asked[0].strText == "Shall I save this board first";
        };
        // Each case names a command by an effect that another command would not have. Some lambdas
        // capture the paths and the dialog flag by reference, so the table must not outlive this
        // function.
        const CShortcutCase kCases[] = {
            {"New", Qt::Key_N, Qt::ControlModifier,
             [&](CWindow& w)
             {
                 typeFive(w);
                 w.prompt.AnswerBox(IDNO);
             },
             [&](CWindow& w) {
                 return askedToSave(w) && DigitAt(w.board(), 0, 0) == 0 && !w.board().IsModified();
             }},
            {"Restart play", Qt::Key_R, Qt::ControlModifier,
             [&](CWindow& w)
             {
                 // Restart play is greyed in setup, so the case enters play before typing. The 5
                 // is then a move of play, which Restart has to take off again while staying in
                 // play.
                 w.Command(ID_MODE_PLAY);
                 typeFive(w);
                 w.prompt.AnswerBox(IDNO);
             },
             [&](CWindow& w)
             {
                 return askedToSave(w) && w.board().GetMode() == MODE_PLAY &&
                        DigitAt(w.board(), 0, 0) == 0 && w.board().GetUndoCount() == 0;
             }},
            {"Open", Qt::Key_O, Qt::ControlModifier,
             [&](CWindow& w) { w.prompt.AnswerOpen(strExample); },
             [&](CWindow& w) { return w.board().GetFileName() == strExample; }},
            {"Save", Qt::Key_S, Qt::ControlModifier,
             [&](CWindow& w)
             {
                 // The board has no name yet, so Save has to ask for one. The Save As case writes
                 // the same file, so the check that it exists means something only while this case
                 // runs first.
                 typeFive(w);
                 w.prompt.AnswerSave(strFirst);
             },
             [&](CWindow& w) {
                 return QFile::exists(QString::fromStdString(strFirst)) && !w.board().IsModified();
             }},
            {"Save As", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
             [&](CWindow& w)
             {
                 // A board with a name: Save would write there without asking.
                 w.board().SaveToFile(strFirst);
                 w.prompt.AnswerSave(strSecond);
             },
             [&](CWindow& w)
             {
                 // Needs both the save dialog and the new name: a plain Save would have written to
                 // the first file and opened no dialog.
                 return w.prompt.m_dialogs == std::vector<std::string>{"save"} &&
                        w.board().GetFileName() == strSecond;
             }},
            {"Print", Qt::Key_P, Qt::ControlModifier,
             [&](CWindow& w)
             {
                 // The flag is shared by the whole table, so it is cleared here. No step between
                 // this point and the key press may run the event loop, or the timer would go off
                 // before the print dialog is up.
                 bDialogShown = false;
                 CloseNextDialog(w.dlg(), &bDialogShown,
                                 [](QDialog* pDialog) { pDialog->reject(); });
             },
             [&](CWindow&) { return bDialogShown; }},
            {"Undo", Qt::Key_Z, Qt::ControlModifier, typeFive,
             [&](CWindow& w)
             { return DigitAt(w.board(), 0, 0) == 0 && w.board().GetUndoCount() == 0; }},
            {"Exit", Qt::Key_Q, Qt::ControlModifier, [](CWindow&) {},
             [&](CWindow& w) { return !w.dlg().isVisible(); }},
            {"Overview", Qt::Key_F1, Qt::NoModifier, [](CWindow&) {},
             [&](CWindow& w)
             {
                 const CHelpViewer* pViewer = CHelpViewer::ForOwner(&w.dlg());
                 return pViewer != nullptr && pViewer->isVisible();
             }},
            {"Setup", Qt::Key_F2, Qt::NoModifier, typeFive,
             [&](CWindow& w)
             {
                 // The window starts in setup, so the mode alone would prove nothing. What shows
                 // that the command ran is that the undo step of the typed 5 is gone while the 5
                 // itself has stayed.
                 return w.board().GetMode() == MODE_SETUP && w.board().GetUndoCount() == 0 &&
                        DigitAt(w.board(), 0, 0) == 5;
             }},
            {"Play", Qt::Key_F5, Qt::NoModifier, [](CWindow&) {},
             [&](CWindow& w) { return w.board().GetMode() == MODE_PLAY; }},
            {"Pause", Qt::Key_F6, Qt::NoModifier, [&](CWindow& w) { w.Command(ID_MODE_PLAY); },
             [&](CWindow& w) { return w.board().GetMode() == MODE_PAUSED; }},
            {"Pause by the Pause key", Qt::Key_Pause, Qt::NoModifier,
             [&](CWindow& w) { w.Command(ID_MODE_PLAY); },
             [&](CWindow& w) { return w.board().GetMode() == MODE_PAUSED; }},
        };
        // A fresh window for each case, as Exit hides its window and others leave a changed mode
        // or file name.
        for (const CShortcutCase& shortcut : kCases)
        {
            CWindow w;
            ShowActive(w);
            shortcut.fnArrange(w);
            // Comes after the arranging, so that only what the key brings up is counted. The
            // answers scripted by fnArrange have to survive it; one that was lost would show up as
            // an unscripted prompt below.
            w.prompt.Clear();
            QTest::keyClick(&w.dlg(), shortcut.key, shortcut.modifiers);
            DeliverPosted();
            QVERIFY2(shortcut.fnRan(w), shortcut.pszName);
            QVERIFY2(w.prompt.m_nUnscripted == 0, shortcut.pszName);
        }
    }

    void greyedCommandsDoNotRunByShortcut()
    {
        // A command and a mode in which it is greyed; the key must then leave the board as it was.
        struct CGreyedCase
        {
            const char* pszName;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int nMode; // the mode to be in: reached by commands, or completed by clicks
        };
        const CGreyedCase kCases[] = {
            {"Restart play in setup", Qt::Key_R, Qt::ControlModifier, MODE_SETUP},
            {"Restart play while paused", Qt::Key_R, Qt::ControlModifier, MODE_PAUSED},
            {"Setup in play", Qt::Key_F2, Qt::NoModifier, MODE_PLAY},
            {"Setup while paused", Qt::Key_F2, Qt::NoModifier, MODE_PAUSED},
            {"Play in play", Qt::Key_F5, Qt::NoModifier, MODE_PLAY},
            {"Play on a complete board", Qt::Key_F5, Qt::NoModifier, MODE_COMPLETE},
            {"Pause in setup", Qt::Key_F6, Qt::NoModifier, MODE_SETUP},
            {"Pause while paused", Qt::Key_F6, Qt::NoModifier, MODE_PAUSED},
            {"Pause key on a complete board", Qt::Key_Pause, Qt::NoModifier, MODE_COMPLETE},
        };
        for (const CGreyedCase& greyed : kCases)
        {
            CWindow w;
            ShowActive(w);
            if (greyed.nMode != MODE_SETUP)
            {
                // Paused and complete are both reached by way of play; only the setup cases stay
                // where the window starts.
                w.Command(ID_MODE_PLAY);
            }
            if (greyed.nMode == MODE_COMPLETE)
            {
                w.FillAllBut(8, 8);
                w.Place(8, 8);
            }
            else
            {
                // Puts something on the board that can be lost. On an untouched board, a command
                // that ran by mistake could leave the steps and the modified flag just as they
                // were.
                w.Place(4, 4);
                QTest::keyClick(&w.dlg(), Qt::Key_3, Qt::ControlModifier); // a hand strike
            }
            if (greyed.nMode == MODE_PAUSED)
            {
                w.Command(ID_MODE_PAUSE);
            }
            DeliverPosted();
            // Makes sure that the arranging reached the intended mode, since the checks below only
            // compare with the state found here.
            QCOMPARE(w.board().GetMode(), greyed.nMode);
            // The state is taken after posted work has been delivered, so that late handling of
            // the arranging is not mistaken for an effect of the key.
            const int nSteps = w.board().GetUndoCount();
            const bool bModified = w.board().IsModified();
            const std::uint32_t nTime = w.board().GetTime();
            w.prompt.Clear();
            QTest::keyClick(&w.dlg(), greyed.key, greyed.modifiers);
            DeliverPosted();
            QVERIFY2(w.board().GetMode() == greyed.nMode, greyed.pszName);
            QVERIFY2(w.board().GetUndoCount() == nSteps, greyed.pszName);
            QVERIFY2(w.board().IsModified() == bModified, greyed.pszName);
            QVERIFY2(w.board().GetTime() == nTime, greyed.pszName);
            // A Restart that got through would ask about saving the modified board, so an empty
            // list is evidence too.
            QVERIFY2(w.prompt.m_asked.empty(), greyed.pszName);
        }
    }

    void shortcutsFollowTheBoardAsItIsNow()
    {
        CWindow w;
        ShowActive(w);
        // Ctrl+Z straight after a typed digit, before its notification has been handled.
        QTest::keyClick(&w.dlg(), Qt::Key_7);
        // The board has recorded the step, but the window may not have heard of it yet, and its
        // Undo item may still be grey. Ctrl+Z must go by the board and not by the item.
        QCOMPARE(w.board().GetUndoCount(), 1);
        QTest::keyClick(&w.dlg(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(DigitAt(w.board(), 0, 0), 0);
        QCOMPARE(w.board().GetUndoCount(), 0);
        DeliverPosted();

        // An item left enabled against its rule runs nothing, by key or when chosen.
        QTest::keyClick(&w.dlg(), Qt::Key_7);
        DeliverPosted();
        QAction* pRestart = w.dlg().GetMenuAction(ID_BOARD_RESTART);
        // Restart play is not allowed in setup. Enabling its item by hand makes it disagree with
        // the board, so only a check made when the command is run can stop it.
        pRestart->setEnabled(true);
        QTest::keyClick(&w.dlg(), Qt::Key_R, Qt::ControlModifier);
        // Enabled a second time because handling the key may have greyed the item again, and
        // trigger() on a disabled action does nothing, which would leave the second half of this
        // check empty.
        pRestart->setEnabled(true);
        pRestart->trigger();
        DeliverPosted();
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.board().GetMode(), MODE_SETUP);
        // The 7 is still there and no question was asked: a Restart would have asked about the
        // modified board first.
        QCOMPARE(DigitAt(w.board(), 0, 0), 7);
    }

    // Qt Test runs the function of the same name without _data once for each row here.
    void eachBoardKeyReachesTheBoardOnce_data()
    {
        QTest::addColumn<bool>("bToBoard"); // typed into the board's window or the main window
        QTest::newRow("into the board") << true;
        QTest::newRow("into the main window") << false;
    }

    void eachBoardKeyReachesTheBoardOnce()
    {
        QFETCH(bool, bToBoard);
        CWindow w;
        ShowActive(w);
        // The cast gives both branches the same pointer type. A key typed into the board's window
        // may also travel up to the main window, and one typed into the main window has to be
        // passed down, so each way could lose a key or count it twice.
        QWidget* pTarget = bToBoard ? static_cast<QWidget*>(w.dlg().GetBoardHost()) : &w.dlg();
        auto press = [pTarget](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            QTest::keyClick(pTarget, key, modifiers);
            DeliverPosted();
        };
        int x = 0;
        int y = 0;

        // The cursor: one cell per arrow, Home and End along the row, Ctrl with them to the
        // corners. Tab neither moves it nor the focus.
        MoveCursor(w, 4, 4);
        // Each row gives a key and the cell where it must leave the cursor, starting from where
        // the row before ended: Right takes (4, 4) to (5, 4), then Down takes that to (5, 5). The
        // order of the rows therefore matters.
        const std::tuple<Qt::Key, Qt::KeyboardModifiers, int, int> kMoves[] = {
            {Qt::Key_Right, Qt::NoModifier, 5, 4},     {Qt::Key_Down, Qt::NoModifier, 5, 5},
            {Qt::Key_Left, Qt::NoModifier, 4, 5},      {Qt::Key_Up, Qt::NoModifier, 4, 4},
            {Qt::Key_Tab, Qt::NoModifier, 4, 4},       {Qt::Key_Backtab, Qt::ShiftModifier, 4, 4},
            {Qt::Key_Home, Qt::NoModifier, 0, 4},      {Qt::Key_End, Qt::NoModifier, 8, 4},
            {Qt::Key_Home, Qt::ControlModifier, 0, 0}, {Qt::Key_End, Qt::ControlModifier, 8, 8},
        };
        for (const auto& [key, modifiers, nX, nY] : kMoves)
        {
            press(key, modifiers);
            CursorAt(w.board(), &x, &y);
            QCOMPARE(QPoint(x, y), QPoint(nX, nY));
            // Checked after every key, because Qt would normally use Tab, and in many widgets the
            // arrows, to move the focus on.
            QVERIFY(w.dlg().GetBoardHost()->hasFocus());
        }
        QVERIFY(w.board().IsCursorFrameShown());

        // Setup: a digit enters a given once (a second time would record a second step); each
        // removal key empties it once (a second time, on the empty cell, records nothing).
        MoveCursor(w, 2, 1);
        const std::pair<Qt::Key, Qt::KeyboardModifiers> kDigits[] = {
            {Qt::Key_6, Qt::NoModifier}, {Qt::Key_6, Qt::KeypadModifier}};
        const std::pair<Qt::Key, Qt::KeyboardModifiers> kRemovals[] = {
            {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Period, Qt::NoModifier},
            {Qt::Key_Period, Qt::KeypadModifier},
            {Qt::Key_0, Qt::NoModifier}};
        // Two ways to type the digit times five ways to remove it make ten rounds. Each starts and
        // ends with an empty cell and adds two undo steps, so the count is compared with its value
        // at the start of the round.
        for (const auto& digit : kDigits)
        {
            for (const auto& removal : kRemovals)
            {
                const int nSteps = w.board().GetUndoCount();
                press(digit.first, digit.second);
                QCOMPARE(DigitAt(w.board(), 2, 1), 6);
                QCOMPARE(w.board().GetUndoCount(), nSteps + 1);
                press(removal.first, removal.second);
                QCOMPARE(DigitAt(w.board(), 2, 1), 0);
                QCOMPARE(w.board().GetUndoCount(), nSteps + 2);
            }
        }

        // Play: Ctrl+digit strikes the candidate once (twice would put it back), from the main
        // block and from the keypad.
        w.Command(ID_MODE_PLAY);
        // Entering play has dropped the steps made in setup, so the count starts from 0 again, and
        // the cursor is still at (2, 1). Index 3 is the candidate for digit 4.
        press(Qt::Key_4, Qt::ControlModifier);
        QVERIFY(!CandidateAt(w.board(), 2, 1, 3));
        QCOMPARE(w.board().GetUndoCount(), 1);
        // The same candidate again, now from the keypad: the strike is undone by a second strike,
        // which is a step of its own, so the count goes to 2 and not back to 0.
        press(Qt::Key_4, Qt::ControlModifier | Qt::KeypadModifier);
        QVERIFY(CandidateAt(w.board(), 2, 1, 3));
        QCOMPARE(w.board().GetUndoCount(), 2);
        press(Qt::Key_8);
        QCOMPARE(DigitAt(w.board(), 2, 1), 8);
        QCOMPARE(w.board().GetUndoCount(), 3);

        // Enter and Escape still do nothing, and nothing closes the window.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        {
            // A QDialog by default closes on Escape and presses its default button on Enter, so
            // both the window and the number of steps are looked at.
            press(key);
            QVERIFY(w.dlg().isVisible());
            QCOMPARE(w.board().GetUndoCount(), 3);
        }
    }

    void noBoardKeyWhileAMenuHasTheKeyboard()
    {
        CWindow w;
        ShowActive(w);
        QTest::keyClick(&w.dlg(), Qt::Key_M, Qt::AltModifier);
        // The popup opens by way of the event loop, so it is waited for; keys typed earlier would
        // still go to the board.
        QTRY_VERIFY(QApplication::activePopupWidget() == &w.dlg().GetModeMenu());
        // Sent to the main window on purpose, although the popup has the keyboard: the window must
        // not pass them on to the board.
        QTest::keyClick(&w.dlg(), Qt::Key_5);
        QTest::keyClick(&w.dlg(), Qt::Key_Right);
        QCOMPARE(w.board().GetUndoCount(), 0);
        // An arrow records no undo step, so the cursor frame is what would give away that one had
        // reached the board.
        QVERIFY(!w.board().IsCursorFrameShown());
        // Escape closes the menu and leaves the menu bar worked with keys: keys typed then stay
        // there too, those it ignores included.
        QMenuBar& bar = w.dlg().GetMenuBar();
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_VERIFY(bar.hasFocus());
        QTest::keyClick(&bar, Qt::Key_Right);
        QTest::keyClick(&bar, Qt::Key_1);
        QTest::keyClick(&bar, Qt::Key_Delete);
        QCOMPARE(w.board().GetUndoCount(), 0);
        QVERIFY(!w.board().IsCursorFrameShown());
        // Escape again gives the keyboard back to the board.
        QTest::keyClick(&bar, Qt::Key_Escape);
        QTRY_VERIFY(w.dlg().GetBoardHost()->hasFocus());
        // Shows that the board does take keys again. Without this, the zero counts above could
        // also come from a board that had stopped listening.
        QTest::keyClick(&w.dlg(), Qt::Key_1);
        QCOMPARE(w.board().GetUndoCount(), 1);
        QTest::keyClick(&w.dlg(), Qt::Key_Delete);
        QCOMPARE(w.board().GetUndoCount(), 2);
        DeliverPosted();

        // A digit typed into a dialog over the window belongs to the dialog.
        bool bShown = false;
        // Set up before Ctrl+P, whose key press returns only once the dialog has been rejected.
        // Both keys are typed while the dialog is still open.
        CloseNextDialog(w.dlg(), &bShown,
                        [](QDialog* pDialog)
                        {
                            QTest::keyClick(pDialog, Qt::Key_5);
                            QTest::keyClick(pDialog, Qt::Key_Left);
                            pDialog->reject();
                        });
        QTest::keyClick(&w.dlg(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(bShown);
        // Still the two steps from the 1 and the Delete. Neither of those brought up the cursor
        // frame, so the next check would catch the Left typed into the dialog.
        QCOMPARE(w.board().GetUndoCount(), 2);
        QVERIFY(!w.board().IsCursorFrameShown());
    }

    // A menu opened by its Alt key while the menu bar is still active (after one Escape), then
    // two Escapes out of the menu bar: the board has the keyboard back, as after one menu. (Qt
    // gives the keyboard back to where the second menu was opened from: the menu bar itself.)
    void escapeOutOfTheMenuBarGivesTheBoardTheKeyboard()
    {
        CWindow w;
        ShowActive(w);
        QMenuBar& bar = w.dlg().GetMenuBar();
        QTest::keyClick(&w.dlg(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == &w.dlg().GetBoardMenu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_VERIFY(bar.hasFocus());
        QTest::keyClick(&bar, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == &w.dlg().GetModeMenu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(bar.activeAction() != nullptr);
        QTest::keyClick(&bar, Qt::Key_Escape);
        // (The offscreen platform leaves the closed menu the active window: the window's own
        // focus is what it gives the keyboard to once active again.)
        QTRY_COMPARE(w.dlg().focusWidget(), w.dlg().GetBoardHost());
        QTest::keyClick(w.dlg().focusWidget(), Qt::Key_1);
        QCOMPARE(w.board().GetUndoCount(), 1);
        QTest::keyClick(w.dlg().focusWidget(), Qt::Key_Delete);
        QCOMPARE(w.board().GetUndoCount(), 2);
    }

    void boardKeepsTheFocus()
    {
        CWindow w;
        ShowActive(w);
        CWndHost* pBoard = w.dlg().GetBoardHost();
        QTRY_VERIFY(pBoard->hasFocus());

        // A toolbar click runs its command and leaves the keyboard with the board.
        QToolButton* pPlay = w.dlg().GetToolBar().GetButton(ID_MODE_PLAY);
        // A button normally may take the focus when clicked; here the click has to run Play
        // without that.
        QTest::mouseClick(pPlay, Qt::LeftButton);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QVERIFY(pBoard->hasFocus());

        // A menu worked with keys: Alt+M, down to Pause, Enter.
        QTest::keyClick(&w.dlg(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == &w.dlg().GetModeMenu());
        // Return goes straight to the popup with no arrow key before it, so the test relies on
        // Pause being the current item when the menu opens in play.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(w.board().GetMode(), MODE_PAUSED);
        QTRY_VERIFY(pBoard->hasFocus());

        // The arrows and Tab keep it.
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Right,
                                  Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
        {
            QTest::keyClick(pBoard, key);
            QVERIFY(pBoard->hasFocus());
        }
        QTest::keyClick(pBoard, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(pBoard->hasFocus());

        // Focus put anywhere else in the window comes back to the board.
        w.dlg().GetToolBar().setFocusPolicy(Qt::StrongFocus);
        // The next check does not wait, so the focus must be back on the board by the time
        // setFocus() returns.
        w.dlg().GetToolBar().setFocus();
        QVERIFY(pBoard->hasFocus());
    }

    void boardHasTheFocusAfterAMessageBox()
    {
        // The real message boxes.
        CMainDlg dlg(nullptr, false);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        CWndHost* pBoard = dlg.GetBoardHost();
        QTRY_VERIFY(pBoard->hasFocus());
        // Modifies the board, so that New has a reason to ask before it clears it.
        QTest::keyClick(&dlg, Qt::Key_4);
        bool bShown = false;
        bool bBoxHadTheKeys = false;
        CloseNextDialog(dlg, &bShown,
                        [&bBoxHadTheKeys, pBoard](QDialog* pDialog)
                        {
                            // The timer can fire before the box has become the active window, so
                            // this waits for it. Only then does it mean anything that the board is
                            // without the focus.
                            const bool bActive = QTest::qWaitFor(
                                [pDialog]() { return QApplication::activeWindow() == pDialog; });
                            bBoxHadTheKeys = bActive && !pBoard->hasFocus();
                            auto* pBox = qobject_cast<QMessageBox*>(pDialog);
                            if (pBox != nullptr)
                            {
                                // Ends the box's event loop, and with it the Ctrl+N key press
                                // below that is waiting for the answer.
                                pBox->button(QMessageBox::No)->click();
                            }
                        });
        QTest::keyClick(&dlg, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(bShown);
        QVERIFY(bBoxHadTheKeys);
        QCOMPARE(DigitAt(dlg.GetBoard(), 0, 0), 0); // New went on after No
        // The offscreen platform leaves no window active when the box goes; a desktop gives the
        // window back, and with it the keyboard to the widget that had it.
        QCOMPARE(dlg.focusWidget(), pBoard);
        dlg.activateWindow();
        QTRY_VERIFY(pBoard->hasFocus());
        // One key through the window and one through whichever widget the application says has the
        // focus. Both must reach the board: Right moves from (0, 0) to (1, 0), and the 9 lands
        // there.
        QTest::keyClick(&dlg, Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
        QCOMPARE(DigitAt(dlg.GetBoard(), 1, 0), 9);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include below it is
// required because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
