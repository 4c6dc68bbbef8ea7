// The undo and redo histories: what a snapshot carries, order, redo, and clearing.
#include "model/BoardWnd.h"
#include "support/FakePort.h"
#include "support/ScratchDir.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

TEST(Undo, SnapshotCarriesCellsModeAndModifiedOnly)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(0, 0, 4);
    board.SetCandidate(5, 5, 1, 0);
    board.PushUndo();
    CBoardWnd expected;
    expected.CopyFrom(board);

    board.PlaceDigit(8, 8, 8);
    board.SetMode(MODE_PAUSED);
    board.SetTime(1234);
    board.SetHover(2, 2);
    board.PopUndo();

    EXPECT_TRUE(board.SameStateAs(expected));
    EXPECT_EQ(board.GetTime(), 1234u) << "the clock is not part of a snapshot";
    EXPECT_EQ(board.GetHoverBox(), 2) << "the hover fields keep their values";
    EXPECT_EQ(board.GetBox(2).m_cells[2].m_bHighlight, 0) << "highlights are not carried";
    EXPECT_EQ(board.GetUndoCount(), 0);
}

TEST(Undo, PopsNewestFirstAndRestoresTheModifiedFlag)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    CBoardWnd states[3];
    for (int step = 0; step < 3; ++step)
    {
        states[step].CopyFrom(board);
        board.PushUndo();
        board.PlaceDigit(step, step, step);
    }
    EXPECT_EQ(board.GetUndoCount(), 3);
    for (int step = 2; step >= 0; --step)
    {
        board.PopUndo();
        EXPECT_TRUE(board.SameStateAs(states[step])) << "step " << step;
    }
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetUndoCount(), 0);
    board.PopUndo(); // an empty history is left alone
    EXPECT_TRUE(board.SameStateAs(states[0]));
}

TEST(Undo, UndoLeavesFileNameAndClockAndClearingEmptiesIt)
{
    const CScratchDir dir("cellwick-undo");
    const std::string strPath = dir.Path("board.SUD");

    CBoardWnd board;
    board.PushUndo();
    board.PushUndo();
    board.SetTime(99);
    ASSERT_TRUE(board.SaveToFile(strPath));
    board.PopUndo();
    EXPECT_EQ(board.GetTime(), 99u);
    EXPECT_EQ(board.GetFileName(), strPath);
    EXPECT_EQ(board.GetUndoCount(), 1);
    board.ClearUndo();
    EXPECT_EQ(board.GetUndoCount(), 0);
    board.PushUndo();
    board.Reset();
    EXPECT_EQ(board.GetUndoCount(), 0);
}

namespace
{
// A live board whose owner records what it is posted.
struct CLiveBoard
{
    CFakePort ownerPort;
    CFakePort boardPort;
    CWnd parent;
    CBoardWnd board;

    CLiveBoard()
    {
        parent.SetPort(&ownerPort);
        ownerPort.m_pChildPort = &boardPort;
        board.Create(2324, &parent);
    }
    ~CLiveBoard()
    {
        board.SetPort(nullptr);
        parent.SetPort(nullptr);
    }
};
} // namespace

TEST(Redo, RedoGivesBackTheStateBeforeEachUndo)
{
    CLiveBoard live;
    CBoardWnd& board = live.board;
    board.SetMode(MODE_PLAY);
    CBoardWnd states[4];
    for (int step = 0; step < 3; ++step)
    {
        states[step].CopyFrom(board);
        board.PushUndo();
        board.PlaceDigit(step, step, step);
    }
    states[3].CopyFrom(board);
    EXPECT_EQ(board.GetRedoCount(), 0);

    for (int step = 2; step >= 0; --step)
    {
        board.PopUndo();
        EXPECT_TRUE(board.SameStateAs(states[step])) << "undo to " << step;
        EXPECT_EQ(board.GetRedoCount(), 3 - step);
    }
    for (int step = 1; step <= 3; ++step)
    {
        live.ownerPort.m_posted.clear();
        live.boardPort.m_nInvalidations = 0;
        board.PopRedo();
        EXPECT_TRUE(board.SameStateAs(states[step])) << "redo to " << step;
        EXPECT_EQ(board.GetUndoCount(), step);
        EXPECT_EQ(board.GetRedoCount(), 3 - step);
        EXPECT_EQ(live.ownerPort.m_posted, std::vector<UINT>{WM_BOARDCHANGED});
        EXPECT_GT(live.boardPort.m_nInvalidations, 0);
    }
    board.PopRedo(); // an empty redo history is left alone
    EXPECT_TRUE(board.SameStateAs(states[3]));
    EXPECT_EQ(board.GetUndoCount(), 3);

    // A new change after an undo empties the redo history.
    board.PopUndo();
    board.PopUndo();
    ASSERT_EQ(board.GetRedoCount(), 2);
    board.PushUndo();
    board.SetCandidate(7, 7, 7, 0);
    EXPECT_EQ(board.GetRedoCount(), 0);
    EXPECT_EQ(board.GetUndoCount(), 2);
}

TEST(Redo, ARedoneCompletionIsCompleteButNotReportedAgain)
{
    CLiveBoard live;
    CBoardWnd& board = live.board;
    board.UpdateGeometry(0, 0, 270, 270);
    board.SetMode(MODE_PLAY);
    for (int n = 0; n < 80; ++n)
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        board.PlaceDigit(b, c, solved_grid::IndexOf(n));
    }
    board.ClearUndo();
    // The last cell, (8, 8), by a left click on its digit's slot.
    const int k = solved_grid::IndexOf(80);
    board.OnLButtonDown(0, POINT{240 + (k % 3) * 10 + 5, 240 + (k / 3) * 10 + 5});
    ASSERT_EQ(board.GetMode(), MODE_COMPLETE);
    CBoardWnd complete;
    complete.CopyFrom(board);

    board.PopUndo();
    EXPECT_EQ(board.GetMode(), MODE_PLAY);
    EXPECT_TRUE(board.IsModified());
    live.ownerPort.m_posted.clear();
    board.PopRedo();
    EXPECT_TRUE(board.SameStateAs(complete));
    EXPECT_EQ(board.GetMode(), MODE_COMPLETE);
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(live.ownerPort.m_posted, std::vector<UINT>{WM_BOARDCHANGED});
}

TEST(Redo, EveryOperationThatEmptiesTheUndoHistoryEmptiesRedo)
{
    const std::array<int, 81> givens{5, 3};
    const std::pair<const char*, std::function<void(CBoardWnd&)>> operations[] = {
        {"Reset", [](CBoardWnd& board) { board.Reset(); }},
        {"RestartPlay", [](CBoardWnd& board) { board.RestartPlay(); }},
        {"ClearUndo", [](CBoardWnd& board) { board.ClearUndo(); }},
        {"NewFromGivens", [&givens](CBoardWnd& board) { board.NewFromGivens(givens); }},
    };
    for (const auto& [pszName, operation] : operations)
    {
        CBoardWnd board;
        board.SetMode(MODE_PLAY);
        for (int step = 0; step < 3; ++step)
        {
            board.PushUndo();
            board.PlaceDigit(step, 4, step);
        }
        board.PopUndo();
        board.PopUndo();
        ASSERT_EQ(board.GetRedoCount(), 2) << pszName;
        operation(board);
        EXPECT_EQ(board.GetUndoCount(), 0) << pszName;
        EXPECT_EQ(board.GetRedoCount(), 0) << pszName;
        board.PopRedo();
        EXPECT_EQ(board.GetUndoCount(), 0) << pszName;
    }
}

namespace
{
// One step of a sequence, by letter: p a placement by left click on the next empty cell (row by
// row) with its solved digit, which completes the board at the last one; x a strike by right
// click on a shown candidate of the next empty cell that is not its digit; s a save; o an open
// of the saved file; u Undo; r Redo; P play; Z pause; F the solved grid placed directly, all but
// its last cell, with an empty history.
struct CSequence
{
    const char* pszName;
    const char* pszSteps;
    const char* pszModes;    // the mode after each step: S setup, P play, Z paused, C complete
    const char* pszModified; // the modified flag after each step
};

const CSequence kSequences[] = {
    {"place, save, undo: the file lacks the undone digit", "Ppsu", "PPPP", "0101"},
    {"place, save, undo, redo: the saved state again", "Ppsur", "PPPPP", "01010"},
    {"two placements, save, both undone and redone", "Pppsuurr", "PPPPPPPP", "01101110"},
    {"undo past the save and back", "Ppspuurr", "PPPPPPPP", "01010101"},
    {"save, place, undo: back to the saved state", "Pspu", "PPPP", "0010"},
    {"a fresh board: place, undo", "pu", "SS", "10"},
    {"a strike undone and redone after a save", "Psxur", "PPPPP", "00101"},
    {"open, place, undo: back to the opened state", "Ppspopu", "PPPPPPP", "0101010"},
    {"a completion counts as saved, and again when redone", "FPpur", "SPCPC", "11010"},
    {"a completion undone to the saved state", "FPspur", "SPPCPC", "110000"},
    {"Undo while paused plays; Redo keeps playing", "PpZur", "PPZPP", "01101"},
    {"paused after Undo: Redo keeps the pause", "PpuZr", "PPPZZ", "01001"},
    {"a redone completion is complete whatever was chosen", "FPpuZr", "SPCPZC", "110110"},
};

char ModeLetter(int nMode)
{
    return "SPZC"[nMode];
}

// The next empty cell, row by row, or -1.
int NextEmpty(const CBoardWnd& board)
{
    for (int n = 0; n < 81; ++n)
    {
        if (!board.CellAt(n).HasDigit())
        {
            return n;
        }
    }
    return -1;
}

// The middle of slot k of cell n on a 270-pixel board (slots of 10 pixels).
POINT SlotOf(int n, int k)
{
    return POINT{(3 * (n % 9) + k % 3) * 10 + 5, (3 * (n / 9) + k / 3) * 10 + 5};
}

void RunStep(CBoardWnd& board, char chStep, const std::string& strPath)
{
    const int n = NextEmpty(board);
    switch (chStep)
    {
    case 'p':
        ASSERT_GE(n, 0);
        board.OnLButtonDown(0, SlotOf(n, solved_grid::IndexOf(n)));
        break;
    case 'x':
    {
        ASSERT_GE(n, 0);
        int k = 0;
        while (k == solved_grid::IndexOf(n) || !board.CellAt(n).GetCandidate(k))
        {
            ++k;
        }
        ASSERT_LT(k, 9);
        board.OnRButtonDown(0, SlotOf(n, k));
        break;
    }
    case 's':
        ASSERT_TRUE(board.SaveToFile(strPath));
        break;
    case 'o':
        ASSERT_TRUE(board.LoadFromFile(strPath));
        break;
    case 'u':
        board.PopUndo();
        break;
    case 'r':
        board.PopRedo();
        break;
    case 'P':
        board.SetMode(MODE_PLAY);
        break;
    case 'Z':
        board.SetMode(MODE_PAUSED);
        break;
    case 'F':
        for (int m = 0; m < 80; ++m)
        {
            int b = 0, c = 0;
            CBoardWnd::ColRowToBoxCell(m % 9, m / 9, &b, &c);
            board.PlaceDigit(b, c, solved_grid::IndexOf(m));
        }
        board.ClearUndo();
        break;
    default:
        FAIL() << "no step " << chStep;
    }
}
} // namespace

// After Undo and Redo the modified flag says whether the board differs from what was last
// saved or opened (a completion counting as saved), and Redo keeps play or pause as chosen.
TEST(UndoSequence, ModifiedFlagAndModeAfterEachStep)
{
    for (const CSequence& sequence : kSequences)
    {
        SCOPED_TRACE(sequence.pszName);
        const CScratchDir dir("cellwick-undo-sequence");
        const std::string strPath = dir.Path("board.SUD");
        CBoardWnd board;
        board.UpdateGeometry(0, 0, 270, 270);
        std::string strModes;
        std::string strModified;
        for (const char* p = sequence.pszSteps; *p != '\0'; ++p)
        {
            RunStep(board, *p, strPath);
            strModes += ModeLetter(board.GetMode());
            strModified += board.IsModified() ? '1' : '0';
        }
        EXPECT_EQ(strModes, sequence.pszModes);
        EXPECT_EQ(strModified, sequence.pszModified);
    }
}
