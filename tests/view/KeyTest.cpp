// Keys on the board: the cursor and its frame, digits, Delete and Ctrl+digit in each mode, one
// undo step per key that changes the board and none for one that does not.
#include "InputFixture.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>

namespace
{
// The four keys that empty a cell, as the window layer delivers them.
enum EClearKey
{
    CLEAR_ZERO,
    CLEAR_DOT,
    CLEAR_DELETE,
    CLEAR_BACKSPACE,
};
const EClearKey kClearKeys[] = {CLEAR_ZERO, CLEAR_DOT, CLEAR_DELETE, CLEAR_BACKSPACE};
const char* const kClearNames[] = {"'0'", "'.'", "Delete", "Backspace"};

void PressClear(CBoardWnd& board, EClearKey eKey)
{
    switch (eKey)
    {
    case CLEAR_ZERO:
        board.OnChar('0', 1, 0);
        break;
    case CLEAR_DOT:
        board.OnChar('.', 1, 0);
        break;
    case CLEAR_DELETE:
        board.OnKeyDown(VK_DELETE, 1, 0);
        break;
    case CLEAR_BACKSPACE:
        board.OnKeyDown(VK_BACK, 1, 0);
        break;
    }
}

// Every key a board acts on, each pressed once: the typed characters, the removal keys and
// Ctrl+digit; cursor keys excluded.
void PressEveryEditingKey(CBoardWnd& board, const std::function<void(const std::string&)>& after)
{
    for (char ch : std::string("0123456789."))
    {
        board.OnChar(static_cast<UINT>(ch), 1, 0);
        after(std::string("char ") + ch);
    }
    for (UINT nKey : {VK_DELETE, VK_BACK})
    {
        board.OnKeyDown(nKey, 1, 0);
        after("key " + std::to_string(nKey));
    }
    for (UINT nKey = '1'; nKey <= '9'; ++nKey)
    {
        board.OnKeyDown(nKey, 1, MK_CONTROL);
        after("ctrl+" + std::to_string(nKey - '0'));
    }
}

unsigned SeedFromEnvironment()
{
    if (const char* text = std::getenv("CELLWICK_SEED"))
    {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
}
} // namespace

TEST_F(InputFixture, CursorKeysMoveOneCellAndStopAtTheEdges)
{
    struct Row
    {
        int x, y;
        UINT nKey, nFlags, nRepeat;
        int xEnd, yEnd;
    } rows[] = {
        {4, 4, VK_LEFT, 0, 1, 3, 4},
        {4, 4, VK_RIGHT, 0, 1, 5, 4},
        {4, 4, VK_UP, 0, 1, 4, 3},
        {4, 4, VK_DOWN, 0, 1, 4, 5},
        {0, 3, VK_LEFT, 0, 1, 0, 3}, // at an edge: the frame shows, and the board says so
        {8, 3, VK_RIGHT, 0, 1, 8, 3},
        {2, 0, VK_UP, 0, 1, 2, 0},
        {2, 8, VK_DOWN, 0, 1, 2, 8},
        {8, 8, VK_DOWN, MK_CONTROL, 1, 8, 8},
        {0, 8, VK_HOME, 0, 1, 0, 8}, // Home, End and their Ctrl forms go to a cell: no edge
        {5, 6, VK_HOME, 0, 1, 0, 6},
        {5, 6, VK_END, 0, 1, 8, 6},
        {5, 6, VK_HOME, MK_CONTROL, 1, 0, 0},
        {5, 6, VK_END, MK_CONTROL, 1, 8, 8},
        {3, 3, VK_RIGHT, MK_SHIFT, 1, 4, 3},
        {1, 1, VK_LEFT, 0, 5, 0, 1},  // a repeat count stops at the edge too
        {1, 1, VK_RIGHT, 0, 3, 4, 1}, // and moves as many cells below it
        {3, 3, VK_RIGHT, MK_ALT, 1, 3, 3},
    };
    for (int nMode : kModes)
    {
        m_board.Reset();
        Put(0, 0, 5);
        Mode(nMode);
        for (const Row& row : rows)
        {
            const std::string strRow = "mode " + std::to_string(nMode) + " key " +
                                       std::to_string(row.nKey) + " from (" +
                                       std::to_string(row.x) + "," + std::to_string(row.y) + ")";
            MouseTo(row.x, row.y);
            CBoardWnd before;
            before.CopyFrom(m_board);
            Forget();
            m_board.OnKeyDown(row.nKey, row.nRepeat, row.nFlags);
            EXPECT_EQ(CursorX(), row.xEnd) << strRow;
            EXPECT_EQ(CursorY(), row.yEnd) << strRow;
            const bool bHandled = row.nFlags != MK_ALT;
            EXPECT_EQ(m_board.IsCursorFrameShown(), bHandled) << strRow;
            EXPECT_EQ(m_boardPort.m_nInvalidations > 0, bHandled) << strRow;
            EXPECT_TRUE(m_board.SameStateAs(before)) << strRow;
            EXPECT_EQ(m_board.GetUndoCount(), 0) << strRow;
            const bool bArrow = row.nKey != VK_HOME && row.nKey != VK_END;
            const bool bAtEdge = bHandled && bArrow && row.x == row.xEnd && row.y == row.yEnd;
            EXPECT_EQ(Posted(), bAtEdge ? kSays : kNone) << strRow;
            EXPECT_EQ(m_board.TakeSaid(), bAtEdge ? "Edge of the board" : "") << strRow;
        }
    }
}

TEST_F(InputFixture, FrameShowsFromACursorKeyUntilTheMouseMovesOverTheBoard)
{
    Mode(MODE_PLAY);
    MouseTo(2, 2);
    EXPECT_FALSE(m_board.IsCursorFrameShown());

    Key(VK_DOWN);
    EXPECT_TRUE(m_board.IsCursorFrameShown());
    EXPECT_EQ(CursorY(), 3);

    // A "move" to the point of the last move, and one off the board: the key's cursor stays.
    const POINT last = At(BoxOf(2, 2), CellOf(2, 2), 4);
    m_board.OnMouseMove(0, last);
    m_board.OnMouseMove(0, POINT{500, 10});
    EXPECT_TRUE(m_board.IsCursorFrameShown());
    EXPECT_EQ(CursorX(), 2);
    EXPECT_EQ(CursorY(), 3);

    // A real move over the board hides the frame and takes the cursor to the mouse's cell.
    Forget();
    m_board.OnMouseMove(0, At(BoxOf(6, 7), CellOf(6, 7), 0));
    EXPECT_FALSE(m_board.IsCursorFrameShown());
    EXPECT_EQ(CursorX(), 6);
    EXPECT_EQ(CursorY(), 7);
    EXPECT_GT(m_boardPort.m_nInvalidations, 0) << "the frame must be painted away";

    // Without the frame, mouse moves in play repaint nothing, as before.
    Forget();
    m_board.OnMouseMove(0, At(BoxOf(5, 7), CellOf(5, 7), 0));
    EXPECT_EQ(m_boardPort.m_nInvalidations, 0);
    EXPECT_EQ(CursorX(), 5);
}

TEST_F(InputFixture, InSetupTheKeyCursorCarriesTheHover)
{
    MouseTo(4, 4);
    ASSERT_EQ(m_board.GetHoverBox(), 4);
    Key(VK_RIGHT);
    EXPECT_EQ(m_board.GetHoverBox(), BoxOf(5, 4));
    EXPECT_EQ(m_board.GetHoverCell(), CellOf(5, 4));
    EXPECT_EQ(CellAt(5, 4).m_bHighlight, 1);
    EXPECT_EQ(CellAt(4, 4).m_bHighlight, 0);

    // Outside setup the hover stays where it was.
    m_board.SetHover(-1, -1);
    Mode(MODE_PLAY);
    Key(VK_RIGHT);
    EXPECT_EQ(m_board.GetHoverBox(), -1);
    EXPECT_EQ(CellAt(6, 4).m_bHighlight, 0);
}

TEST_F(InputFixture, SetupDigitsEnterGivensAndRemovalKeysEmptyTheCell)
{
    Put(8, 2, 9); // a given 9 in row 2
    m_board.ClearUndo();
    MouseTo(2, 2);

    Forget();
    Char('4');
    EXPECT_EQ(CellAt(2, 2).m_nDigit, 4);
    EXPECT_EQ(CellAt(2, 2).m_bGiven, 1);
    EXPECT_FALSE(CellAt(2, 6).m_bCandidate[3]) << "candidates rebuilt";
    EXPECT_EQ(m_board.GetUndoCount(), 1);
    EXPECT_EQ(Posted(), kChanged);

    // The same digit again: its candidate is struck by itself, so nothing changes.
    Char('4');
    EXPECT_EQ(m_board.GetUndoCount(), 1);
    // Another possible digit replaces it, as a given.
    Char('7');
    EXPECT_EQ(CellAt(2, 2).m_nDigit, 7);
    EXPECT_TRUE(CellAt(2, 6).m_bCandidate[3]);
    EXPECT_EQ(m_board.GetUndoCount(), 2);
    // A digit whose candidate is struck is refused, and the refusal says why.
    Forget();
    Char('9');
    EXPECT_EQ(CellAt(2, 2).m_nDigit, 7);
    EXPECT_EQ(m_board.GetUndoCount(), 2);
    EXPECT_EQ(Posted(), kSays);
    EXPECT_EQ(m_board.TakeSaid(), "Unchanged, 9 is already in this row");
    Char('7');
    EXPECT_EQ(m_board.TakeSaid(), "Unchanged, 7 is already here");

    for (EClearKey eKey : kClearKeys)
    {
        SCOPED_TRACE(kClearNames[eKey]);
        Char('7');
        ASSERT_EQ(CellAt(2, 2).m_nDigit, 7);
        Key(VK_LEFT); // the hover follows the key cursor ...
        Key(VK_RIGHT);
        const int nUndo = m_board.GetUndoCount();
        Forget();
        PressClear(m_board, eKey);
        EXPECT_EQ(CellAt(2, 2).m_nDigit, 0);
        EXPECT_EQ(CellAt(2, 2).m_bGiven, 0);
        EXPECT_TRUE(CellAt(2, 6).m_bCandidate[6]) << "candidates rebuilt";
        EXPECT_EQ(CellAt(2, 2).m_bHighlight, 1) << "... so the emptied cell shows its choices";
        EXPECT_EQ(m_board.GetUndoCount(), nUndo + 1);
        EXPECT_EQ(Posted(), kChanged);
        // On the empty cell the key changes nothing and records nothing, and says so.
        Forget();
        PressClear(m_board, eKey);
        EXPECT_EQ(m_board.GetUndoCount(), nUndo + 1);
        EXPECT_EQ(Posted(), kSays);
        EXPECT_EQ(m_board.TakeSaid(), "Unchanged, the cell is empty");
        EXPECT_EQ(m_board.TakeSaid(), "") << "said once";
    }

    // Ctrl+digit means nothing in setup.
    Key('5', MK_CONTROL);
    EXPECT_TRUE(CellAt(2, 2).m_bCandidate[4]);
    EXPECT_EQ(CellAt(2, 2).m_nDigit, 0);
    EXPECT_EQ(m_board.TakeSaid(), "Unchanged, candidates are struck in play");
}

TEST_F(InputFixture, PlayDigitIsALeftClickOnThatCandidate)
{
    Put(0, 0, 5); // a given 5
    Mode(MODE_PLAY);
    Put(4, 0, 3);                                          // a placed 3
    m_board.SetCandidate(BoxOf(8, 8), CellOf(8, 8), 0, 0); // hand strikes: 1 far away,
    m_board.SetCandidate(BoxOf(4, 4), CellOf(4, 4), 6, 0); // 7 in a peer of the target
    m_board.SetCandidate(BoxOf(2, 4), CellOf(2, 4), 1, 0); // 2 in the target itself
    m_board.ClearUndo();

    CBoardWnd clicked; // the same board under a left click
    clicked.CopyFrom(m_board);
    clicked.UpdateGeometry(0, 0, 378, 378);
    clicked.OnLButtonDown(0, At(BoxOf(2, 4), CellOf(2, 4), 5));

    MouseTo(2, 4);
    Forget();
    Char('6');
    EXPECT_EQ(CellAt(2, 4).m_nDigit, 6);
    EXPECT_EQ(CellAt(2, 4).m_bGiven, 0);
    EXPECT_TRUE(m_board.SameStateAs(clicked));
    EXPECT_FALSE(CellAt(8, 8).m_bCandidate[0]) << "hand strikes survive";
    EXPECT_FALSE(CellAt(4, 4).m_bCandidate[6]);
    EXPECT_FALSE(CellAt(2, 4).m_bCandidate[1]);
    EXPECT_TRUE(CellAt(4, 4).m_bCandidate[0]);
    EXPECT_EQ(m_board.GetUndoCount(), 1);
    EXPECT_EQ(Posted(), kChanged);
    EXPECT_GT(m_boardPort.m_nInvalidations, 0);

    // Nothing on a filled cell, placed or given, or for a struck candidate; each says why.
    struct Row
    {
        int x, y;
        char ch;
        const char* pszWhy;
    } refused[] = {
        {2, 4, '6', "Unchanged, the cell holds a digit"},
        {2, 4, '1', "Unchanged, the cell holds a digit"},
        {4, 0, '2', "Unchanged, the cell holds a digit"},
        {0, 0, '1', "Unchanged, givens stay in play"},
        {8, 8, '1', "Unchanged, 1 is struck here"},
        {5, 0, '3', "Unchanged, 3 is already in this row"},
        {2, 6, '6', "Unchanged, 6 is already in this column"},
        {1, 5, '6', "Unchanged, 6 is already in this box"},
    };
    for (const Row& row : refused)
    {
        MouseTo(row.x, row.y);
        CBoardWnd before;
        before.CopyFrom(m_board);
        Forget();
        Char(static_cast<UINT>(row.ch));
        EXPECT_TRUE(m_board.SameStateAs(before)) << row.x << row.y << row.ch;
        EXPECT_EQ(m_board.GetUndoCount(), 1) << row.x << row.y << row.ch;
        EXPECT_EQ(Posted(), kSays) << row.x << row.y << row.ch;
        EXPECT_EQ(m_board.TakeSaid(), row.pszWhy) << row.x << row.y << row.ch;
    }
}

TEST_F(InputFixture, PlayRemovalRestoresTheDigitOnlyWhereNothingForbidsIt)
{
    Put(0, 0, 5); // a given 5
    Mode(MODE_PLAY);
    Put(3, 5, 3);                                          // a 3 in column 3, row 5 and box 4
    m_board.SetCandidate(BoxOf(4, 4), CellOf(4, 4), 6, 0); // hand strikes: 7 in a peer,
    m_board.SetCandidate(BoxOf(8, 8), CellOf(8, 8), 0, 0); // 1 far away
    CBoardWnd before;
    before.CopyFrom(m_board);

    for (EClearKey eKey : kClearKeys)
    {
        SCOPED_TRACE(kClearNames[eKey]);
        Put(4, 0, 3);
        m_board.ClearUndo();
        MouseTo(4, 0);
        Forget();
        PressClear(m_board, eKey);
        EXPECT_EQ(CellAt(4, 0).m_nDigit, 0);
        // Back in the cell and in the peers where no other 3 forbids it ...
        for (auto [x, y] : {std::pair{4, 0}, {8, 0}, {4, 8}, {5, 1}})
        {
            EXPECT_TRUE(CellAt(x, y).m_bCandidate[2]) << x << "," << y;
        }
        // ... and not where the 3 in column 3 or row 5 forbids it.
        for (auto [x, y] : {std::pair{3, 0}, {4, 5}, {3, 1}, {4, 4}})
        {
            EXPECT_FALSE(CellAt(x, y).m_bCandidate[2]) << x << "," << y;
        }
        EXPECT_FALSE(CellAt(4, 4).m_bCandidate[6]) << "hand strikes survive";
        EXPECT_FALSE(CellAt(8, 8).m_bCandidate[0]);
        // No peer had a 3 struck by hand, so the board is as it was before the 3 was placed.
        EXPECT_TRUE(m_board.SameStateAs(before));
        EXPECT_EQ(m_board.GetUndoCount(), 1);
        EXPECT_EQ(Posted(), kChanged);

        // An empty cell and a given: nothing, and no step, but a reason.
        for (auto [x, y, pszWhy] : {std::tuple{4, 0, "Unchanged, the cell is empty"},
                                    {0, 0, "Unchanged, givens stay in play"}})
        {
            MouseTo(x, y);
            Forget();
            PressClear(m_board, eKey);
            EXPECT_TRUE(m_board.SameStateAs(before)) << x << "," << y;
            EXPECT_EQ(m_board.GetUndoCount(), 1) << x << "," << y;
            EXPECT_EQ(Posted(), kSays) << x << "," << y;
            EXPECT_EQ(m_board.TakeSaid(), pszWhy) << x << "," << y;
        }
        EXPECT_EQ(CellAt(0, 0).m_nDigit, 5);
    }
}

TEST_F(InputFixture, CtrlDigitIsARightClickOnThatCandidate)
{
    Mode(MODE_PLAY);
    Put(4, 8, 7); // a 7 in column 4
    MouseTo(4, 4);
    CBoardWnd clicked;
    clicked.UpdateGeometry(0, 0, 378, 378);

    struct Row
    {
        UINT nKey, nFlags;
        int k;              // the candidate slot a right click hits
        bool bActs;         // the board changes
        bool bValue;        // candidate k afterwards
        const char* pszWhy; // what a key that does not act says, if anything
    } rows[] = {
        {'2', MK_CONTROL, 1, true, false, ""},           // strike
        {VK_NUMPAD0 + 2, MK_CONTROL, 1, true, true, ""}, // put back, keypad digit
        {'7', MK_CONTROL, 6, false, false,               // a 7 in the column forbids it
         "Unchanged, 7 is already in this column"},
        {'2', MK_CONTROL | MK_SHIFT, 1, true, false, ""}, // Shift does not matter
        {'2', MK_CONTROL | MK_ALT, 1, false, false, ""},  // AltGr on some keyboards
        {'0', MK_CONTROL, 0, false, true, ""},            // no candidate 0
        {VK_NUMPAD0, MK_CONTROL, 0, false, true, ""},
    };
    for (const Row& row : rows)
    {
        const std::string strRow = std::to_string(row.nKey) + "/" + std::to_string(row.nFlags);
        clicked.CopyFrom(m_board);
        if (row.bActs)
        {
            clicked.OnRButtonDown(0, At(BoxOf(4, 4), CellOf(4, 4), row.k));
        }
        const int nUndo = m_board.GetUndoCount();
        Forget();
        Key(row.nKey, row.nFlags);
        EXPECT_EQ(CellAt(4, 4).m_bCandidate[row.k], row.bValue ? 1 : 0) << strRow;
        EXPECT_TRUE(m_board.SameStateAs(clicked)) << strRow;
        EXPECT_EQ(m_board.GetUndoCount(), nUndo + (row.bActs ? 1 : 0)) << strRow;
        EXPECT_EQ(Posted(), row.bActs ? kChanged : *row.pszWhy != '\0' ? kSays : kNone) << strRow;
        EXPECT_EQ(m_board.TakeSaid(), row.pszWhy) << strRow;
        EXPECT_EQ(CellAt(4, 4).m_nDigit, 0) << strRow;
    }

    // Nothing on a filled cell, nor in setup.
    for (int nMode : {MODE_PLAY, MODE_SETUP})
    {
        Mode(nMode);
        MouseTo(nMode == MODE_PLAY ? 4 : 5, 8);
        CBoardWnd before;
        before.CopyFrom(m_board);
        Forget();
        Key('3', MK_CONTROL);
        Key('7', MK_CONTROL);
        EXPECT_TRUE(m_board.SameStateAs(before)) << nMode;
        EXPECT_EQ(Posted(), (std::vector<UINT>{WM_BOARDSAYS, WM_BOARDSAYS})) << nMode;
        EXPECT_EQ(m_board.TakeSaid(), nMode == MODE_PLAY
                                          ? "Unchanged, the cell holds a digit"
                                          : "Unchanged, candidates are struck in play")
            << nMode;
    }
}

TEST_F(InputFixture, KeysNeverChangeAGivenOutsideSetup)
{
    for (int nMode : {MODE_PLAY, MODE_PAUSED, MODE_COMPLETE})
    {
        m_board.Reset();
        Put(4, 4, 1);                                          // a given 1 ...
        m_board.SetCandidate(BoxOf(4, 4), CellOf(4, 4), 2, 1); // ... whose candidate 3 is set
        Mode(nMode);
        MouseTo(4, 4);
        CBoardWnd before;
        before.CopyFrom(m_board);
        PressEveryEditingKey(m_board,
                             [&](const std::string& strKey)
                             {
                                 EXPECT_EQ(CellAt(4, 4).m_nDigit, 1) << nMode << " " << strKey;
                                 EXPECT_EQ(CellAt(4, 4).m_bGiven, 1) << nMode << " " << strKey;
                                 EXPECT_TRUE(m_board.SameStateAs(before)) << nMode << " " << strKey;
                             });
        EXPECT_EQ(m_board.GetUndoCount(), 0) << nMode;
    }
}

TEST_F(InputFixture, PausedAndCompleteKeysChangeNothingButTheCursor)
{
    for (int nMode : {MODE_PAUSED, MODE_COMPLETE})
    {
        m_board.Reset();
        Put(0, 0, 5);
        Mode(MODE_PLAY);
        Put(1, 0, 3);
        Mode(nMode);
        for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}})
        {
            MouseTo(x, y);
            CBoardWnd before;
            before.CopyFrom(m_board);
            Forget();
            PressEveryEditingKey(m_board,
                                 [&](const std::string& strKey) {
                                     EXPECT_TRUE(m_board.SameStateAs(before))
                                         << nMode << " " << x << "," << y << " " << strKey;
                                 });
            EXPECT_EQ(m_board.GetUndoCount(), 0);
            // Each key says why it changed nothing.
            EXPECT_EQ(Posted(), std::vector<UINT>(22, WM_BOARDSAYS));
            EXPECT_EQ(m_board.TakeSaid(), nMode == MODE_PAUSED
                                              ? "Unchanged, paused, press F5 to play on"
                                              : "Unchanged, the puzzle is complete");
            EXPECT_EQ(m_board.GetMode(), nMode);
        }
        Key(VK_DOWN);
        EXPECT_EQ(CursorY(), 1);
        EXPECT_TRUE(m_board.IsCursorFrameShown());
    }
}

TEST_F(InputFixture, EachPressIsHandledOnce)
{
    // The window layer calls OnKeyDown for every press and then OnChar with the typed
    // character when no Ctrl or Alt is held; together they make one change.
    Mode(MODE_PLAY);
    MouseTo(4, 4);
    Key('5');
    Key(VK_NUMPAD0 + 5);
    Key(VK_DECIMAL);
    EXPECT_EQ(m_board.GetUndoCount(), 0) << "plain digits are characters, not keys";
    Char('5');
    EXPECT_EQ(CellAt(4, 4).m_nDigit, 5);
    EXPECT_EQ(m_board.GetUndoCount(), 1);

    // Backspace and Delete are keys: their characters do nothing.
    Char(0x08);
    Char(0x7F);
    EXPECT_EQ(CellAt(4, 4).m_nDigit, 5);
    Key(VK_BACK);
    EXPECT_EQ(CellAt(4, 4).m_nDigit, 0);
    EXPECT_EQ(m_board.GetUndoCount(), 2);

    // A character that comes with Ctrl or Alt is a command, not a digit.
    m_board.OnChar('5', 1, MK_CONTROL);
    m_board.OnChar('5', 1, MK_ALT);
    EXPECT_EQ(CellAt(4, 4).m_nDigit, 0);
    EXPECT_EQ(m_board.GetUndoCount(), 2);

    // Other characters mean nothing.
    for (UINT nChar : {UINT('a'), UINT(' '), UINT(','), UINT(0xE9), UINT(0x20AC)})
    {
        Char(nChar);
    }
    EXPECT_EQ(m_board.GetUndoCount(), 2);
}

TEST_F(InputFixture, KeysBeforeAnyMoveGoToTheFirstCell)
{
    Char('9');
    EXPECT_EQ(m_board.GetDigit(0, 0), 9);
}

TEST_F(InputFixture, TypedDigitFillingTheLastCellCompletes)
{
    for (int nMode : {MODE_SETUP, MODE_PLAY})
    {
        m_board.Reset();
        Mode(nMode);
        FillAllButLast();
        MouseTo(8, 8);
        Forget();
        Char(static_cast<UINT>(solved_grid::kDigits[80]));
        EXPECT_EQ(CellAt(8, 8).m_nDigit, solved_grid::DigitAt(8, 8));
        EXPECT_EQ(m_board.GetMode(), MODE_COMPLETE) << nMode;
        EXPECT_EQ(Posted(), kSolved) << nMode;
        EXPECT_FALSE(m_board.IsModified()) << nMode;
        // Afterwards the keys do nothing.
        Char('.');
        Key(VK_DELETE);
        EXPECT_EQ(CellAt(8, 8).m_nDigit, solved_grid::DigitAt(8, 8));
    }
}

TEST_F(InputFixture, KeysOnABoardThatWasAlreadyFullDoNotComplete)
{
    // A full board in setup whose cell (4, 4) still has a candidate set, as a file can hold
    // it: a digit replaces the cell's but fills no cell, so no completion is reported.
    FillAllButLast();
    Put(8, 8, solved_grid::DigitAt(8, 8));
    ASSERT_TRUE(m_board.IsComplete());
    const int d = solved_grid::DigitAt(4, 4) % 9 + 1;
    m_board.SetCandidate(BoxOf(4, 4), CellOf(4, 4), d - 1, 1);
    MouseTo(4, 4);
    Forget();
    Char(static_cast<UINT>('0' + d));
    EXPECT_EQ(CellAt(4, 4).m_nDigit, d);
    EXPECT_EQ(m_board.GetMode(), MODE_SETUP);
    EXPECT_EQ(Posted(), kChanged);
    EXPECT_TRUE(m_board.IsModified());
}

TEST_F(InputFixture, OneUndoStepForEachKeyThatChangesTheBoard)
{
    const unsigned seed = SeedFromEnvironment();
    std::printf("key seed: %u (rerun with CELLWICK_SEED=%u)\n", seed, seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const UINT kMoves[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
    const std::string kChars = "0123456789.";

    for (int step = 0; step < 3000; ++step)
    {
        if (m_board.GetMode() == MODE_COMPLETE || pick(60) == 0)
        {
            Mode(pick(3) == 0 ? MODE_SETUP : MODE_PLAY);
        }
        CBoardWnd before;
        before.CopyFrom(m_board);
        const int nUndo = m_board.GetUndoCount();
        const int nMode = m_board.GetMode();
        const int nRedo = m_board.GetRedoCount();
        Forget();
        std::string strKey;
        switch (pick(4))
        {
        case 0:
        {
            const UINT nKey = kMoves[pick(6)];
            const UINT nFlags = pick(2) == 0 ? MK_CONTROL : 0;
            m_board.OnKeyDown(nKey, 1, nFlags);
            strKey = "move " + std::to_string(nKey);
            break;
        }
        case 1:
        case 2:
        {
            const char ch = kChars[static_cast<std::size_t>(pick(11))];
            m_board.OnChar(static_cast<UINT>(ch), 1, 0);
            strKey = std::string("char ") + ch;
            break;
        }
        default:
        {
            const UINT nKey = pick(3) == 0 ? VK_DELETE : static_cast<UINT>('1' + pick(9));
            const UINT nFlags = nKey == VK_DELETE ? 0 : MK_CONTROL;
            m_board.OnKeyDown(nKey, 1, nFlags);
            strKey = "key " + std::to_string(nKey) + "/" + std::to_string(nFlags);
            break;
        }
        }
        const bool bChanged = !m_board.SameStateAs(before);
        ASSERT_EQ(m_board.GetUndoCount(), nUndo + (bChanged ? 1 : 0)) << step << " " << strKey;
        if (bChanged)
        {
            ASSERT_FALSE(Posted().empty()) << step << " " << strKey;
            ASSERT_EQ(Posted()[0], WM_BOARDCHANGED) << step << " " << strKey;
            ASSERT_EQ(m_board.GetRedoCount(), 0) << step << " " << strKey;
        }
        else
        {
            // At most a word of why.
            ASSERT_TRUE(Posted() == kNone || Posted() == kSays) << step << " " << strKey;
            ASSERT_EQ(m_board.GetRedoCount(), nRedo) << step << " " << strKey;
        }
        // Outside setup no given changes.
        for (int b = 0; b < 9 && nMode != MODE_SETUP; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                const CCell& was = before.GetBox(b).m_cells[c];
                const CCell& now = m_board.GetBox(b).m_cells[c];
                if (was.m_bGiven)
                {
                    ASSERT_TRUE(now.m_bGiven && now.m_nDigit == was.m_nDigit)
                        << step << " " << strKey;
                }
            }
        }
        if (pick(25) == 0 && m_board.GetUndoCount() > 0)
        {
            m_board.PopUndo(); // so that redo histories come and go as well
        }
    }
}

TEST_F(InputFixture, AReadingKeyNeverChangesTheBoard)
{
    // A press as the window layer delivers it: its key code (0: none), then, without Ctrl or
    // Alt, the character it types (0: none).
    struct Press
    {
        UINT nKey, nFlags, nChar;
    };
    auto press = [this](const Press& p)
    {
        if (p.nKey != 0)
        {
            m_board.OnKeyDown(p.nKey, 1, p.nFlags);
        }
        if (p.nChar != 0 && (p.nFlags & (MK_CONTROL | MK_ALT)) == 0)
        {
            m_board.OnChar(p.nChar, 1, p.nFlags);
        }
    };
    const Press kD{'D', 0, 'd'};
    Put(0, 0, 5); // a given 5
    Mode(MODE_PLAY);
    Put(4, 4, 6); // a placed 6 under the cursor
    Put(8, 8, 6);
    MouseTo(4, 4);

    // D then a digit reads that digit's count, whichever block types it, and through Shift
    // (which some layouts need for digits); nothing changes.
    struct Asked
    {
        std::vector<Press> presses;
        const char* pszSaid;
    } asked[] = {
        {{kD, {'6', 0, '6'}}, "6 is placed 2 times"},
        {{kD, {VK_NUMPAD0 + 5, 0, '5'}}, "5 is placed once"},
        {{kD, {VK_SHIFT, MK_SHIFT, 0}, {'1', MK_SHIFT, '1'}}, "1 is not placed yet"},
        {{{'D', MK_SHIFT, 'D'}, {'9', 0, '9'}}, "9 is not placed yet"},
    };
    for (const Asked& row : asked)
    {
        CBoardWnd before;
        before.CopyFrom(m_board);
        Forget();
        for (const Press& p : row.presses)
        {
            press(p);
        }
        EXPECT_EQ(m_board.TakeSaid(), row.pszSaid);
        EXPECT_EQ(Posted(), kSays) << row.pszSaid;
        EXPECT_TRUE(m_board.SameStateAs(before)) << row.pszSaid;
        EXPECT_EQ(m_board.GetUndoCount(), 0) << row.pszSaid;
    }

    // D then a key that is no digit 1-9 reads nothing and does nothing, not even what the key
    // does alone (empty the cell, strike, move, ask); the next key is itself again.
    const std::pair<Press, const char*> kNoDigits[] = {
        {{'0', 0, '0'}, "0"},
        {{VK_NUMPAD0, 0, '0'}, "keypad 0"},
        {{0, 0, '.'}, "."},
        {{VK_DECIMAL, 0, '.'}, "keypad ."},
        {{VK_DELETE, 0, 0x7F}, "Delete"},
        {{VK_BACK, 0, 0x08}, "Backspace"},
        {{'5', MK_CONTROL, '5'}, "Ctrl+5"},
        {{VK_RIGHT, 0, 0}, "Right"},
        {{VK_HOME, MK_CONTROL, 0}, "Ctrl+Home"},
        {{'R', 0, 'r'}, "R"},
        {{'D', 0, 'd'}, "D"},
        {{'X', 0, 'x'}, "X"},
        {{VK_SPACE, 0, ' '}, "Space"},
    };
    for (const auto& [key, pszName] : kNoDigits)
    {
        CBoardWnd before;
        before.CopyFrom(m_board);
        Forget();
        press(kD);
        press(key);
        EXPECT_EQ(m_board.TakeSaid(), "") << pszName;
        EXPECT_EQ(Posted(), kNone) << pszName;
        EXPECT_TRUE(m_board.SameStateAs(before)) << pszName;
        EXPECT_EQ(m_board.GetUndoCount(), 0) << pszName;
        EXPECT_EQ(CursorX(), 4) << pszName;
        EXPECT_EQ(CursorY(), 4) << pszName;
        EXPECT_EQ(CellAt(4, 4).m_nDigit, 6) << pszName;
        // A digit after it is a digit again: here, a refusal that says why.
        press({'7', 0, '7'});
        EXPECT_EQ(m_board.TakeSaid(), "Unchanged, the cell holds a digit") << pszName;
    }
    EXPECT_EQ(m_board.GetUndoCount(), 0);
}

// G, then a row and a column: the cursor goes there, in every mode, and nothing else changes; a
// key that is no digit 1-9 on the way lets it go, and changes nothing.
TEST_F(InputFixture, GoKeyTakesTheCursorToARowAndAColumn)
{
    Put(0, 0, 5);
    for (int nMode : kModes)
    {
        Mode(nMode);
        struct Row
        {
            const char* pszKeys; // typed characters
            int x, y;            // the cursor afterwards
            bool bSaysCell;      // the cell is named by the board (the cursor stayed)
        } rows[] = {
            {"g35", 4, 2, false}, {"G35", 4, 2, true},  {"g99", 8, 8, false},
            {"g11", 0, 0, false}, {"g11", 0, 0, true},  {"g0", 0, 0, false},
            {"g30", 0, 0, false}, {"g3x", 0, 0, false}, {"g.", 0, 0, false},
        };
        MouseTo(8, 8);
        for (const Row& row : rows)
        {
            const std::string strRow = std::string(row.pszKeys) + " mode " + std::to_string(nMode);
            CBoardWnd before;
            before.CopyFrom(m_board);
            Forget();
            for (const char* p = row.pszKeys; *p != '\0'; ++p)
            {
                Char(static_cast<UINT>(*p));
            }
            EXPECT_EQ(CursorX(), row.x) << strRow;
            EXPECT_EQ(CursorY(), row.y) << strRow;
            EXPECT_EQ(Posted(), row.bSaysCell ? kSays : kNone) << strRow;
            EXPECT_EQ(m_board.TakeSaid(), row.bSaysCell ? m_board.DescribeCell(row.x, row.y) : "")
                << strRow;
            EXPECT_TRUE(m_board.SameStateAs(before)) << strRow;
            EXPECT_EQ(m_board.GetUndoCount(), 0) << strRow;
        }
        // A key after one that let G go is itself again.
        Char('g');
        Char('x');
        Char('r');
        EXPECT_NE(m_board.TakeSaid(), "") << nMode;
    }
}

TEST_F(InputFixture, NextMarkKeyVisitsTheMarkedCellsInReadingOrder)
{
    Mode(MODE_PLAY);
    MouseTo(4, 4);
    Char('n');
    EXPECT_EQ(Posted(), kSays);
    EXPECT_EQ(m_board.TakeSaid(), "No marked cell");
    EXPECT_EQ(CursorX(), 4);

    // Check's marks, a hint's place and a dead end (an empty cell without a candidate).
    m_board.SetMarkDeadEnds(true);
    for (int d = 1; d <= 9; ++d)
    {
        m_board.SetCandidate(BoxOf(2, 0), CellOf(2, 0), d - 1, 0);
    }
    CBoardMarks marks;
    marks.Add(9 * 6 + 1, CBoardMarks::kWrongDigit);
    marks.Add(9 * 4 + 7, CBoardMarks::kHintPlace);
    m_board.SetMarks(marks);
    const std::pair<int, int> visits[] = {{7, 4}, {1, 6}, {2, 0}, {7, 4}};
    for (const auto& [x, y] : visits)
    {
        Forget();
        Char('N');
        EXPECT_EQ(CursorX(), x) << x << "," << y;
        EXPECT_EQ(CursorY(), y) << x << "," << y;
        EXPECT_EQ(Posted(), kNone) << "the move names the cell";
    }
    // The only marked cell, under the cursor: named where it is.
    m_board.SetMarkDeadEnds(false);
    CBoardMarks one;
    one.Add(9 * 4 + 7, CBoardMarks::kHintStep);
    m_board.SetMarks(one);
    Forget();
    Char('n');
    EXPECT_EQ(CursorX(), 7);
    EXPECT_EQ(m_board.TakeSaid(),
              "Row 5, column 8, empty, in the hint, candidates 1 2 3 4 5 6 7 8 9");
}

// R, C and B read the cursor's row, column and box: givens and digits Check marked wrong told
// apart from the player's digits, without a colon, which a reader would speak.
TEST_F(InputFixture, RowColumnAndBoxTellGivensAndMarkedDigitsApart)
{
    Put(0, 0, 5); // a given
    Mode(MODE_PLAY);
    Put(1, 0, 3); // placed
    Put(0, 1, 7); // placed, then marked wrong
    CBoardMarks marks;
    marks.Add(9 * 1 + 0, CBoardMarks::kWrongDigit);
    m_board.SetMarks(marks);
    MouseTo(0, 0);
    const std::pair<char, const char*> rows[] = {
        {'r', "Row 1. 5 given, 3, empty, empty, empty, empty, empty, empty, empty"},
        {'c', "Column 1. 5 given, 7 marked wrong, empty, empty, empty, empty, empty, empty, empty"},
        {'b', "Box 1. 5 given, 3, empty, 7 marked wrong, empty, empty, empty, empty, empty"},
    };
    for (const auto& [ch, pszSaid] : rows)
    {
        Char(static_cast<UINT>(ch));
        EXPECT_EQ(m_board.TakeSaid(), pszSaid);
    }
    Mode(MODE_PAUSED);
    Char('r');
    EXPECT_EQ(m_board.TakeSaid(), "Hidden while paused");
}

TEST(BoardKeys, EachKeyHasOneRowThatCanAct)
{
    using E = CBoardKey::EInput;
    using K = CBoardKey::ECtrl;
    const std::vector<CBoardKey>& keys = CBoardWnd::GetKeys();
    for (std::size_t r = 0; r < keys.size(); ++r)
    {
        const CBoardKey& key = keys[r];
        EXPECT_LE(key.nFirst, key.nLast) << "row " << r;
        // Typed characters come without Ctrl, letters in capitals.
        if (key.eInput == E::Character)
        {
            EXPECT_EQ(key.eCtrl, K::Without) << "row " << r;
            EXPECT_FALSE(key.nFirst >= 'a' && key.nLast <= 'z') << "row " << r;
        }
        EXPECT_GE(key.nDigits, 0) << "row " << r;
        EXPECT_LE(key.nDigits, CKeyArgs::kMaxDigits) << "row " << r;
        EXPECT_TRUE(key.nDigits == 0 || key.pAction != nullptr) << "row " << r;
        // A later row for a key that an earlier one takes would never act.
        for (std::size_t s = 0; s < r; ++s)
        {
            const CBoardKey& other = keys[s];
            const bool bSameKeys = other.eInput == key.eInput && other.nFirst <= key.nLast &&
                                   key.nFirst <= other.nLast;
            const bool bSameCtrl =
                other.eCtrl == key.eCtrl || other.eCtrl == K::Either || key.eCtrl == K::Either;
            EXPECT_FALSE(bSameKeys && bSameCtrl) << "rows " << s << " and " << r;
        }
    }
    // Either case of a letter finds its row; a key that is no row finds none.
    EXPECT_EQ(FindBoardKey(E::Character, 'r', false), FindBoardKey(E::Character, 'R', false));
    EXPECT_NE(FindBoardKey(E::Character, 'R', false), nullptr);
    EXPECT_EQ(FindBoardKey(E::Character, 'x', false), nullptr);
    EXPECT_EQ(FindBoardKey(E::Code, VK_DELETE, true), nullptr);
    EXPECT_NE(FindBoardKey(E::Code, VK_LEFT, true), nullptr);
}
