// Boards that break the rules are refused on loading, with the reason, and the board stays; every
// board that play can reach, saved in any mode, loads again.
#include "StorageTestUtil.h"

#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "solve/Units.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace
{
// A puzzle file of the mode line (empty for none) and the digits, row by row ('.' empty); every
// cell's candidates are left to their default, all shown, unless pszVisible gives them.
std::string FileOf(const char* pszMode, const std::string& digits, const char* pszVisible = nullptr)
{
    std::string bytes = "[GENERAL]\r\n" + std::string(pszMode) + "TIME=1000\r\n";
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            int x = 0;
            int y = 0;
            CBoardWnd::BoxCellToColRow(b, c, &x, &y);
            const char ch = digits[static_cast<std::size_t>(9 * y + x)];
            bytes += "[DIGIT(" + std::to_string(b) + "," + std::to_string(c) + ")]\r\n";
            bytes += std::string("SELECTED=") + (ch == '.' ? '0' : ch) + "\r\n";
            if (pszVisible != nullptr)
            {
                bytes += std::string("VISIBLE=") + pszVisible + "\r\n";
            }
        }
    }
    return bytes;
}

// 81 cells with the given digits at the given places, row by row, and the rest empty.
std::string Digits(std::initializer_list<std::pair<int, char>> cells)
{
    std::string digits(81, '.');
    for (const auto& cell : cells)
    {
        digits[static_cast<std::size_t>(cell.first)] = cell.second;
    }
    return digits;
}

const std::string kSolved = solved_grid::kDigits;
} // namespace

TEST(PuzzleLoad, AFullBoardInPlayOrPausedOpensComplete)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("full.SUD");
    const struct
    {
        const char* pszMode;
        int nExpected;
    } kCases[] = {
        {"MODE=1\r\n", MODE_COMPLETE},
        {"MODE=2\r\n", MODE_COMPLETE},
        {"MODE=3\r\n", MODE_COMPLETE},
        // Setup keeps its givens to be corrected or played.
        {"MODE=0\r\n", MODE_SETUP},
    };
    for (const auto& test : kCases)
    {
        SCOPED_TRACE(test.pszMode);
        WriteBytes(strPath, FileOf(test.pszMode, kSolved, "000000000"));
        CBoardWnd board;
        std::string strError;
        ASSERT_TRUE(board.LoadFromFile(strPath, &strError, true)) << strError;
        EXPECT_EQ(board.GetMode(), test.nExpected);
        EXPECT_TRUE(board.IsComplete());
        EXPECT_EQ(board.GetTime(), 1000u);
        EXPECT_FALSE(board.IsModified());
    }
}

TEST(PuzzleLoad, BoardsThatBreakTheRulesAreRefused)
{
    std::string strEightyFives(81, '5');
    strEightyFives[80] = '4';
    std::string strSolvedButOne = kSolved;
    strSolvedButOne[40] = '.';
    const std::string strExample = ReadBytes(CELLWICK_TEST_DATA_DIR "/example.SUD");
    struct CCase
    {
        const char* pszName;
        std::string bytes;
        const char* pszReason;
    };
    const CCase kCases[] = {
        {"mode 7", "[GENERAL]\r\nMODE=7\r\n",
         "The board's mode is 7, which is none of 0 (setup), 1 (play), 2 (paused) and 3 "
         "(complete)."},
        {"mode 4", "[GENERAL]\r\nMODE=4\r\n", "The board's mode is 4,"},
        {"mode -1", "[GENERAL]\r\nMODE=-1\r\n", "The board's mode is -1,"},
        {"the lowest 32-bit mode", "[GENERAL]\r\nMODE=-2147483648\r\n",
         "The board's mode is -2147483648,"},
        // Beyond 32 bits: read as no number, it would open as setup (and wrapped, as play).
        {"a mode beyond 32 bits", "[GENERAL]\r\nMODE=4294967297\r\n",
         "The board's mode is 4294967297, which is none of 0 (setup), 1 (play), 2 (paused) and 3 "
         "(complete)."},
        {"a mode below 32 bits", "[GENERAL]\r\nMODE= -2147483649x\r\n",
         "The board's mode is -2147483649,"},
        {"a mode of many digits", "[GENERAL]\r\nMODE=99999999999999999999\r\n",
         "The board's mode is 99999999999999999999,"},
        {"two 5s in row 1", FileOf("MODE=1\r\n", Digits({{0, '5'}, {3, '5'}}), "000000000"),
         "The puzzle breaks the rules: 5 appears twice in row 1"},
        {"two 7s in column 2", FileOf("MODE=1\r\n", Digits({{1, '7'}, {64, '7'}}), "000000000"),
         "The puzzle breaks the rules: 7 appears twice in column 2"},
        {"two 9s in box 9", FileOf("MODE=2\r\n", Digits({{60, '9'}, {80, '9'}}), "000000000"),
         "The puzzle breaks the rules: 9 appears twice in box 9"},
        {"a clash in setup, mode missing", FileOf("", Digits({{0, '5'}, {10, '5'}})),
         "The puzzle breaks the rules: 5 appears twice in box 1"},
        {"80 fives and a 4, complete", FileOf("MODE=3\r\n", strEightyFives),
         "The puzzle breaks the rules: 5 appears twice in row 1"},
        {"complete and empty", "[GENERAL]\r\nMODE=3\r\n",
         "The board is marked complete, but 81 cells are empty."},
        {"complete but one cell", FileOf("MODE=3\r\n", strSolvedButOne, "000000000"),
         "The board is marked complete, but 1 cell is empty."},
        {"a forbidden candidate in play", FileOf("MODE=1\r\n", Digits({{0, '5'}})),
         "The puzzle breaks the rules: row 1, column 2 shows the candidate 5, but row 1, column 1 "
         "holds a 5"},
        {"a forbidden candidate while paused", FileOf("MODE=2\r\n", Digits({{80, '3'}})),
         "The puzzle breaks the rules: row 1, column 9 shows the candidate 3, but row 9, column 9 "
         "holds a 3"},
        {"the example cut short: the missing cells show every candidate",
         strExample.substr(0, strExample.find("[DIGIT(4,4)]") + 20),
         "The puzzle breaks the rules: row 7, column 1 shows the candidate 5, but row 1, column 1 "
         "holds a 5"},
    };
    CScratchDir dir;
    const std::string strBusy = dir.Path("busy.SUD");
    const std::string strPath = dir.Path("case.SUD");
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        WriteBytes(strPath, test.bytes);
        CBoardWnd board;
        board.SetMode(MODE_SETUP);
        board.PlaceDigit(4, 4, 2);
        board.SetMode(MODE_PLAY);
        board.SetTime(5000);
        ASSERT_TRUE(board.SaveToFile(strBusy));
        board.PlaceDigit(0, 0, 0);
        CBoardWnd before;
        before.CopyFrom(board);

        std::string strError;
        EXPECT_FALSE(board.LoadFromFile(strPath, &strError, true));
        EXPECT_EQ(strError.substr(0, std::string(test.pszReason).size()), test.pszReason)
            << strError;
        // Asked for a puzzle or not, the board stays as it was.
        EXPECT_FALSE(board.LoadFromFile(strPath));
        EXPECT_TRUE(board.SameStateAs(before));
        EXPECT_EQ(board.GetFileName(), strBusy);
        EXPECT_EQ(board.GetTime(), 5000u);
        EXPECT_TRUE(board.IsModified());
    }
}

TEST(PuzzleLoad, SoundBoardsAtTheEdgeOfTheRulesLoad)
{
    std::string strSolvedButOne = kSolved;
    strSolvedButOne[40] = '.';
    struct CCase
    {
        const char* pszName;
        std::string bytes;
        int nMode;
    };
    const CCase kCases[] = {
        {"the example", ReadBytes(CELLWICK_TEST_DATA_DIR "/example.SUD"), MODE_PLAY},
        {"solved and complete", FileOf("MODE=3\r\n", kSolved), MODE_COMPLETE},
        {"solved, in setup", FileOf("MODE=0\r\n", kSolved), MODE_SETUP},
        // A full board in play is complete (PuzzleLoad.AFullBoardInPlayOrPausedOpensComplete),
        // and one cell short of it, with only its own digit shown, plays.
        {"solved, in play", FileOf("MODE=1\r\n", kSolved), MODE_COMPLETE},
        {"one short, paused", FileOf("MODE=2\r\n", strSolvedButOne, "000010000"), MODE_PAUSED},
        // Setup counts the digits only: the candidates a digit forbids are struck on loading.
        {"a digit and every candidate, in setup", FileOf("MODE=0\r\n", Digits({{0, '5'}})),
         MODE_SETUP},
        {"a digit and every candidate, mode missing", FileOf("", Digits({{40, '5'}})), MODE_SETUP},
        // Candidates of filled cells are not shown and do not count.
        {"a digit that shows its own candidate, in play",
         FileOf("MODE=1\r\n", Digits({{0, '5'}}), "111101111"), MODE_PLAY},
    };
    CScratchDir dir;
    const std::string strPath = dir.Path("case.SUD");
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        WriteBytes(strPath, test.bytes);
        CBoardWnd board;
        std::string strError;
        EXPECT_TRUE(board.LoadFromFile(strPath, &strError, true)) << strError;
        EXPECT_EQ(board.GetMode(), test.nMode);
        // No empty cell shows a digit that a peer holds (setup, where the file showed them,
        // included), and each shows every other digit the file left shown.
        const solve::CGrid grid = GridOf(board);
        for (int n = 0; n < 81; ++n)
        {
            if (grid.GetDigit(n) != 0)
            {
                continue;
            }
            solve::CMask forbidden = 0;
            for (int m : solve::kPeers[static_cast<std::size_t>(n)])
            {
                forbidden |= grid.GetDigit(m) != 0 ? solve::DigitBit(grid.GetDigit(m)) : 0;
            }
            EXPECT_EQ(grid.GetCandidates(n) & forbidden, 0) << "cell " << n;
            if (test.nMode == MODE_SETUP)
            {
                EXPECT_EQ(grid.GetCandidates(n), solve::kAllDigits & ~forbidden) << "cell " << n;
            }
        }
    }
}

// Random clicks, keys, strikes, undo, redo, pause and completion on a board, saved after every
// step: each of those files loads again as the same board.
TEST(PuzzleLoad, EveryBoardPlayReachesLoadsAgain)
{
    const unsigned nSeed = std::random_device{}();
    std::printf("play-and-save seed %u\n", nSeed);
    std::mt19937 rng(nSeed);
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    CScratchDir dir;
    const std::string strPath = dir.Path("play.SUD");
    int nCompleted = 0;
    for (int nRound = 0; nRound < 12; ++nRound)
    {
        CBoardWnd board;
        board.UpdateGeometry(0, 0, 270, 270);
        // Half the rounds start from the solved grid's givens less a few cells, so that play
        // gets as far as completing the board.
        if (nRound % 2 == 0)
        {
            std::array<int, 81> givens{};
            for (int n = 0; n < 81; ++n)
            {
                givens[static_cast<std::size_t>(n)] =
                    pick(10) == 0 ? 0 : kSolved[static_cast<std::size_t>(n)] - '0';
            }
            board.NewFromGivens(givens);
            board.SetMode(MODE_PLAY);
        }
        for (int nStep = 0; nStep < 60; ++nStep)
        {
            // In those rounds mostly the right digit in an empty cell, so that play gets to the
            // end.
            const bool bAim = nRound % 2 == 0 && pick(4) != 0;
            int n = pick(81);
            for (int m = 0; bAim && m < 81 && board.CellAt(n).m_nDigit != 0; ++m)
            {
                n = (n + 1) % 81;
            }
            const int x = n % 9;
            const int y = n / 9;
            int b = 0;
            int c = 0;
            CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
            const int k = bAim ? solved_grid::IndexAt(x, y) : pick(9);
            const POINT point{((b % 3) * 3 + c % 3) * 30 + (k % 3) * 10 + 5,
                              ((b / 3) * 3 + c / 3) * 30 + (k / 3) * 10 + 5};
            board.OnMouseMove(0, point);
            switch (pick(9))
            {
            case 0:
            case 1:
                board.OnLButtonDown(0, point);
                break;
            case 2:
                board.OnRButtonDown(0, point); // a strike or a restore by hand
                break;
            case 3:
                board.OnChar(static_cast<UINT>("0123456789."[pick(11)]), 1, 0);
                break;
            case 4:
                board.OnKeyDown(pick(3) == 0 ? VK_DELETE : static_cast<UINT>('1' + pick(9)), 1,
                                MK_CONTROL * static_cast<UINT>(pick(2)));
                break;
            case 5:
                board.PopUndo();
                break;
            case 6:
                board.PopRedo();
                break;
            case 7:
                if (board.GetMode() == MODE_PLAY || board.GetMode() == MODE_PAUSED)
                {
                    board.SetMode(board.GetMode() == MODE_PLAY ? MODE_PAUSED : MODE_PLAY);
                }
                break;
            default:
                // As the Play command does, a full board played is complete.
                board.SetMode(pick(2) == 0         ? MODE_SETUP
                              : board.IsComplete() ? MODE_COMPLETE
                                                   : MODE_PLAY);
                break;
            }
            nCompleted += board.GetMode() == MODE_COMPLETE ? 1 : 0;
            ASSERT_TRUE(board.SaveToFile(strPath));
            CBoardWnd loaded;
            std::string strError;
            ASSERT_TRUE(loaded.LoadFromFile(strPath, &strError, true))
                << "seed " << nSeed << " round " << nRound << " step " << nStep << ": " << strError;
            EXPECT_TRUE(loaded.SameStateAs(board)) << "seed " << nSeed;
        }
    }
    std::printf("saved a complete board %d times\n", nCompleted);
}

// The states play goes through on the way to the end, each saved and loaded again: a hand
// strike, a pause, the completing click, its undo and its redo.
TEST(PuzzleLoad, BoardsOnTheWayToTheEndLoadAgain)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("end.SUD");
    const auto roundTrip = [&strPath](CBoardWnd& board, const char* pszStep)
    {
        SCOPED_TRACE(pszStep);
        ASSERT_TRUE(board.SaveToFile(strPath));
        CBoardWnd loaded;
        std::string strError;
        ASSERT_TRUE(loaded.LoadFromFile(strPath, &strError, true)) << strError;
        EXPECT_TRUE(loaded.SameStateAs(board));
    };
    const int kEmpty[] = {0, 40, 80};
    std::array<int, 81> givens{};
    for (int n = 0; n < 81; ++n)
    {
        givens[static_cast<std::size_t>(n)] = kSolved[static_cast<std::size_t>(n)] - '0';
    }
    for (int n : kEmpty)
    {
        givens[static_cast<std::size_t>(n)] = 0;
    }
    CBoardWnd board;
    board.UpdateGeometry(0, 0, 270, 270);
    board.NewFromGivens(givens);
    roundTrip(board, "set up");
    board.SetMode(MODE_PLAY);
    // Each cell is 30 pixels wide; its candidate k sits at (k % 3, k / 3) in steps of 10.
    const auto click = [&board](int n, int k, bool bRight)
    {
        const POINT point{(n % 9) * 30 + (k % 3) * 10 + 5, (n / 9) * 30 + (k / 3) * 10 + 5};
        board.OnMouseMove(0, point);
        bRight ? board.OnRButtonDown(0, point) : board.OnLButtonDown(0, point);
    };
    click(0, solved_grid::IndexOf(0), true);
    roundTrip(board, "a hand strike");
    board.SetMode(MODE_PAUSED);
    roundTrip(board, "paused");
    board.SetMode(MODE_PLAY);
    click(0, solved_grid::IndexOf(0), true);
    roundTrip(board, "the strike taken back");
    for (int n : kEmpty)
    {
        click(n, solved_grid::IndexOf(n), false);
    }
    ASSERT_EQ(board.GetMode(), MODE_COMPLETE);
    roundTrip(board, "complete");
    board.PopUndo();
    ASSERT_EQ(board.GetMode(), MODE_PLAY);
    roundTrip(board, "the last digit undone");
    board.PopRedo();
    ASSERT_EQ(board.GetMode(), MODE_COMPLETE);
    roundTrip(board, "redone");
}
