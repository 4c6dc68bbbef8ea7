// Random play: the candidate invariant holds after every step, and undo retraces every step.
#include "model/BoardWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
} // namespace

TEST(Property, RandomPlayKeepsTheInvariantAndUndoRetracesIt)
{
    const unsigned seed = SeedFromEnvironment();
    std::printf("property seed: %u (rerun with CELLWICK_SEED=%u)\n", seed, seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const char keys[] = "0123456789.";

    for (int round = 0; round < 40; ++round)
    {
        CBoardWnd board;
        board.UpdateGeometry(0, 0, 270, 270);
        std::vector<std::unique_ptr<CBoardWnd>>
            recorded; // the state before each snapshot, oldest first

        for (int step = 0; step < 200; ++step)
        {
            const int b = pick(9);
            const int c = pick(9);
            const int k = pick(9);
            const POINT point{((b % 3) * 3 + c % 3) * 30 + (k % 3) * 10 + 5,
                              ((b / 3) * 3 + c / 3) * 30 + (k / 3) * 10 + 5};
            const int nBefore = board.GetUndoCount();
            auto before = std::make_unique<CBoardWnd>();
            before->CopyFrom(board);
            switch (pick(5))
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
                board.EnterChar(keys[pick(11)]);
                break;
            default:
                board.SetMode(pick(2) == 0 ? MODE_SETUP : MODE_PLAY);
                break;
            }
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
