// The counter against a plain backtracking counter (support/CountReference.h) on random boards:
// givens drawn from a solved grid (one solution or many), digits strewn at random without a
// rule broken (often no solution, found deep), and puzzles with one given changed; and both
// builds of the search, which must give the same answers, the same first solution and the same
// work. Randomised: CELLWICK_SEED=N repeats a run.
#include "solve/Count.h"
#include "solve/Search.h"
#include "support/CountReference.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

using namespace solve;

namespace
{
unsigned SeedFromEnvironment()
{
    if (const char* text = std::getenv("CELLWICK_SEED"))
    {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
}

// The solved grid of the tests rearranged at random: digits relabelled, bands, stacks and the
// rows and columns within them permuted, and now and then transposed.
CDigits RandomSolvedGrid(std::mt19937& random)
{
    const auto permutation = [&random](int n)
    {
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        for (int k = n - 1; k > 0; --k)
        {
            std::swap(order[static_cast<std::size_t>(k)],
                      order[static_cast<std::size_t>(random() % static_cast<unsigned>(k + 1))]);
        }
        return order;
    };
    const std::vector<int> digits = permutation(9);
    std::vector<int> rows;
    std::vector<int> columns;
    for (int band : permutation(3))
    {
        for (int r : permutation(3))
        {
            rows.push_back(3 * band + r);
        }
    }
    for (int stack : permutation(3))
    {
        for (int c : permutation(3))
        {
            columns.push_back(3 * stack + c);
        }
    }
    const bool bTranspose = random() % 2 == 0;
    CDigits grid{};
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            const int y0 = rows[static_cast<std::size_t>(y)];
            const int x0 = columns[static_cast<std::size_t>(x)];
            const int d = bTranspose ? solved_grid::DigitAt(y0, x0) : solved_grid::DigitAt(x0, y0);
            grid[static_cast<std::size_t>(CellAt(x, y))] =
                static_cast<std::uint8_t>(digits[static_cast<std::size_t>(d - 1)] + 1);
        }
    }
    return grid;
}

bool BreaksNoRule(const CDigits& digits, int n, int d)
{
    for (int m : kPeers[static_cast<std::size_t>(n)])
    {
        if (digits[static_cast<std::size_t>(m)] == d)
        {
            return false;
        }
    }
    return true;
}

// One random board of four kinds: givens drawn from a solved grid, few (0) or many (3); digits
// strewn at random (1); drawn givens with one changed (2).
CDigits RandomBoard(std::mt19937& random, int nKind)
{
    CDigits board{};
    if (nKind == 1)
    {
        // Up to 25 digits strewn where they break no rule.
        const int nTries = static_cast<int>(random() % 26);
        for (int k = 0; k < nTries; ++k)
        {
            const int n = static_cast<int>(random() % 81);
            const int d = static_cast<int>(random() % 9) + 1;
            if (board[static_cast<std::size_t>(n)] == 0 && BreaksNoRule(board, n, d))
            {
                board[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(d);
            }
        }
        return board;
    }
    const CDigits solution = RandomSolvedGrid(random);
    // Few givens (many solutions), many (most often one), or a puzzle to be spoilt below.
    const int nGivens = nKind == 0   ? static_cast<int>(random() % 36)
                        : nKind == 3 ? 30 + static_cast<int>(random() % 31)
                                     : 17 + static_cast<int>(random() % 24);
    std::vector<int> cells(81);
    std::iota(cells.begin(), cells.end(), 0);
    for (int k = 0; k < nGivens; ++k)
    {
        std::swap(cells[static_cast<std::size_t>(k)],
                  cells[static_cast<std::size_t>(k) + random() % static_cast<unsigned>(81 - k)]);
        const auto n = static_cast<std::size_t>(cells[static_cast<std::size_t>(k)]);
        board[n] = solution[n];
    }
    if (nKind == 2 && nGivens > 0)
    {
        // One given changed to another digit that breaks no rule, where there is one.
        const int n = cells[random() % static_cast<unsigned>(nGivens)];
        const int nOld = board[static_cast<std::size_t>(n)];
        board[static_cast<std::size_t>(n)] = 0;
        for (int k = 0, d = static_cast<int>(random() % 9) + 1; k < 9; ++k, d = d % 9 + 1)
        {
            if (d != nOld && BreaksNoRule(board, n, d))
            {
                board[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(d);
                break;
            }
        }
        if (board[static_cast<std::size_t>(n)] == 0)
        {
            board[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(nOld);
        }
    }
    return board;
}

ECount Expected(int nSolutions)
{
    return nSolutions == 0 ? ECount::None : nSolutions == 1 ? ECount::Unique : ECount::Several;
}

// A full grid that breaks no rule and keeps every given.
bool Solves(const CDigits& solution, const CDigits& board)
{
    const CGrid grid(solution);
    if (!grid.IsFull() || grid.BreaksRules())
    {
        return false;
    }
    for (std::size_t n = 0; n < 81; ++n)
    {
        if (board[n] != 0 && board[n] != solution[n])
        {
            return false;
        }
    }
    return true;
}
} // namespace

TEST(CountProperty, AgreesWithPlainBacktrackingOnRandomBoards)
{
    const unsigned nSeed = SeedFromEnvironment();
    std::printf("CountProperty seed %u (CELLWICK_SEED=%u repeats it)\n", nSeed, nSeed);
    std::mt19937 random(nSeed);
    int nCompared = 0;
    int nGaveUp = 0;
    int nByCount[3] = {};
    for (int k = 0; k < 3000; ++k)
    {
        const CDigits board = RandomBoard(random, k % 4);
        SCOPED_TRACE("seed " + std::to_string(nSeed) + ", board " + CGrid(board).ToString());
        const CCount count = CountSolutions(CGrid(board));
        ASSERT_NE(count.m_eCount, ECount::Unknown);
        ASSERT_LE(count.m_nWork, kWorkBudget);
        const count_reference::CResult reference = count_reference::Count(board, 2, 200000);
        if (reference.m_bGaveUp)
        {
            // Plain backtracking cannot decide it in time; the counter must still be right
            // about the solutions it claims.
            ++nGaveUp;
            ASSERT_TRUE(count.m_nFound == 0 || Solves(count.m_solution, board));
            ASSERT_TRUE(reference.m_nFound == 0 || count.m_nFound > 0);
            continue;
        }
        ++nCompared;
        ++nByCount[reference.m_nFound];
        ASSERT_EQ(count.m_eCount, Expected(reference.m_nFound));
        if (count.m_eCount == ECount::Unique)
        {
            ASSERT_EQ(count.m_solution, reference.m_first);
        }
        if (count.m_eCount != ECount::None)
        {
            ASSERT_TRUE(Solves(count.m_solution, board));
        }
    }
    // Every kind of answer is met, and the reference decides nearly every board.
    std::printf("%d boards decided by both: %d without a solution, %d with one, %d with "
                "several; %d too hard for plain backtracking\n",
                nCompared, nByCount[0], nByCount[1], nByCount[2], nGaveUp);
    EXPECT_GT(nByCount[0], 150);
    EXPECT_GT(nByCount[1], 150);
    EXPECT_GT(nByCount[2], 150);
    EXPECT_LT(nGaveUp, 60);
}

TEST(CountProperty, EveryBuildGivesTheSameAnswers)
{
    if (!IsSearchPathAvailable(ESearchPath::Avx2))
    {
        GTEST_SKIP() << "this processor has no AVX2: the portable build is the only one";
    }
    const unsigned nSeed = SeedFromEnvironment();
    std::printf("CountProperty seed %u (CELLWICK_SEED=%u repeats it)\n", nSeed, nSeed);
    std::mt19937 random(nSeed);
    for (int k = 0; k < 3000; ++k)
    {
        const CDigits board = RandomBoard(random, k % 4);
        SCOPED_TRACE("seed " + std::to_string(nSeed) + ", board " + CGrid(board).ToString());
        for (int nLimit : {1, 2, 3})
        {
            CSearch portable(nLimit, kWorkBudget);
            CSearch wide(nLimit, kWorkBudget);
            portable.SetPath(ESearchPath::Portable);
            wide.SetPath(ESearchPath::Avx2);
            portable.Run(board);
            wide.Run(board);
            ASSERT_EQ(portable.GetFound(), wide.GetFound());
            ASSERT_EQ(portable.GetWork(), wide.GetWork());
            ASSERT_EQ(portable.GetFirstSolution(), wide.GetFirstSolution());
            ASSERT_EQ(portable.IsOutOfBudget(), wide.IsOutOfBudget());
        }
    }
    // The generator's random full grids: the same grid from the same numbers.
    for (std::uint64_t nGrid = 1; nGrid <= 50; ++nGrid)
    {
        std::mt19937_64 a(nGrid);
        std::mt19937_64 b(nGrid);
        CSearch portable(1, kWorkBudget);
        CSearch wide(1, kWorkBudget);
        portable.SetPath(ESearchPath::Portable);
        wide.SetPath(ESearchPath::Avx2);
        portable.SetRandom(&a);
        wide.SetRandom(&b);
        portable.Run(CDigits{});
        wide.Run(CDigits{});
        ASSERT_EQ(portable.GetFound(), 1);
        ASSERT_EQ(portable.GetFirstSolution(), wide.GetFirstSolution());
        ASSERT_TRUE(Solves(portable.GetFirstSolution(), CDigits{}));
    }
}
