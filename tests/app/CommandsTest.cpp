// The command table: each command once, complete rows, toolbar places without holes, a picture
// in the resources for every button, a menu table whose submenus hang in menus that exist; and
// in the window built from it, every row reachable from its menu item, its shortcut and its
// toolbar button, each way running that row's own handler, with no id or key shared by two rows.
#include "app/Commands.h"
#include "MainDlgFixture.h"
#include "about/AboutDlg.h"
#include "app/BookletPrinter.h"
#include "app/Ids.h"
#include "app/PuzzleMaker.h"
#include "app/PuzzleToolBar.h"
#include "app/Shortcuts.h"
#include "app/StatisticsDlg.h"
#include "app/StepsDlg.h"
#include "model/BoardGrid.h"
#include "platform/qt/HelpViewer.h"
#include "solve/Practice.h"
#include "support/ScratchDir.h"

#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

using fixture::CWindow;

namespace
{
// Each value becomes one kind of test row in everyWayRunsTheRowsHandler_data, and the switch in
// everyWayRunsTheRowsHandler turns it back into the act itself.
enum class EWay
{
    Dispatch, // the window's command dispatch, as every other way ends in
    Menu,     // the menu item
    Shortcut, // the shortcut the menu shows, typed into the window
    ToolBar,  // a click on the toolbar button
};

// Closes the next modal dialog of type T that opens, and counts it.
template <typename T> void CloseNextModal(int* pSeen)
{
    // A modal dialog holds up the command that opened it, so this has to be called before the
    // command; the timer then fires inside the dialog's own event loop. pSeen is kept by address
    // across each new look, so the counter must outlive the timer.
    QTimer::singleShot(10, qApp,
                       [pSeen]()
                       {
                           auto* pDialog = qobject_cast<T*>(QApplication::activeModalWidget());
                           if (pDialog == nullptr)
                           {
                               CloseNextModal<T>(pSeen); // not up yet: look again
                               return;
                           }
                           ++*pSeen;
                           // 0 is QDialog's Rejected result, so the command goes on as if the user
                           // had cancelled, and nothing is printed.
                           pDialog->done(0);
                       });
}

// What a command does, seen from outside: the state it needs to be enabled, and whether it ran.
struct CEffect
{
    // Runs on the shown window before the command. It must leave ran false, or the test stops
    // before the command is given.
    std::function<void(CWindow&, const CScratchDir&)> setUp;
    // Called once before the command and then again and again until it is true or time runs out,
    // so it must bear being asked more than once.
    std::function<bool(CWindow&)> ran;
};

// The help viewer shows the topic with this anchor, or a message where the help file is not
// beside this program.
bool HelpShown(CWindow& w, const QString& strAnchor)
{
    // No viewer for this window, or a hidden one, counts as not shown; this is the answer expected
    // before the help command is given.
    CHelpViewer* pViewer = CHelpViewer::ForOwner(&w.dlg());
    if (pViewer == nullptr || !pViewer->isVisible())
    {
        return false;
    }
    const QUrl source = pViewer->GetBrowser()->source();
    // The fragment is the part of the address after the '#', so a page open at another anchor
    // fails. An empty source passes on the viewer's being visible alone.
    return source.isEmpty() || source.fragment() == strAnchor;
}

// At file scope because setUp and ran are separate lambdas without captures, and because the
// address is handed to a timer. Each setUp that uses it puts it back to 0, since a 1 left by an
// earlier row would look like success before the command.
int g_nModalSeen = 0;
// High contrast and dead ends are switches, so what counts is a change from the value noted in
// setUp, not a fixed on or off.
bool g_bHighContrastBefore = false;
bool g_bDeadEndsBefore = false;

// The puzzle assistant's commands: a new puzzle (seeded, waited for) in play of its level;
// the digit picked out from another one.
CEffect NewPuzzleEffect(int nLevel)
{
    // A seed source that answers 11 each time takes chance out of the puzzle made. The level runs
    // from 0 for easy to 4 for diabolical, and -1 means that any level will do.
    return {[](CWindow& w, const CScratchDir&) { w.dlg().SetPuzzleSeeds([]() { return 11; }); },
            [nLevel](CWindow& w)
            {
                // Waiting here runs the event loop for up to 30 seconds, longer than the retry in
                // the test would allow. Before the command nothing is being made, so the wait ends
                // at once and the mode check below gives false.
                if (!QTest::qWaitFor([&w]() { return !w.dlg().IsMakingPuzzle(); }, 30000))
                {
                    return false;
                }
                // The end of the making may leave events still posted; they are delivered before
                // the board is read.
                fixture::DeliverPosted();
                int nGivens = 0;
                for (int b = 0; b < 9; ++b)
                {
                    for (int c = 0; c < 9; ++c)
                    {
                        nGivens += w.board().GetBox(b).m_cells[c].m_bGiven ? 1 : 0;
                    }
                }
                // 17 is the fewest givens a sudoku with one solution can have, so a blank or
                // half-filled board fails. With nLevel at -1 the level comparison is skipped.
                return w.board().GetMode() == MODE_PLAY && nGivens >= 17 &&
                       (nLevel < 0 || static_cast<int>(w.dlg().GetNewPuzzleLevel()) == nLevel);
            }};
}

CEffect HighlightEffect(int nDigit)
{
    // Picks a neighbouring digit so that the command has something to change: for 5 the board
    // starts at 4, for 1 at 0 (none), and for 0 at 9.
    return {[nDigit](CWindow& w, const CScratchDir&)
            { w.dlg().SetHighlightDigit(nDigit == 0 ? 9 : nDigit - 1); },
            [nDigit](CWindow& w) { return w.board().GetHighlightDigit() == nDigit; }};
}

// Practice ▸ a technique: a stand-in maker that notes the technique asked and gives the practice
// of a pointing pair made once; the board then stands at that practice's start.
solve::ETechnique g_eAskedPractice = solve::ETechnique::NakedSingle;

const solve::CPractice& CannedPractice()
{
    static const solve::CPractice practice = *solve::MakePractice(solve::ETechnique::Pointing, 1);
    return practice;
}

CEffect PracticeEffect(solve::ETechnique eTechnique)
{
    return {[](CWindow& w, const CScratchDir&)
            {
                // Clears what an earlier row noted, so that a technique asked for then cannot
                // count for this one.
                g_eAskedPractice = solve::ETechnique::NakedSingle;
                // Replaces the real search for a practice, so each technique's row costs next to
                // nothing. The lambda captures nothing and reports through the file's variable.
                w.dlg().GetPuzzleMaker().SetPracticeGenerator(
                    [](solve::ETechnique eAsked, std::uint64_t, const std::atomic<bool>*)
                    {
                        g_eAskedPractice = eAsked;
                        return std::optional<solve::CPractice>(CannedPractice());
                    });
            },
            [eTechnique](CWindow& w)
            {
                fixture::DeliverPosted();
                // The making flag is tested first, so the noted technique is read only when no
                // making is under way. The grid is the same pointing pair whatever was asked, so
                // only the noted technique tells one practice row from another.
                return !w.dlg().IsMakingPuzzle() && g_eAskedPractice == eTechnique &&
                       w.board().GetMode() == MODE_PLAY &&
                       GridOf(w.board()) == CannedPractice().m_start;
            }};
}

// The effects with those of Practice ▸ every technique there is practice for.
std::map<UINT, CEffect> WithPracticeEffects(std::map<UINT, CEffect> effects)
{
    for (solve::ETechnique eTechnique : solve::PracticeTechniques())
    {
        // The id is the base id plus the technique's enum value, so the two must keep in step with
        // the command table. emplace leaves an existing entry alone, so an id already in the map
        // would keep its first effect.
        effects.emplace(ID_BOARD_PRACTICE + static_cast<UINT>(eTechnique),
                        PracticeEffect(eTechnique));
    }
    return effects;
}

// A published puzzle of one solution in play: a hint or the way through on it comes within
// moments even on the sanitizer build (on an empty board, of many solutions, they try every
// technique on an open board).
void PlayPublishedPuzzle(CWindow& w)
{
    const char szPuzzle[] =
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < digits.size(); ++n)
    {
        // Turns a character into its digit: the first, '5', gives 5, and the third, '0', gives 0
        // for an empty cell. The loop is bounded by the 81 digits and so stops before the string's
        // closing null.
        digits[n] = szPuzzle[n] - '0';
    }
    // The givens go in first and play starts afterwards, so that they stand as the puzzle and not
    // as the player's entries.
    w.board().NewFromGivens(digits);
    w.Command(ID_MODE_PLAY);
}

CEffect ColourPenEffect(int nColour)
{
    // Starts from the next colour, wrapping at the end: colour 1 starts from 2, and the last
    // colour, with remainder 0, starts from 1. The pen therefore differs from the wanted one
    // before the command.
    return {[nColour](CWindow& w, const CScratchDir&)
            { w.board().SetColourPen(nColour % kColourCount + 1); },
            [nColour](CWindow& w) { return w.board().GetColourPen() == nColour; }};
}

const std::map<UINT, CEffect>& Effects()
{
    // One entry for each command id, built on first use and shared by all rows of the test. A new
    // row in the command table needs an entry here, or its tests fail with a message saying so.
    static const std::map<UINT, CEffect> effects = {
        {ID_BOARD_NEW,
         {[](CWindow& w, const CScratchDir&)
          {
              // The digit gives New something to clear. The answer No is laid in beforehand
              // because the question comes while the command is running.
              w.Place(0, 0);
              w.prompt.AnswerBox(IDNO);
          },
          [](CWindow& w)
          { return w.board().GetDigit(0, 0) == 0 && w.board().GetMode() == MODE_SETUP; }}},
        {ID_BOARD_RESTART,
         {[](CWindow& w, const CScratchDir&)
          {
              // One digit goes in during setup and one during play: Restart has to keep the first
              // and clear the second.
              w.Place(0, 0);
              w.Command(ID_MODE_PLAY);
              w.Place(1, 0);
              w.prompt.AnswerBox(IDNO);
          },
          [](CWindow& w)
          {
              // The digit put in with Place(1, 0) is read back as GetDigit(0, 1), and the one from
              // Place(0, 0) as GetDigit(0, 0). The two functions number cells differently, so the
              // arguments cannot simply be copied across.
              return w.board().GetDigit(0, 1) == 0 && w.board().GetDigit(0, 0) != 0 &&
                     w.board().GetMode() == MODE_PLAY;
          }}},
        {ID_BOARD_OPEN,
         {[](CWindow&, const CScratchDir&) {},
          [](CWindow& w) { return w.prompt.m_dialogs == std::vector<std::string>{"open"}; }}},
        // Save and Save As on a board that has a file: only Save As asks for a name.
        {ID_BOARD_SAVEAS,
         {[](CWindow& w, const CScratchDir& dir)
          {
              // The first Save As gives the board a file, the next digit makes it modified again,
              // and Clear forgets the dialog already seen. The command must then ask once more and
              // leave the board modified, which a plain Save would not do.
              w.prompt.AnswerSave(dir.Path("named.SUD"));
              w.Command(ID_BOARD_SAVEAS);
              w.Place(1, 0);
              w.prompt.Clear();
          },
          [](CWindow& w) {
              return w.prompt.m_dialogs == std::vector<std::string>{"save"} &&
                     w.board().IsModified();
          }}},
        {ID_BOARD_SAVE,
         {[](CWindow& w, const CScratchDir& dir)
          {
              // The same start as for Save As, with the opposite outcome: no dialog at all and a
              // board no longer modified. The digit placed after the first save keeps the check
              // false until the command runs.
              w.prompt.AnswerSave(dir.Path("named.SUD"));
              w.Command(ID_BOARD_SAVEAS);
              w.Place(1, 0);
              w.prompt.Clear();
          },
          [](CWindow& w) { return w.prompt.m_dialogs.empty() && !w.board().IsModified(); }}},
        {ID_BOARD_COPY,
         {[](CWindow& w, const CScratchDir&)
          {
              // The clipboard outlives each row's window, so text copied by an earlier row could
              // otherwise pass for this command's work.
              QGuiApplication::clipboard()->clear();
              w.Place(0, 0);
          },
          [](CWindow& w)
          {
              const QString strText = QGuiApplication::clipboard()->text();
              // One character for each cell, the first being the digit just placed. The length is
              // tested first, so an empty clipboard never reaches strText[0].
              return strText.size() == 81 &&
                     strText[0] == QLatin1Char(static_cast<char>('0' + w.board().GetDigit(0, 0)));
          }}},
        {ID_BOARD_COPYPOSITION,
         {[](CWindow& w, const CScratchDir&)
          {
              QGuiApplication::clipboard()->clear();
              w.Place(0, 0);
          },
          [](CWindow& w)
          {
              const QString strText = QGuiApplication::clipboard()->text();
              // The text opens with the top border of a drawn grid. The first cell stands two
              // characters after the first '|', past the bar and one space, so "| 5" yields 5.
              return strText.startsWith(QStringLiteral(".---")) &&
                     strText.mid(strText.indexOf(QLatin1Char('|')) + 2, 1) ==
                         QString::number(w.board().GetDigit(0, 0));
          }}},
        {ID_BOARD_NEXTPUZZLE,
         {[](CWindow& w, const CScratchDir&)
          {
              // A collection of two, the first chosen from its list.
              w.dlg().SetCollectionChooser([](auto, const QString&, int, auto) { return 0; });
              // Two lines of 81 cells, the first starting with 1 and the second with 2. Pasting
              // them takes puzzle 1 through the chooser's answer 0, so the first cell holds 1
              // until Next Puzzle brings the 2.
              QGuiApplication::clipboard()->setText(QStringLiteral("1") + QString(80, '.') +
                                                    QStringLiteral("\n2") + QString(80, '.'));
              w.Command(ID_BOARD_PASTE);
          },
          [](CWindow& w) { return w.board().GetDigit(0, 0) == 2; }}},
        {ID_BOARD_PASTE,
         {[](CWindow&, const CScratchDir&)
          { QGuiApplication::clipboard()->setText(QStringLiteral("7") + QString(80, '.')); },
          [](CWindow& w) { return w.board().GetDigit(0, 0) == 7; }}},
        {ID_BOARD_PRINT,
         {[](CWindow&, const CScratchDir&)
          {
              g_nModalSeen = 0;
              CloseNextModal<QPrintDialog>(&g_nModalSeen);
          },
          [](CWindow&) { return g_nModalSeen == 1; }}},
        {ID_BOARD_PRINTPUZZLES,
         {[](CWindow&, const CScratchDir&)
          {
              g_nModalSeen = 0;
              CloseNextModal<CPrintPuzzlesDlg>(&g_nModalSeen);
          },
          [](CWindow&) { return g_nModalSeen == 1; }}},
        {ID_BOARD_UNDO,
         {[](CWindow& w, const CScratchDir&) { w.Place(0, 0); }, [](CWindow& w)
          { return w.board().GetDigit(0, 0) == 0 && w.board().GetRedoCount() == 1; }}},
        {ID_BOARD_REDO,
         {[](CWindow& w, const CScratchDir&)
          {
              // There must be an undone step for Redo to bring back: after the undo the cell is
              // empty, and after the command it is filled with nothing left to redo.
              w.Place(0, 0);
              w.Command(ID_BOARD_UNDO);
          },
          [](CWindow& w)
          { return w.board().GetDigit(0, 0) != 0 && w.board().GetRedoCount() == 0; }}},
        {ID_BOARD_EXIT,
         {[](CWindow&, const CScratchDir&) {}, [](CWindow& w) { return !w.dlg().isVisible(); }}},
        {ID_VIEW_HIGHCONTRAST,
         {[](CWindow& w, const CScratchDir&)
          { g_bHighContrastBefore = w.board().IsHighContrast(); },
          [](CWindow& w) { return w.board().IsHighContrast() != g_bHighContrastBefore; }}},
        // Each appearance from another one.
        {ID_VIEW_APPEARANCE_DESKTOP,
         {[](CWindow& w, const CScratchDir&) { w.Command(ID_VIEW_APPEARANCE_DARK); },
          [](CWindow& w) { return w.dlg().IsAppearanceDesktop(); }}},
        {ID_VIEW_APPEARANCE_LIGHT,
         {[](CWindow& w, const CScratchDir&) { w.Command(ID_VIEW_APPEARANCE_DARK); },
          [](CWindow& w) { return w.dlg().IsAppearanceLight(); }}},
        {ID_VIEW_APPEARANCE_DARK,
         {[](CWindow& w, const CScratchDir&) { w.Command(ID_VIEW_APPEARANCE_LIGHT); },
          [](CWindow& w) { return w.dlg().IsAppearanceDark(); }}},
        {ID_HELP_OVERVIEW,
         {[](CWindow&, const CScratchDir&) {},
          [](CWindow& w) { return HelpShown(w, QStringLiteral("context-8")); }}},
        {ID_HELP_TOPICS,
         {[](CWindow&, const CScratchDir&) {},
          [](CWindow& w) { return HelpShown(w, QStringLiteral("contents")); }}},
        {ID_HELP_WHATSNEW,
         {[](CWindow&, const CScratchDir&) {},
          [](CWindow& w) { return HelpShown(w, QStringLiteral("context-9")); }}},
        {ID_HELP_ABOUT,
         {[](CWindow&, const CScratchDir&)
          {
              g_nModalSeen = 0;
              CloseNextModal<CAboutDlg>(&g_nModalSeen);
          },
          [](CWindow&) { return g_nModalSeen == 1; }}},
        // Setup in setup mode keeps the digits and empties the history.
        {ID_MODE_SETUP,
         {[](CWindow& w, const CScratchDir&) { w.Place(0, 0); },
          [](CWindow& w)
          {
              // The mode and the digit are already right before the command; only the undo count,
              // raised by the placed digit, shows that Setup ran.
              return w.board().GetMode() == MODE_SETUP && w.board().GetUndoCount() == 0 &&
                     w.board().GetDigit(0, 0) != 0;
          }}},
        {ID_MODE_PLAY,
         {[](CWindow&, const CScratchDir&) {},
          [](CWindow& w) { return w.board().GetMode() == MODE_PLAY; }}},
        {ID_MODE_PAUSE,
         {[](CWindow& w, const CScratchDir&) { w.Command(ID_MODE_PLAY); },
          [](CWindow& w) { return w.board().GetMode() == MODE_PAUSED; }}},
        {ID_BOARD_NEWPUZZLE_EASY, NewPuzzleEffect(0)},
        {ID_BOARD_NEWPUZZLE_MEDIUM, NewPuzzleEffect(1)},
        {ID_BOARD_NEWPUZZLE_HARD, NewPuzzleEffect(2)},
        {ID_BOARD_NEWPUZZLE_FIENDISH, NewPuzzleEffect(3)},
        {ID_BOARD_NEWPUZZLE_DIABOLICAL, NewPuzzleEffect(4)},
        {ID_BOARD_NEWPUZZLE_AGAIN, NewPuzzleEffect(-1)},
        {ID_BOARD_NEWPUZZLE_TODAY,
         {[](CWindow&, const CScratchDir&) {},
          [](CWindow& w)
          {
              // Nothing is waited for here; the test's own retry asks again until the making has
              // ended. The tracker's day must match the window's idea of today, which tells this
              // puzzle from any other new one.
              return !w.dlg().IsMakingPuzzle() && w.board().GetMode() == MODE_PLAY &&
                     w.dlg().GetGameTracker().IsInGame() &&
                     w.dlg().GetGameTracker().Daily() == DayText(w.dlg().Today());
          }}},
        {ID_BOARD_STATISTICS,
         {[](CWindow& w, const CScratchDir& dir)
          { w.dlg().KeepRecords(dir.Path("records.sqlite")); },
          [](CWindow& w)
          {
              // There is no dialog until the command has been given. A dialog still loading its
              // records counts as not ready, and the test asks again.
              const CStatisticsDlg* pDlg = w.dlg().GetStatisticsDlg();
              return pDlg != nullptr && pDlg->isVisible() && !pDlg->IsLoading();
          }}},
        {ID_BOARD_CHECK,
         {[](CWindow& w, const CScratchDir&) { w.Place(0, 0); },
          [](CWindow& w) { return w.HintPane() == "This puzzle has more than one solution."; }}},
        {ID_BOARD_WHY,
         {[](CWindow& w, const CScratchDir&)
          {
              // A 1 in row 1, column 3, where the solution has 4, then Check's answer.
              PlayPublishedPuzzle(w);
              int b = 0;
              int c = 0;
              // Columns and rows count from 0 here, so 2 and 0 mean column 3 of row 1.
              CBoardWnd::ColRowToBoxCell(2, 0, &b, &c);
              // The digit counts from 0 as well, so the 0 enters a 1, as the expected answer
              // "cannot be 1" shows.
              w.board().Place(b, c, 0);
              fixture::DeliverPosted();
              // Check writes its own answer to the same pane. The test compares the whole text, so
              // that answer cannot be taken for the one Why gives.
              w.Command(ID_BOARD_CHECK);
          },
          [](CWindow& w)
          { return w.HintPane() == "Row 1, column 3 cannot be 1. Look at column 8."; }}},
        {ID_BOARD_WHYSTRUCK,
         {[](CWindow& w, const CScratchDir&) { w.Command(ID_MODE_PLAY); }, [](CWindow& w)
          { return w.HintPane() == "No candidate is struck by hand in row 1, column 1."; }}},
        {ID_VIEW_STEPS,
         {[](CWindow& w, const CScratchDir&) { PlayPublishedPuzzle(w); },
          [](CWindow& w)
          {
              return w.dlg().GetStepsDlg() != nullptr && w.dlg().GetStepsDlg()->isVisible() &&
                     !w.dlg().GetStepsDlg()->IsFinding();
          }}},
        {ID_BOARD_HINT,
         {[](CWindow& w, const CScratchDir&) { PlayPublishedPuzzle(w); },
          [](CWindow& w) { return w.HintPane().rfind("Look at ", 0) == 0; }}},
        {ID_VIEW_HIGHLIGHT_NONE, HighlightEffect(0)},
        {ID_VIEW_HIGHLIGHT_NONE + 1, HighlightEffect(1)},
        {ID_VIEW_HIGHLIGHT_NONE + 2, HighlightEffect(2)},
        {ID_VIEW_HIGHLIGHT_NONE + 3, HighlightEffect(3)},
        {ID_VIEW_HIGHLIGHT_NONE + 4, HighlightEffect(4)},
        {ID_VIEW_HIGHLIGHT_NONE + 5, HighlightEffect(5)},
        {ID_VIEW_HIGHLIGHT_NONE + 6, HighlightEffect(6)},
        {ID_VIEW_HIGHLIGHT_NONE + 7, HighlightEffect(7)},
        {ID_VIEW_HIGHLIGHT_NONE + 8, HighlightEffect(8)},
        {ID_VIEW_HIGHLIGHT_NONE + 9, HighlightEffect(9)},
        {ID_BOARD_SAVEPOINT,
         {[](CWindow& w, const CScratchDir&) { w.Command(ID_MODE_PLAY); },
          [](CWindow& w) { return w.board().GetSavepoints().size() == 1; }}},
        {ID_BOARD_SAVEPOINT_LAST,
         {[](CWindow& w, const CScratchDir&)
          {
              w.Command(ID_MODE_PLAY);
              w.Command(ID_BOARD_SAVEPOINT);
              // Placed after the savepoint, so this is the digit that must go. Two steps are then
              // left to undo, so going back to the savepoint is not a mere undo of the placement,
              // which would leave fewer.
              w.Place(0, 0);
          },
          [](CWindow& w)
          { return w.board().GetDigit(0, 0) == 0 && w.board().GetUndoCount() == 2; }}},
        {ID_BOARD_COLOUR_NONE + COLOUR_GREEN, ColourPenEffect(COLOUR_GREEN)},
        {ID_BOARD_COLOUR_NONE + COLOUR_BLUE, ColourPenEffect(COLOUR_BLUE)},
        {ID_BOARD_COLOUR_NONE + COLOUR_ORANGE, ColourPenEffect(COLOUR_ORANGE)},
        {ID_BOARD_COLOUR_NONE + COLOUR_GREY, ColourPenEffect(COLOUR_GREY)},
        {ID_BOARD_COLOUR_NONE + COLOUR_PINK, ColourPenEffect(COLOUR_PINK)},
        {ID_BOARD_COLOUR_NONE + COLOUR_YELLOW, ColourPenEffect(COLOUR_YELLOW)},
        {ID_BOARD_CLEARCOLOURS,
         {[](CWindow& w, const CScratchDir&)
          {
              // Without a coloured cell the colours would be empty from the start, and the check
              // before the command would fail.
              w.board().ColourCell(0, 0, COLOUR_BLUE);
              fixture::DeliverPosted();
          },
          [](CWindow& w) { return w.board().GetColours().IsEmpty(); }}},
        {ID_VIEW_DEADENDS,
         {[](CWindow& w, const CScratchDir&) { g_bDeadEndsBefore = w.board().IsMarkingDeadEnds(); },
          [](CWindow& w) { return w.board().IsMarkingDeadEnds() != g_bDeadEndsBefore; }}},
    };
    // The fixed entries are copied and the practice ones added, since those depend on the list of
    // techniques at run time. Both maps are static, so references and iterators into the result
    // stay valid.
    static const std::map<UINT, CEffect> withPractice = WithPracticeEffects(effects);
    return withPractice;
}

} // namespace

// The test data table stores its values by meta type, so Qt has to know the enum. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(EWay)

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandOnceWithACompleteRow()
    {
        std::set<UINT> ids;
        std::set<QByteArray> names;
        for (const CCommand& command : GetCommands())
        {
            const QByteArray name = fixture::CommandName(command);
            // insert reports false for an id already in the set, so a second row with the same id
            // fails here under its name.
            QVERIFY2(ids.insert(command.nID).second, name.constData());
            // Two items of one text in one menu would be told apart by no reader.
            QVERIFY2(names.insert(name).second, name.constData());
            QVERIFY2(command.pHandler != nullptr, name.constData());
            // A row without a shortcut holds an empty string, not null; the tests below read its
            // first character without asking.
            QVERIFY2(command.pszShortcut != nullptr, name.constData());
            // Compares addresses: the lookup must return this very row of the table. The loop
            // variable has to be a reference for that, as a copy would have an address of its own.
            QCOMPARE(FindCommand(command.nID), &command);
            if (command.eMenu != ECommandMenu::None)
            {
                QVERIFY2(command.pszMenuText != nullptr && *command.pszMenuText != '\0',
                         name.constData());
            }
            if (command.nToolBarPlace != 0)
            {
                QVERIFY2(command.pszCaption != nullptr && *command.pszCaption != '\0',
                         name.constData());
                QVERIFY2(!CPuzzleToolBar::LoadPicture(command.nBitmapID).isNull(),
                         name.constData());
            }
            // A check mark shows only on a menu item.
            QVERIFY2(command.pIsChecked == nullptr || command.eMenu != ECommandMenu::None,
                     name.constData());
            // A command that can be given neither from a menu nor from the toolbar is dead.
            QVERIFY2(command.eMenu != ECommandMenu::None || command.nToolBarPlace != 0,
                     name.constData());
            // A radio item shows a check mark; its menu is in the menu table.
            QVERIFY2(!command.bRadio || command.pIsChecked != nullptr, name.constData());
            QVERIFY2(command.eMenu == ECommandMenu::None ||
                         FindCommandMenu(command.eMenu) != nullptr,
                     name.constData());
        }
        // The board's control id is no command, so the lookup must answer null and not some nearby
        // row.
        QVERIFY(FindCommand(IDC_BOARD) == nullptr);
    }

    // Each menu once; the popups of the menu bar first, in their order; every submenu inside a
    // menu of the table, reached from the menu bar without a loop, and holding commands.
    void menusAndSubmenus()
    {
        const std::vector<CCommandMenu>& menus = GetCommandMenus();
        QStringList bar;
        std::set<ECommandMenu> seen;
        for (const CCommandMenu& menu : menus)
        {
            QVERIFY2(seen.insert(menu.eMenu).second, menu.pszTitle);
            QVERIFY(menu.eMenu != ECommandMenu::None);
            QCOMPARE(FindCommandMenu(menu.eMenu), &menu);
            if (menu.eParent == ECommandMenu::None)
            {
                // seen already counts this menu and bar does not yet, so they differ by one while
                // only menu bar popups have come. For the third popup that is 3 against 2 + 1;
                // with a submenu ahead of it, 4 against 3 fails.
                QVERIFY2(seen.size() == static_cast<size_t>(bar.size() + 1), menu.pszTitle);
                bar << QLatin1String(menu.pszTitle);
                continue;
            }
            int nDepth = 0;
            for (const CCommandMenu* pUp = FindCommandMenu(menu.eParent); pUp != nullptr;
                 pUp = FindCommandMenu(pUp->eParent))
            {
                // In a table of n menus a chain of parents has at most n - 1 links. A loop among
                // the parents would never reach null, so the count stops it with a failure instead
                // of a hang.
                QVERIFY2(++nDepth < static_cast<int>(menus.size()), menu.pszTitle);
            }
            // A parent not in the table ends the climb above at once without a failure, so it
            // needs a check of its own.
            QVERIFY2(FindCommandMenu(menu.eParent) != nullptr, menu.pszTitle);
            QCOMPARE(SubmenuLeadingTo(menu.eParent, menu.eMenu), menu.eMenu);
            // A submenu may hold its commands directly or only through submenus further down;
            // either keeps it from opening empty.
            const bool bHoldsCommands = std::any_of(
                GetCommands().begin(), GetCommands().end(),
                [&menu](const CCommand& command)
                {
                    return command.eMenu == menu.eMenu ||
                           SubmenuLeadingTo(menu.eMenu, command.eMenu) != ECommandMenu::None;
                });
            QVERIFY2(bHoldsCommands, menu.pszTitle);
        }
        QCOMPARE(bar.join(QLatin1Char(' ')), QStringLiteral("&Board &Mode &View &Help"));
        // SubmenuLeadingTo names the submenu to open in the first menu on the way to the second.
        // It answers None when the second does not hang below the first, when both are the same,
        // and when the first is None: View to ViewHighlight gives ViewHighlight, Board to
        // ViewHighlight gives None.
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::Board, ECommandMenu::ViewAppearance),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::ViewAppearance, ECommandMenu::ViewAppearance),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::None, ECommandMenu::ViewAppearance),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::Board, ECommandMenu::ViewHighlight),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::View, ECommandMenu::ViewHighlight),
                 ECommandMenu::ViewHighlight);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::ViewHighlight, ECommandMenu::ViewHighlight),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::None, ECommandMenu::BoardNewPuzzle),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::View, ECommandMenu::View), ECommandMenu::None);
    }

    // The toolbar holds the six buttons, left to right, from places 1 to 6.
    void toolbarPlacesRunFromOneWithoutHoles()
    {
        const std::vector<const CCommand*> buttons = GetToolBarCommands();
        QStringList captions;
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            // Index 0 must hold place 1, and so on. Places 1, 2, 4 fail at index 2, where 3 is
            // expected, and so does a place used twice.
            QCOMPARE(buttons[i]->nToolBarPlace, static_cast<int>(i + 1));
            captions << QString::fromLatin1(buttons[i]->pszCaption);
        }
        QCOMPARE(captions, (QStringList{"Setup", "Play", "Pause", "Save", "Undo", "Print"}));
    }

    // In the window: each row's menu item sits in its menu with its text and id, shows the
    // row's shortcut, and carries every key of the row; each toolbar row has its button. No
    // key belongs to two rows.
    void everyRowHasItsItemKeysAndButton()
    {
        CWindow w;
        std::map<QString, UINT> owners;
        for (const CCommand& command : GetCommands())
        {
            const QByteArray name = fixture::CommandName(command);
            // Null is acceptable for a row without a menu; such a row is checked for its button
            // alone.
            QAction* pAction = w.dlg().GetMenuAction(command.nID);
            if (command.eMenu != ECommandMenu::None)
            {
                QVERIFY2(pAction != nullptr, name.constData());
                QVERIFY2(w.dlg().GetMenu(command.eMenu).actions().contains(pAction),
                         name.constData());
                QCOMPARE(pAction->text(), QString::fromLatin1(command.pszMenuText));
                QCOMPARE(pAction->data().toUInt(), command.nID);
                if (*command.pszShortcut != '\0')
                {
                    // shortcut() is the first key of the action, the one shown in the menu, so the
                    // row's own key must come ahead of any further ones that CommandShortcuts
                    // adds.
                    QCOMPARE(pAction->shortcut(),
                             QKeySequence(QString::fromLatin1(command.pszShortcut)));
                }
                QCOMPARE(pAction->shortcuts(), CommandShortcuts(command));
                for (const QKeySequence& key : pAction->shortcuts())
                {
                    // emplace does not overwrite: for a key already known it returns the first
                    // owner. A key repeated within one row passes, and one claimed by a second id
                    // fails.
                    const auto [it, bNew] = owners.emplace(key.toString(), command.nID);
                    QVERIFY2(bNew || it->second == command.nID,
                             qPrintable(key.toString() + QStringLiteral(" of two commands")));
                }
            }
            QToolButton* pButton = w.dlg().GetToolBar().GetButton(command.nID);
            // Checks both directions: a toolbar row without a button fails, and so does a button
            // for a row with no place.
            QCOMPARE(pButton != nullptr, command.nToolBarPlace != 0);
            if (pButton != nullptr)
            {
                QCOMPARE(pButton->text(), QString::fromLatin1(command.pszCaption));
            }
        }
    }

    // Every way to give each command runs that command's own handler: its effect is seen.
    void everyWayRunsTheRowsHandler_data()
    {
        // The column names must equal the variable names in the QFETCH lines of the test, which
        // looks them up by name.
        QTest::addColumn<UINT>("id");
        QTest::addColumn<EWay>("way");
        for (const CCommand& command : GetCommands())
        {
            // The name goes into each row's tag, so a failure tells which command and which way
            // broke. A command gets a dispatch row and up to three more, as far as it has a menu,
            // a shortcut and a button.
            const QByteArray name = fixture::CommandName(command);
            QTest::newRow(name + " by dispatch") << command.nID << EWay::Dispatch;
            if (command.eMenu != ECommandMenu::None)
            {
                QTest::newRow(name + " by its menu item") << command.nID << EWay::Menu;
            }
            if (*command.pszShortcut != '\0')
            {
                QTest::newRow(name + " by " + command.pszShortcut) << command.nID << EWay::Shortcut;
            }
            if (command.nToolBarPlace != 0)
            {
                QTest::newRow(name + " by its button") << command.nID << EWay::ToolBar;
            }
        }
    }

    void everyWayRunsTheRowsHandler()
    {
        QFETCH(UINT, id);
        QFETCH(EWay, way);
        const auto it = Effects().find(id);
        QVERIFY2(it != Effects().end(), "no effect known for this command: add one above");
        // Declared before the window and so destroyed after it: files the window keeps here, such
        // as the statistics records, still have their folder while it closes.
        const CScratchDir dir;
        CWindow w;
        w.dlg().show();
        // Shortcuts reach only an active window, so typing before this would do nothing. Exit also
        // needs a visible window, as its effect is that the window is gone.
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
        w.Layout();
        it->second.setUp(w, dir);
        // Without this check a command that does nothing would pass whenever setUp already left
        // the wanted state.
        QVERIFY2(!it->second.ran(w), "the effect is there before the command");
        switch (way)
        {
        case EWay::Dispatch:
            w.Command(id);
            break;
        case EWay::Menu:
            w.dlg().GetMenuAction(id)->trigger();
            break;
        case EWay::Shortcut:
            // Types only the key written in the row; further keys from CommandShortcuts are
            // compared in everyRowHasItsItemKeysAndButton but not typed.
            QTest::keySequence(&w.dlg(),
                               QKeySequence(QString::fromLatin1(FindCommand(id)->pszShortcut)));
            break;
        case EWay::ToolBar:
            QTest::mouseClick(w.dlg().GetToolBar().GetButton(id), Qt::LeftButton);
            break;
        }
        fixture::DeliverPosted();
        // Asks again while events are processed, because some commands, such as Statistics and the
        // practices, finish after the command has returned.
        QTRY_VERIFY(it->second.ran(w));
    }
};

// Supplies main with a QApplication, which the windows and the clipboard need. The moc include
// after it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
