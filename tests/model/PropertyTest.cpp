// Random play: the candidate invariant holds after every step, and undo retraces every step.
#include "model/BoardWnd.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace
{
// A candidate flag is 1 only where no peer of the cell holds that digit.
::testing::AssertionResult CandidatesAgreeWithDigits(const CBoardWnd& board)
{
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            for (int i = 0; i < 9; ++i)
            {
                const BOOL flag = board.GetCandidate(b, c, i);
                if (flag != 0 && flag != 1)
                {
                    return ::testing::AssertionFailure() << "flag not 0 or 1 at " << b << c << i;
                }
                if (flag && !board.CanPlace(b, c, i))
                {
                    return ::testing::AssertionFailure()
                           << "candidate " << i + 1 << " shown at (" << b << "," << c
                           << ") although a peer holds it";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

unsigned SeedFromEnvironment()
{
    if (const char* text = std::getenv("CELLWICK_SEED"))
    {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
}

// One random user action on a board of 270 x 270 pixels: a click, a key or a change of mode.
void RandomAction(CBoardWnd& board, const std::function<int(int)>& pick)
{
    const int b = pick(9);
    const int c = pick(9);
    const int k = pick(9);
    const POINT point{((b % 3) * 3 + c % 3) * 30 + (k % 3) * 10 + 5,
                      ((b / 3) * 3 + c / 3) * 30 + (k / 3) * 10 + 5};
    const char keys[] = "0123456789.";
    const UINT moves[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
    switch (pick(7))
    {
    case 0:
        board.OnLButtonDown(0, point);
        break;
    case 1:
    case 2:
        board.OnMouseMove(0, point);
        board.OnRButtonDown(0, point);
        break;
    case 3:
        board.OnMouseMove(0, point);
        board.OnChar(static_cast<UINT>(keys[pick(11)]), 1, 0);
        break;
    case 4:
        board.OnKeyDown(moves[pick(6)], 1, pick(2) == 0 ? MK_CONTROL : 0);
        board.OnChar(static_cast<UINT>(keys[pick(11)]), 1, 0);
        break;
    case 5:
        board.OnKeyDown(pick(3) == 0 ? VK_DELETE : static_cast<UINT>('1' + pick(9)), 1,
                        MK_CONTROL * static_cast<UINT>(pick(2)));
        break;
    default:
        board.SetMode(pick(2) == 0 ? MODE_SETUP : MODE_PLAY);
        break;
    }
}
} // namespace

TEST(Property, RandomPlayKeepsTheInvariantAndUndoRetracesIt)
{
    const unsigned seed = SeedFromEnvironment();
    std::printf("property seed: %u (rerun with CELLWICK_SEED=%u)\n", seed, seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const std::function<int(int)> pick = [&rng](int n)
    { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    for (int round = 0; round < 40; ++round)
    {
        CBoardWnd board;
        board.UpdateGeometry(0, 0, 270, 270);
        std::vector<std::unique_ptr<CBoardWnd>>
            recorded; // the state before each snapshot, oldest first

        for (int step = 0; step < 200; ++step)
        {
            const int nBefore = board.GetUndoCount();
            auto before = std::make_unique<CBoardWnd>();
            before->CopyFrom(board);
            RandomAction(board, pick);
            ASSERT_TRUE(CandidatesAgreeWithDigits(board)) << "round " << round << " step " << step;
            ASSERT_LE(board.GetUndoCount(), nBefore + 1);
            if (board.GetUndoCount() == nBefore + 1)
            {
                recorded.push_back(std::move(before));
            }
            if (board.IsComplete())
            {
                break;
            }
        }
        ASSERT_EQ(board.GetUndoCount(), static_cast<int>(recorded.size()));
        while (!recorded.empty())
        {
            board.PopUndo();
            ASSERT_TRUE(board.SameStateAs(*recorded.back())) << "round " << round;
            recorded.pop_back();
        }
    }
}
