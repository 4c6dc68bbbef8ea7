// The main window: start state, modes and their toolbar and status line, clock, completion,
// layout, key routing and closing rules.
#include "MainDlgFixture.h"
#include "solve/Practice.h"
#include "solve/TechniqueTable.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

using fixture::CWindow;
using fixture::DeliverPosted;

namespace
{
// One row of the mode table. Rows are filled by position, and the six flags are all bool, so two
// swapped values still compile: first the three pressed flags, then the three enabled flags, each
// in the order Setup, Play, Pause.
struct CExpected
{
    int nMode;
    bool bSetupPressed, bPlayPressed, bPausePressed;
    bool bSetupEnabled, bPlayEnabled, bPauseEnabled;
    const char* pszMode; // null: not checked
    const char* pszHint;
};

// Checks buttons and status line together, so a mode change that updates one and forgets the other
// is caught. By default a failing QCOMPARE or QVERIFY returns only from this helper: the calling
// test is marked as failed but runs on, and the lines after the call must stand that.
void ExpectState(CWindow& w, const CExpected& e)
{
    QCOMPARE(w.board().GetMode(), e.nMode);
    QCOMPARE(w.Pressed(ID_MODE_SETUP), e.bSetupPressed);
    QCOMPARE(w.Pressed(ID_MODE_PLAY), e.bPlayPressed);
    QCOMPARE(w.Pressed(ID_MODE_PAUSE), e.bPausePressed);
    QCOMPARE(w.Enabled(ID_MODE_SETUP), e.bSetupEnabled);
    QCOMPARE(w.Enabled(ID_MODE_PLAY), e.bPlayEnabled);
    QCOMPARE(w.Enabled(ID_MODE_PAUSE), e.bPauseEnabled);
    // Save and Print are expected enabled in whichever mode is checked, so they have no flag in
    // the row.
    QVERIFY(w.Enabled(ID_BOARD_SAVE));
    QVERIFY(w.Enabled(ID_BOARD_PRINT));
    if (e.pszMode != nullptr)
    {
        QCOMPARE(w.ModePane(), std::string(e.pszMode));
    }
    // Unlike pszMode, the hint has no null check. Building a std::string from a null pointer is
    // undefined, so each row must give a hint.
    QCOMPARE(w.HintPane(), std::string(e.pszHint));
}

// Setup stays enabled while it is pressed: choosing it again is a real command that clears the
// undo history, as modeTableAndTransitions shows.
const CExpected kSetup{MODE_SETUP, true,    false,
                       false,      true,    true,
                       false,      "Setup", "Left-click to select, Right-click to remove"};
// The mode text is null because it carries the running clock, such as "Playing - 0:03". Tests that
// care compare ModePane() themselves. Pause is the one mode button that can be used here.
const CExpected kPlay{MODE_PLAY, false,   true,
                      false,     false,   false,
                      true,      nullptr, "Left-click to select, Right-click to toggle"};
const CExpected kPaused{
    MODE_PAUSED, false, false, true, false, true, false, "Paused", "Press Play to Continue"};
// No button is pressed, and of the three only Setup is enabled. Leaving by Undo is still possible,
// but Undo depends on the history and not on the mode, so the tests check it apart from the row.
const CExpected kComplete{MODE_COMPLETE, false,      false,
                          false,         true,       false,
                          false,         "Complete", "Press setup to setup a new board"};
} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data fills the rows
// for the slot of the same name. The class has no fields: each test builds its window and prompt
// as locals, so a new test must set up the mode, digits and clock it relies on.
class MainDlgTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks a new window before any command. Undo is checked next to the kSetup row since setup
    // mode alone doesn't decide it: a digit placed in setup enables it.
    void startState()
    {
        CWindow w;
        ExpectState(w, kSetup);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        QCOMPARE(w.dlg().windowTitle(), QStringLiteral("Cellwick"));
        QVERIFY(!w.dlg().windowIcon().isNull());
        QCOMPARE(w.board().GetTime(), 0u);
        QCOMPARE(w.dlg().GetBoardHost()->GetDlgCtrlID(), IDC_BOARD);
        QVERIFY(!w.MenuEnabled(ID_BOARD_RESTART));
        QVERIFY(!w.MenuEnabled(ID_BOARD_UNDO));
    }

    // Builds the dialog with its default second argument rather than through CWindow. The other
    // tests move the clock by Ticks and compare exact times. The prompt is declared first so that
    // it outlives the dialog, which is given its address.
    void realWindowRunsTheClock()
    {
        CScriptedPrompt prompt;
        CMainDlg dlg(&prompt);
        QVERIFY(dlg.IsClockRunning());
    }

    // The template size scales with the dpi: 480 x 478 at 96 becomes 960 x 956 at 192. The window
    // is then compared at the dpi of its own screen, so the test doesn't depend on the machine's
    // scaling.
    void clientAreaComesFromTheTemplate()
    {
        QCOMPARE(CMainDlg::TemplateClientSize(96), QSize(480, 478));
        QCOMPARE(CMainDlg::TemplateClientSize(192), QSize(960, 956));
        CWindow w;
        const double dpi = w.dlg().screen()->logicalDotsPerInchY();
        QCOMPARE(w.dlg().GetClientArea()->size(), CMainDlg::TemplateClientSize(dpi));
    }

    void menusHoldTheItemsInOrder()
    {
        CWindow w;
        const QList<QAction*> bar = w.dlg().GetMenuBar().actions();
        QCOMPARE(bar.size(), 4);
        QCOMPARE(bar[0]->text(), QStringLiteral("&Board"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Mode"));
        QCOMPARE(bar[2]->text(), QStringLiteral("&View"));
        QCOMPARE(bar[3]->text(), QStringLiteral("&Help"));
        // Flattens a menu into one string, so a single comparison covers texts, ids, order and
        // separators. Each item is "text=id", a separator is "-", and "|" joins them. An action
        // without a number in its data reads as 0, which is how the submenu titles show up, as in
        // "New puzzle=0".
        auto describe = [](const QMenu& menu)
        {
            QStringList items;
            for (const QAction* pAction : menu.actions())
            {
                items << (pAction->isSeparator() ? QStringLiteral("-")
                                                 : pAction->text() + QLatin1Char('=') +
                                                       QString::number(pAction->data().toUInt()));
            }
            return items.join(QLatin1Char('|'));
        };
        QCOMPARE(describe(w.dlg().GetBoardMenu()),
                 QStringLiteral(
                     "New=2305|New puzzle=0|Restart play=2306|-|Open...=2307|"
                     "Next puzzle in the collection=2401|Save As...=2308|Save=2309|-|"
                     "Copy puzzle=2341|Copy position=2400|Paste puzzle=2342|-|"
                     "Print...=2313|Print puzzles...=2402|-|Undo=2315|Redo=2340|-|Savepoint=2410|"
                     "&Back to savepoint=0|C&olour=0|-|Check=2365|Why?=2394|Hint=2366|Why "
                     "struck?=2392|-|"
                     "Statistics...=2390|-|Exit=2314"));
        // The string above shows a submenu only as "=0", so the pointer is compared to prove that
        // the right menu hangs there. The index counts separators too; inserting an item above
        // "New puzzle" shifts it.
        QCOMPARE(w.dlg().GetBoardMenu().actions()[1]->menu(),
                 &w.dlg().GetMenu(ECommandMenu::BoardNewPuzzle));
        QCOMPARE(describe(w.dlg().GetMenu(ECommandMenu::BoardNewPuzzle)),
                 QStringLiteral("&Easy=2360|&Medium=2361|&Hard=2362|&Fiendish=2363|"
                                "&Diabolical=2364|-|&Same level again=2367|&Today's puzzle=2391|"
                                "-|&Practice=0"));
        // Practice ▸ every technique from Medium up, as the technique table names them.
        QStringList practice;
        // The expected text is computed with the same rule as the ids: ID_BOARD_PRACTICE plus the
        // technique's enum value. Reordering the enum therefore changes the command ids without
        // failing this comparison.
        for (solve::ETechnique eTechnique : solve::PracticeTechniques())
        {
            practice << QString::fromLatin1(solve::TechniqueKey(eTechnique)) + QLatin1Char('=') +
                            QString::number(ID_BOARD_PRACTICE + static_cast<UINT>(eTechnique));
        }
        QCOMPARE(describe(w.dlg().GetMenu(ECommandMenu::BoardPractice)), practice.join('|'));
        // Pins the first entry to a literal, because the list above follows whatever the table
        // holds.
        QVERIFY(practice.first().startsWith(QStringLiteral("Pointing=")));
        QCOMPARE(describe(w.dlg().GetMenu(ECommandMenu::BoardSavepoints)),
                 QStringLiteral("&Last savepoint=2411"));
        QCOMPARE(describe(w.dlg().GetMenu(ECommandMenu::BoardColour)),
                 QStringLiteral("&Green=2421|&Blue=2422|&Orange=2423|G&rey=2424|&Pink=2425|"
                                "&Yellow=2426|-|&Clear colours=2412"));
        QCOMPARE(describe(w.dlg().GetModeMenu()),
                 QStringLiteral("Setup=2310|Play=2311|Pause=2312"));
        QCOMPARE(describe(w.dlg().GetViewMenu()),
                 QStringLiteral("&High contrast=2343|&Appearance=0|Highlight &digit=0|"
                                "&Mark dead ends=2380|-|&Steps...=2393"));
        QCOMPARE(w.dlg().GetViewMenu().actions()[1]->menu(),
                 &w.dlg().GetMenu(ECommandMenu::ViewAppearance));
        QCOMPARE(describe(w.dlg().GetMenu(ECommandMenu::ViewAppearance)),
                 QStringLiteral("&Follow the desktop=2350|-|&Light=2351|&Dark=2352"));
        QCOMPARE(w.dlg().GetViewMenu().actions()[2]->menu(),
                 &w.dlg().GetMenu(ECommandMenu::ViewHighlight));
        QCOMPARE(describe(w.dlg().GetMenu(ECommandMenu::ViewHighlight)),
                 QStringLiteral("&None=2370|-|&1=2371|&2=2372|&3=2373|&4=2374|&5=2375|&6=2376|"
                                "&7=2377|&8=2378|&9=2379"));
        QCOMPARE(describe(w.dlg().GetHelpMenu()),
                 QStringLiteral("Overview=2316|-|Topics=2317|-|What New?=2321|-|About=2320"));
    }

    // Walks one window through setup, setup again, play, pause and play. The steps build on each
    // other: each block starts from the history and clock that the block before it left.
    void modeTableAndTransitions()
    {
        CWindow w;
        // Place takes column and row, while GetDigit takes box and cell. The two agree at (0, 0)
        // but not in general: column 1, row 0 is box 0, cell 1, and column 3, row 3 is box 4, cell
        // 0.
        w.Place(0, 0);
        QVERIFY(w.Enabled(ID_BOARD_UNDO));

        // Setup in setup mode: digits stay, history goes.
        w.Command(ID_MODE_SETUP);
        ExpectState(w, kSetup);
        QCOMPARE(w.board().GetDigit(0, 0), fixture::SolutionIndex(0, 0) + 1);
        QCOMPARE(w.board().GetUndoCount(), 0);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));

        // Play from setup: clock from 0, history cleared.
        w.Place(1, 0);
        // Gives the clock a value other than 0, so that the check for 0 after Play proves a reset
        // and not merely an untouched clock.
        w.board().SetTime(5000);
        w.Command(ID_MODE_PLAY);
        ExpectState(w, kPlay);
        QCOMPARE(w.ModePane(), std::string("Playing - 0:00"));
        QCOMPARE(w.board().GetTime(), 0u);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        QVERIFY(w.MenuEnabled(ID_BOARD_RESTART));

        // Pause keeps the history; Play resumes with the clock kept and the history cleared.
        w.Ticks(35);
        w.Place(2, 0);
        w.Command(ID_MODE_PAUSE);
        ExpectState(w, kPaused);
        QVERIFY(w.Enabled(ID_BOARD_UNDO));
        QVERIFY(!w.MenuEnabled(ID_BOARD_RESTART));
        w.Ticks(50);
        QCOMPARE(w.board().GetTime(), 3500u);
        w.Command(ID_MODE_PLAY);
        ExpectState(w, kPlay);
        QCOMPARE(w.ModePane(), std::string("Playing - 0:03"));
        QCOMPARE(w.board().GetTime(), 3500u);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        QVERIFY(!w.MenuEnabled(ID_BOARD_UNDO));
    }

    // The rows sit on both sides of a change in the text: 9 ticks are 900 ms and still 0:00, 10
    // ticks are 1000 ms and 0:01. The last row is 6,000,000 ms, or 6000 seconds, and shows that
    // minutes run past 59 without turning into hours.
    void clockTextsOncePerSecond_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Playing - 0:00";
        QTest::newRow("9") << 9 << "Playing - 0:00";
        QTest::newRow("10") << 10 << "Playing - 0:01";
        QTest::newRow("600") << 600 << "Playing - 1:00";
        QTest::newRow("60000") << 60000 << "Playing - 100:00";
    }

    void clockTextsOncePerSecond()
    {
        QFETCH(int, ticks);
        QFETCH(QString, text);
        CWindow w;
        w.Command(ID_MODE_PLAY);
        w.Ticks(ticks);
        QCOMPARE(w.board().GetTime(), static_cast<std::uint32_t>(ticks) * 100u);
        QCOMPARE(QString::fromStdString(w.ModePane()), text);
    }

    // Sends 20 ticks in each of setup, play and pause. Only the middle 20 count, so the clock ends
    // at 2000 and not 6000.
    void clockStopsOutsidePlay()
    {
        CWindow w;
        w.Ticks(20);
        QCOMPARE(w.board().GetTime(), 0u);
        w.Command(ID_MODE_PLAY);
        w.Ticks(20);
        w.Command(ID_MODE_PAUSE);
        w.Ticks(20);
        QCOMPARE(w.board().GetTime(), 2000u);
        QCOMPARE(w.ModePane(), std::string("Paused"));
    }

    // 1254 ticks are 125,400 ms, or 125.4 seconds, which the message gives as 2 minutes and 5
    // seconds with the fraction dropped. The 30 ticks after completion must not count; 10 more
    // after Undo make 126,400 ms, shown as 2:06.
    void completionInPlayReportsTheTime()
    {
        CWindow w;
        w.FillAllBut(8, 8);
        w.Command(ID_MODE_PLAY);
        w.Ticks(1254);
        QCOMPARE(w.board().GetTime(), 125400u);
        // Empties the prompt's record just before the last digit, so the count of one below
        // belongs to the completion box alone.
        w.prompt.Clear();
        w.Place(8, 8);
        ExpectState(w, kComplete);
        QVERIFY(w.Enabled(ID_BOARD_UNDO));
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(w.prompt.m_asked[0].strText,
                 std::string("You solved it in 2 minutes and 5 seconds!"));
        QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Done"));
        QCOMPARE(w.prompt.m_asked[0].nType, MB_OK | MB_ICONEXCLAMATION);
        w.Ticks(30);
        QCOMPARE(w.board().GetTime(), 125400u);

        // Undo right after completion: play again, last digit gone, clock running on.
        w.Command(ID_BOARD_UNDO);
        ExpectState(w, kPlay);
        QCOMPARE(w.board().GetDigit(8, 8), 0);
        w.Ticks(10);
        QCOMPARE(w.board().GetTime(), 126400u);
        QCOMPARE(w.ModePane(), std::string("Playing - 2:06"));
    }

    // Completing the board without ever pressing Play also ends in complete mode and shows the
    // box. The clock hasn't run in setup, so the time given is zero.
    void completionInSetupReportsTheCurrentClock()
    {
        CWindow w;
        w.FillAllBut(4, 4);
        w.prompt.Clear();
        w.Place(4, 4);
        ExpectState(w, kComplete);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(w.prompt.m_asked[0].strText,
                 std::string("You solved it in 0 minutes and 0 seconds!"));
    }

    void undoneCompletionIsNotReported()
    {
        // The completing click and an Undo both handled before the notices are delivered.
        CWindow w;
        w.FillAllBut(8, 8);
        w.Command(ID_MODE_PLAY);
        w.prompt.Clear();
        // Clicks the board host directly instead of calling Place. After Place the completion box
        // has already been asked, as the tests above show; here the notice must still be waiting
        // when Undo comes.
        QTest::mouseClick(w.dlg().GetBoardHost(), Qt::LeftButton, Qt::NoModifier,
                          w.SlotPoint(8, 8, fixture::SolutionIndex(8, 8)));
        // The mode changes within the click itself, and only the report is deferred. That gap is
        // what lets Undo overtake the box.
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        w.Command(ID_BOARD_UNDO);
        ExpectState(w, kPlay);
        QCOMPARE(w.board().GetDigit(8, 8), 0);
        QVERIFY(w.prompt.m_asked.empty());
        // The undone board is truly back in play: its clock starts from the 0 it had and reaches
        // 1000 after 10 ticks.
        w.Ticks(10);
        QCOMPARE(w.board().GetTime(), 1000u);
    }

    // Completes the board twice before any notice is delivered and expects a single box. A second
    // notice that opened its own box would show up either in the nesting depth or in the number of
    // questions recorded.
    void repeatedCompletionGivesOneBoxAtATime()
    {
        // Like the real box, this one runs the event loop while it is open.
        struct CNestingPrompt : CScriptedPrompt
        {
            int nOpen = 0;
            int nMostOpen = 0;
            int MessageBox(const std::string& strText, const std::string& strCaption,
                           UINT nType) override
            {
                // nOpen is the current nesting depth and nMostOpen its peak. A lone box gives 1; a
                // box opened by DeliverPosted below, while this one is still open, would raise the
                // peak to 2.
                nMostOpen = std::max(nMostOpen, ++nOpen);
                DeliverPosted();
                --nOpen;
                // The base class records the question and supplies the answer, so m_asked and
                // scripted answers work as in the other tests.
                return CScriptedPrompt::MessageBox(strText, strCaption, nType);
            }
        } prompt;
        CMainDlg dlg(&prompt, false);
        CWindow w; // only for its geometry helpers
        CWndHost* pHost = dlg.GetBoardHost();
        // Gives the board the size of its host. The click points come from the second window, so
        // they hit the right cells only if both hosts are equally large, which the next line
        // checks.
        dlg.GetBoard().UpdateGeometry(0, 0, pHost->width(), pHost->height());
        QCOMPARE(pHost->size(), w.dlg().GetBoardHost()->size());
        for (int y = 0; y < 9; ++y)
        {
            for (int x = 0; x < 9; ++x)
            {
                // Fills 80 of the 81 cells, delivering the notices after each click, so that
                // nothing is left waiting when the last cell is clicked.
                if (x != 8 || y != 8)
                {
                    QTest::mouseClick(pHost, Qt::LeftButton, Qt::NoModifier,
                                      w.SlotPoint(x, y, fixture::SolutionIndex(x, y)));
                    DeliverPosted();
                }
            }
        }
        const QPoint last = w.SlotPoint(8, 8, fixture::SolutionIndex(8, 8));
        // Click, Undo, click, with no delivery between them: both completions happen before
        // DeliverPosted runs. Delivering earlier would split them into two separate cases and the
        // test would prove nothing.
        QTest::mouseClick(pHost, Qt::LeftButton, Qt::NoModifier, last);
        dlg.OnCommand(ID_BOARD_UNDO);
        QTest::mouseClick(pHost, Qt::LeftButton, Qt::NoModifier, last);
        DeliverPosted();
        QCOMPARE(prompt.nMostOpen, 1);
        QCOMPARE(prompt.m_asked.size(), size_t{1});
        QCOMPARE(dlg.GetBoard().GetMode(), MODE_COMPLETE);
        QCOMPARE(dlg.GetPaneText(0), std::string("Complete"));
    }

    // Setup treats the two kinds of board differently. A board that is complete is emptied and
    // counts as unmodified; one that is merely in complete mode keeps its digits and loses only
    // its history.
    void setupOnCompleteBoards()
    {
        CWindow w;
        w.FillAllBut(0, 8);
        w.Place(0, 8);
        QVERIFY(w.board().IsComplete());
        w.Command(ID_MODE_SETUP);
        ExpectState(w, kSetup);
        QCOMPARE(w.prompt.m_nUnscripted, 0);
        for (int b = 0; b < 9; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                QCOMPARE(w.board().GetDigit(b, c), 0);
            }
        }
        QVERIFY(!w.board().IsModified());

        // An incomplete board in complete mode (only a file gives one) keeps its digits.
        w.Place(3, 3);
        // Sets the mode directly, because a single digit can't lead to complete mode through play.
        w.dlg().SetPlayMode(MODE_COMPLETE);
        ExpectState(w, kComplete);
        w.Command(ID_MODE_SETUP);
        ExpectState(w, kSetup);
        // Box 4, cell 0 is the cell that Place filled as column 3, row 3.
        QVERIFY(w.board().GetDigit(4, 0) != 0);
        QCOMPARE(w.board().GetUndoCount(), 0);
    }

    // Undo in pause does two things at once: it takes back the digit and resumes play. The ticks
    // at the end prove that the clock runs again and that not just the buttons changed.
    void undoWhilePausedReturnsToPlay()
    {
        CWindow w;
        w.Command(ID_MODE_PLAY);
        w.Place(0, 0);
        w.Command(ID_MODE_PAUSE);
        w.Command(ID_BOARD_UNDO);
        ExpectState(w, kPlay);
        QCOMPARE(w.board().GetDigit(0, 0), 0);
        w.Ticks(10);
        QCOMPARE(w.board().GetTime(), 1000u);
    }

    // A mode value outside the known ones must leave a way out: no button is pressed and Play
    // alone is enabled. The status line reads as in setup.
    void unknownModeValue()
    {
        CWindow w;
        w.dlg().SetPlayMode(7);
        QVERIFY(!w.Pressed(ID_MODE_SETUP));
        QVERIFY(!w.Pressed(ID_MODE_PLAY));
        QVERIFY(!w.Pressed(ID_MODE_PAUSE));
        QVERIFY(!w.Enabled(ID_MODE_SETUP));
        QVERIFY(w.Enabled(ID_MODE_PLAY));
        QVERIFY(!w.Enabled(ID_MODE_PAUSE));
        QCOMPARE(w.ModePane(), std::string("Setup"));
        QCOMPARE(w.HintPane(), std::string("Left-click to select, Right-click to remove"));
        // Play keeps the 4000 here, whereas Play from setup puts the clock back to 0. The reset
        // thus belongs to leaving setup, not to the Play command as such.
        w.board().SetTime(4000);
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.board().GetTime(), 4000u);
        ExpectState(w, kPlay);
    }

    // Takes three ways of changing the board in turn: striking a candidate, placing a digit by
    // mouse and typing one. The first two are undone at once, so each starts from an empty history
    // and a greyed button.
    void toolbarUndoFollowsTheHistory()
    {
        CWindow w;
        w.Command(ID_MODE_PLAY);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        // Right click strikes a candidate.
        w.Click(Qt::RightButton, 0, 0, 0);
        QCOMPARE(w.board().GetUndoCount(), 1);
        QVERIFY(w.Enabled(ID_BOARD_UNDO));
        QVERIFY(w.MenuEnabled(ID_BOARD_UNDO));
        w.Command(ID_BOARD_UNDO);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));
        QVERIFY(!w.MenuEnabled(ID_BOARD_UNDO));

        // Left click places a digit.
        w.Place(1, 1);
        QVERIFY(w.Enabled(ID_BOARD_UNDO));
        w.Command(ID_BOARD_UNDO);
        QVERIFY(!w.Enabled(ID_BOARD_UNDO));

        // A typed digit on the cell under the pointer.
        w.dlg().show();
        // Keys need an active window. Waiting for it makes a failed activation show up here and
        // not as a missing digit later.
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        w.Move(2, 2);
        QTest::keyClick(&w.dlg(), Qt::Key_5, Qt::NoModifier);
        DeliverPosted();
        QCOMPARE(w.board().GetUndoCount(), 1);
        QVERIFY(w.Enabled(ID_BOARD_UNDO));
        // Box 0, cell 8 is column 2, row 2, the cell Move put the pointer on. Typed digits go to
        // the cell under the pointer.
        QCOMPARE(w.board().GetDigit(0, 8), 5);
    }

    // Sends the keys to the dialog, not to the board host, so the digits arrive only if the window
    // passes them on. The pointer stays on column 0, row 0 throughout, which makes that cell the
    // target of each key.
    void keysReachTheBoardInEveryMode()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        w.Move(0, 0);
        QTest::keyClick(&w.dlg(), Qt::Key_7);
        QCOMPARE(w.board().GetDigit(0, 0), 7);
        QTest::keyClick(&w.dlg(), Qt::Key_Delete);
        QCOMPARE(w.board().GetDigit(0, 0), 0);
        QTest::keyClick(&w.dlg(), Qt::Key_3, Qt::KeypadModifier);
        QCOMPARE(w.board().GetDigit(0, 0), 3);
        // "0" reaches the board too: it empties the cell, as Delete does.
        const int nSteps = w.board().GetUndoCount();
        QTest::keyClick(&w.dlg(), Qt::Key_0);
        QCOMPARE(w.board().GetUndoCount(), nSteps + 1);
        QCOMPARE(w.board().GetDigit(0, 0), 0);
        QTest::keyClick(&w.dlg(), Qt::Key_3);
        QCOMPARE(w.board().GetDigit(0, 0), 3);
        DeliverPosted();

        // Paused: the keys still go to the board, which ignores them there.
        w.Command(ID_MODE_PLAY);
        w.Command(ID_MODE_PAUSE);
        // Read after Play and Pause, as Play has cleared the steps made in setup. An ignored key
        // must leave both the digit and this count alone.
        const int nBefore = w.board().GetUndoCount();
        QTest::keyClick(&w.dlg(), Qt::Key_4);
        QCOMPARE(w.board().GetDigit(0, 0), 3);
        QCOMPARE(w.board().GetUndoCount(), nBefore);

        // A letter is not a digit: nothing happens to the board.
        w.Command(ID_MODE_PLAY);
        QTest::keyClick(&w.dlg(), Qt::Key_A);
        // Play has just cleared the history, so 0 means that the letter added no step.
        QCOMPARE(w.board().GetUndoCount(), 0);
    }

    // A key given to the board host could be handled there and again by the window it belongs to.
    // The digit alone would look right either way, so the undo count is compared after each key:
    // 1, 2, 3. The last two keys must leave it at 3.
    void keysTypedIntoTheBoardReachItOnce()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        CWndHost* pBoard = w.dlg().GetBoardHost();
        QTRY_VERIFY(pBoard->hasFocus()); // the board takes the keyboard focus, the client none
        QCOMPARE(w.dlg().GetClientArea()->focusPolicy(), Qt::NoFocus);
        w.Move(0, 0);
        QTest::keyClick(pBoard, Qt::Key_7);
        QCOMPARE(w.board().GetDigit(0, 0), 7);
        QCOMPARE(w.board().GetUndoCount(), 1);
        QTest::keyClick(pBoard, Qt::Key_Delete);
        QCOMPARE(w.board().GetDigit(0, 0), 0);
        QCOMPARE(w.board().GetUndoCount(), 2);
        QTest::keyClick(pBoard, Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(w.board().GetDigit(0, 0), 4);
        QCOMPARE(w.board().GetUndoCount(), 3);
        QTest::keyClick(pBoard, Qt::Key_5, Qt::ControlModifier); // a command key, no digit
        QTest::keyClick(pBoard, Qt::Key_A);
        QCOMPARE(w.board().GetDigit(0, 0), 4);
        QCOMPARE(w.board().GetUndoCount(), 3);
    }

    // The pointer rests on an empty cell first, so a digit that leaked to the board would change
    // it and add an undo step.
    void keysGoToADialogOverTheWindow()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        w.Move(0, 0);
        // A file dialog, say: owned by the main window, with a name field that takes digits.
        QDialog dialog(&w.dlg());
        // Dialog and field are locals that also have parents. Declared after the window, they are
        // destroyed before it, field first; in another order a parent would delete an object that
        // lives on the stack.
        QLineEdit name(&dialog);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        name.setFocus();
        QTest::keyClick(&name, Qt::Key_6);
        QTest::keyClick(&name, Qt::Key_Delete);
        QTest::keyClick(&name, Qt::Key_7);
        // Delete removes the character after the cursor. With the cursor at the end of "6" there
        // is none, so the text becomes "67".
        QCOMPARE(name.text(), QStringLiteral("67"));
        QCOMPARE(w.board().GetDigit(0, 0), 0);
        QCOMPARE(w.board().GetUndoCount(), 0);
    }

    // Holds on to the same two actions through all the mode changes and reads them without opening
    // a menu. Restart follows the mode and is enabled in play; Undo follows the history, so it
    // stays enabled in pause and goes off when Play clears the history.
    void menuItemsFollowTheCommandStatesWhileClosed()
    {
        // Kept current without the menu opening, for the shortcuts that will fire them.
        CWindow w;
        const QAction* pRestart = w.dlg().GetMenuAction(ID_BOARD_RESTART);
        const QAction* pUndo = w.dlg().GetMenuAction(ID_BOARD_UNDO);
        QVERIFY(!pRestart->isEnabled());
        QVERIFY(!pUndo->isEnabled());
        w.Command(ID_MODE_PLAY);
        QVERIFY(pRestart->isEnabled());
        QVERIFY(!pUndo->isEnabled());
        w.Place(0, 0);
        QVERIFY(pUndo->isEnabled());
        w.Command(ID_MODE_PAUSE);
        QVERIFY(!pRestart->isEnabled());
        QVERIFY(pUndo->isEnabled());
        w.Command(ID_MODE_PLAY);
        QVERIFY(!pUndo->isEnabled());
        // Checked in play mode, where Restart is on and Undo off: these commands are enabled
        // beside both.
        for (const UINT nID : {ID_BOARD_NEW, ID_BOARD_OPEN, ID_BOARD_SAVE, ID_BOARD_EXIT,
                               ID_HELP_TOPICS, ID_HELP_ABOUT})
        {
            QVERIFY(w.dlg().GetMenuAction(nID)->isEnabled());
        }
    }

    void aShortcutNeverRunsAGreyedCommand()
    {
        CWindow w;
        w.dlg()
            .GetMenuAction(ID_BOARD_RESTART)
            ->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        // Modifies the board first. If Restart ran after all, it would ask about saving, so an
        // empty record shows that the greyed command didn't start.
        w.Place(0, 0);
        QTest::keyClick(&w.dlg(), Qt::Key_R, Qt::ControlModifier); // greyed in setup mode
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.board().GetMode(), MODE_SETUP);

        w.Command(ID_MODE_PLAY);
        w.Place(1, 0);
        // The answer has to be scripted before the key is sent, as the question is asked while the
        // key is being handled.
        w.prompt.AnswerBox(IDNO);
        QTest::keyClick(&w.dlg(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(w.prompt.m_asked[0].strText, std::string("Shall I save this board first"));
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QCOMPARE(w.board().GetDigit(0, 1), 0); // restarted from the givens
        // This digit was placed in setup, so Play made it one of the givens that Restart keeps.
        // The digit at box 0, cell 1 was placed in play and is gone.
        QVERIFY(w.board().GetDigit(0, 0) != 0);
    }

    void unknownCommandDoesNothing()
    {
        CWindow w;
        w.Place(0, 0);
        w.Command(ID_HELP_WHATSNEW + 100);
        QCOMPARE(w.board().GetUndoCount(), 1);
        QVERIFY(w.prompt.m_asked.empty());
        ExpectState(w, kSetup);
    }

    // Two quick clicks through the window system, the second of which Qt reports as a double
    // click: each is a click. The first lands in slot 2 of cell (0, 0) (digit 3), 2 pixels
    // from its right edge; the second on the same spot or 2 pixels across the edge, in slot 0
    // of cell (1, 0) (digit 1), near enough to make a double click.
    void everyClickOfAQuickPairCounts_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<int>("digit00");
        QTest::addColumn<int>("digit10");
        QTest::addColumn<int>("candidate3At00");
        // If the second click were lost, there would be one step and candidate 3 would stay
        // struck; two steps and a candidate of 1 prove strike and put back.
        QTest::newRow("right in play: strike, then put back")
            << int(Qt::RightButton) << true << false << 2 << 0 << 0 << 1;
        // The cell is empty after either one or two clicks, so here the undo count is what tells
        // them apart.
        QTest::newRow("right in setup: two removals")
            << int(Qt::RightButton) << false << false << 2 << 0 << 0 << 1;
        // The second click finds the cell already filled and changes nothing, hence one step. The
        // two rows below move it to the next cell, where it places a 1 as a second step.
        QTest::newRow("left in play, then on the filled cell")
            << int(Qt::LeftButton) << true << false << 1 << 3 << 0 << 0;
        QTest::newRow("left in play, then on the next cell")
            << int(Qt::LeftButton) << true << true << 2 << 3 << 1 << 0;
        QTest::newRow("left in setup, then on the next cell")
            << int(Qt::LeftButton) << false << true << 2 << 3 << 1 << 0;
    }

    void everyClickOfAQuickPairCounts()
    {
        QFETCH(int, button);
        QFETCH(bool, play);
        QFETCH(bool, across);
        QFETCH(int, undoSteps);
        QFETCH(int, digit00);
        QFETCH(int, digit10);
        QFETCH(int, candidate3At00);
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        w.Layout();
        if (play)
        {
            w.Command(ID_MODE_PLAY);
        }
        else if (button == Qt::RightButton)
        {
            // A given under the pointer for the right clicks to remove.
            w.Place(0, 0);
            // Choosing Setup again keeps the digit and clears the history, so the count of 0
            // checked below holds for this case too. The pointer is then moved back over the cell.
            w.Command(ID_MODE_SETUP);
            w.Move(0, 0);
        }
        QCOMPARE(w.board().GetUndoCount(), 0);
        // The board is 27 slots wide, three to a cell, so three slot widths give the right edge of
        // the first cell. With a width of 459 a slot is 17 and the edge 51: the first click is at
        // x = 49, the second at 49 or 53. A 54th of the height is half a slot, the middle of the
        // top row of slots.
        const int nEdge = 3 * (w.dlg().GetBoardHost()->width() / 27);
        const int nY = w.dlg().GetBoardHost()->height() / 54;
        const QPoint first(nEdge - 2, nY);
        const QPoint second = across ? QPoint(nEdge + 2, nY) : first;
        fixture::QuickPair(w.dlg().GetBoardHost(), static_cast<Qt::MouseButton>(button), first,
                           second);
        DeliverPosted();
        int b = 0, c = 0;
        // Column 1, row 0 turned into the box and cell that GetDigit expects.
        CBoardWnd::ColRowToBoxCell(1, 0, &b, &c);
        QCOMPARE(w.board().GetUndoCount(), undoSteps);
        QCOMPARE(w.board().GetDigit(0, 0), digit00);
        QCOMPARE(w.board().GetDigit(b, c), digit10);
        // Candidates are counted from 0, so index 2 is digit 3.
        QCOMPARE(w.board().GetCandidate(0, 0, 2), candidate3At00);
    }

    // A plain QDialog closes on Escape and may press a default button on Enter. The visibility
    // check is the one that catches Escape, since a rejected dialog also has the result 0.
    void enterAndEscapeDoNothing()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        {
            QTest::keyClick(&w.dlg(), key);
            QVERIFY(w.dlg().isVisible());
        }
        QCOMPARE(w.dlg().result(), 0);
    }

    // Puts the pointer on a cell first so that there is a hover to clear. The board starts 10
    // pixels from the left, so x = 4 in the client area lies beside it. Box and cell must both go
    // back to -1, the value for no hover.
    void pointerOverTheMarginClearsTheHover()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        w.Move(3, 4);
        QVERIFY(w.board().GetHoverBox() != -1);
        const QPoint margin(4, w.dlg().GetBoardHost()->y() + 10);
        QTest::mouseMove(w.dlg().GetClientArea(), margin);
        QCOMPARE(w.board().GetHoverBox(), -1);
        QCOMPARE(w.board().GetHoverCell(), -1);
    }

    // The layout at several client sizes, by what can be seen: the bars across the top and the
    // bottom, the board 10 pixels in from the left and below the toolbar, a multiple of 27
    // pixels each way and as large as fits with at least 10 pixels to the right and 5 above the
    // status bar, and nothing overlapping.
    void layoutAtSeveralSizes_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("example") << QSize(500, 400);
        QTest::newRow("template") << QSize(480, 478);
        QTest::newRow("odd") << QSize(613, 571);
        QTest::newRow("one short of a step") << QSize(500, 426);
        QTest::newRow("wide") << QSize(1600, 500);
        QTest::newRow("tall") << QSize(420, 1000);
        QTest::newRow("large") << QSize(1920, 1080);
        QTest::newRow("first layout") << QSize(); // the client's own size, as at start
    }

    // Compares the bars, board and panel with each other rather than with fixed heights, as bar
    // and font heights differ between styles and platforms.
    void layoutAtSeveralSizes()
    {
        QFETCH(QSize, client);
        CWindow w;
        if (client.isValid())
        {
            // Sizes the client area itself and then passes the same size to OnSize, so the layout
            // is worked out for exactly this size and no window frame comes into it.
            w.dlg().GetClientArea()->resize(client);
            w.dlg().OnSize(0, client.width(), client.height());
        }
        else
        {
            client = w.dlg().GetClientArea()->size();
        }
        const QRect toolBar = w.dlg().GetToolBar().geometry();
        const QRect statusBar = w.dlg().GetStatusBar().geometry();
        const QRect board = w.dlg().GetBoardHost()->geometry();
        QVERIFY(toolBar.height() > 16);
        QVERIFY(statusBar.height() > 0);
        QCOMPARE(toolBar, QRect(0, 0, client.width(), toolBar.height()));
        QCOMPARE(statusBar, QRect(0, client.height() - statusBar.height(), client.width(),
                                  statusBar.height()));

        // The assistant's bar right under the toolbar, as wide; the board 10 pixels below it.
        const QRect assistBar = w.dlg().GetAssistantBar().geometry();
        QVERIFY(assistBar.height() > 16);
        // QRect::bottom() and right() name the last pixel inside the rectangle, so one is added
        // wherever the next free pixel is meant, here and below.
        QCOMPARE(assistBar, QRect(0, toolBar.bottom() + 1, client.width(), assistBar.height()));
        QCOMPARE(board.topLeft(), QPoint(10, assistBar.bottom() + 1 + 10));
        QCOMPARE(board.width() % 27, 0);
        QCOMPARE(board.height() % 27, 0);
        QVERIFY(board.width() >= 27 && board.height() >= 27);
        // What is left on the right is the 10 pixel margin plus less than one step of 27. At a
        // client width of 500, 480 pixels are free between the margins, the board takes 17 * 27 =
        // 459, and 31 remain.
        const int nRight = client.width() - (board.right() + 1);
        QVERIFY2(nRight >= 10 && nRight < 10 + 27, qPrintable(QString::number(nRight)));
        // Under the board, 5 pixels from it and from the status bar, the hint panel: two lines
        // at least, and what the board's multiple of 27 leaves.
        const QRect panel = w.dlg().GetHintPanel().geometry();
        const int nTwoLines = 2 * w.dlg().GetHintPanel().fontMetrics().lineSpacing();
        QCOMPARE(panel.top(), board.bottom() + 1 + 5);
        QCOMPARE(panel.bottom() + 1 + 5, statusBar.top());
        QCOMPARE(panel.left(), 10);
        QCOMPARE(panel.width(), client.width() - 20);
        QVERIFY2(panel.height() >= nTwoLines && panel.height() < nTwoLines + 27,
                 qPrintable(QString::number(panel.height())));
        QVERIFY(!board.intersects(toolBar));
        QVERIFY(!board.intersects(statusBar));
        QVERIFY(!toolBar.intersects(statusBar));

        // The example of a 28-pixel toolbar and a 20-pixel status bar.
        if (client == QSize(500, 400) && toolBar.height() == 28 && statusBar.height() == 20)
        {
            // The 15 is 10 pixels above the board and 5 below it; the other 5 lie between the hint
            // panel and the status bar. With an assistant bar of 28 and two lines of 32, the room
            // is 272 and the board 270 high. The board's top of 38 is the toolbar's 28 plus the
            // margin of 10, before the assistant bar is added.
            const int nRoom = 400 - 20 - 28 - assistBar.height() - 15 - 5 - nTwoLines;
            QCOMPARE(board, QRect(10, 38 + assistBar.height(), 459, 27 * (nRoom / 27)));
        }
    }

    void resizingFollowsTheWindow()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        w.dlg().resize(700, 650);
        // The window system may apply the new size later, so the width is polled before the board
        // is measured.
        QTRY_COMPARE(w.dlg().GetClientArea()->width(), 700);
        const QRect board = w.dlg().GetBoardHost()->geometry();
        QCOMPARE(board.width() % 27, 0);
        QCOMPARE(board.height() % 27, 0);
        // 700 less a margin of 10 on each side leaves 680, which holds 25 steps of 27: the board
        // is 675 wide.
        QCOMPARE(board.width(), 27 * (680 / 27));
    }

    void windowKeepsItsMinimumSize()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        // The minimum of 400 x 450 counts the window frame, while Qt's minimumSize() doesn't. The
        // frame is measured after the window is exposed, because its size isn't known before. A
        // frame of 10 x 30, say, leaves a minimum of 390 x 420.
        const QSize frame = w.dlg().frameGeometry().size() - w.dlg().geometry().size();
        QCOMPARE(w.dlg().minimumSize() + frame, QSize(400, 450));
        w.dlg().resize(100, 100);
        QVERIFY(w.dlg().width() >= 400 - frame.width());
        QVERIFY(w.dlg().height() >= 450 - frame.height());
    }

    // Closes the same window twice. Cancel must keep it open with the board still modified, or the
    // second close would have nothing to ask; No then lets it go without saving.
    void closeBoxAsksAboutAModifiedBoard()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        w.Place(0, 0);
        // close() asks its question before it returns, so the answer must be in place beforehand.
        w.prompt.AnswerBox(IDCANCEL);
        w.dlg().close();
        QVERIFY(w.dlg().isVisible());
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        QCOMPARE(w.prompt.m_asked[0].strText, std::string("Shall I save this board first"));
        QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Save"));
        QCOMPARE(w.prompt.m_asked[0].nType, MB_YESNOCANCEL | MB_ICONQUESTION);
        w.prompt.AnswerBox(IDNO);
        w.dlg().close();
        QVERIFY(!w.dlg().isVisible());
    }

    // The counterpart to the test above: with no digit placed there is nothing to save, so the
    // window closes at the first attempt and the prompt's record stays empty.
    void closeBoxOnAnUnchangedBoardAsksNothing()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        w.dlg().close();
        QVERIFY(!w.dlg().isVisible());
        QVERIFY(w.prompt.m_asked.empty());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots. The moc file is
// included below because a class with Q_OBJECT that is defined in a .cpp file needs its generated
// code in the same file.
QTEST_MAIN(MainDlgTest)
#include "MainDlgTest.moc"
