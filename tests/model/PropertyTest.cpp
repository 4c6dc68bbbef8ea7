// Random play: the candidate invariant holds after every step, undo retraces every step and
// redo retraces the undos.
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

TEST(Property, RedoRetracesUndoStepByStepUntilANewChange)
{
    const unsigned seed = SeedFromEnvironment();
    std::printf("redo seed: %u (rerun with CELLWICK_SEED=%u)\n", seed, seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const std::function<int(int)> pick = [&rng](int n)
    { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    for (int round = 0; round < 20; ++round)
    {
        CBoardWnd board;
        board.UpdateGeometry(0, 0, 270, 270);
        // Every state the board has been in along its present line of history, oldest first;
        // the board stands at index GetUndoCount().
        std::vector<std::unique_ptr<CBoardWnd>> line;
        line.push_back(std::make_unique<CBoardWnd>());
        line.back()->CopyFrom(board);

        for (int step = 0; step < 400; ++step)
        {
            const int nAt = board.GetUndoCount();
            const int nOp = pick(10);
            if (nOp < 3 && nAt > 0)
            {
                board.PopUndo();
                ASSERT_EQ(board.GetUndoCount(), nAt - 1) << "round " << round << " step " << step;
            }
            else if (nOp < 6 && board.GetRedoCount() > 0)
            {
                board.PopRedo();
                ASSERT_EQ(board.GetUndoCount(), nAt + 1) << "round " << round << " step " << step;
            }
            else
            {
                const int nRedo = board.GetRedoCount();
                RandomAction(board, pick);
                if (board.GetUndoCount() == nAt)
                {
                    // Nothing recorded: the redo history is untouched.
                    ASSERT_EQ(board.GetRedoCount(), nRedo) << "round " << round << " step " << step;
                    // Only a change of mode goes unrecorded.
                    CBoardWnd expected;
                    expected.CopyFrom(*line[static_cast<std::size_t>(nAt)]);
                    expected.SetMode(board.GetMode());
                    ASSERT_TRUE(board.SameStateAs(expected))
                        << "round " << round << " step " << step;
                    line[static_cast<std::size_t>(nAt)]->CopyFrom(board);
                    continue;
                }
                // A new change: the undone states are gone for good.
                ASSERT_EQ(board.GetRedoCount(), 0) << "round " << round << " step " << step;
                line.resize(static_cast<std::size_t>(nAt) + 1);
                line.push_back(std::make_unique<CBoardWnd>());
                line.back()->CopyFrom(board);
            }
            const auto nNow = static_cast<std::size_t>(board.GetUndoCount());
            ASSERT_EQ(board.GetUndoCount() + board.GetRedoCount(),
                      static_cast<int>(line.size()) - 1)
                << "round " << round << " step " << step;
            ASSERT_TRUE(board.SameStateAs(*line[nNow])) << "round " << round << " step " << step;
        }
    }
}
