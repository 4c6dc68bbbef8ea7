// Generated puzzles: one solution (by the counter and by plain backtracking), the level asked for,
// givens symmetric about the centre, the same puzzle for the same seed, and a cancel that ends the
// work.
#include "solve/Generate.h"
#include "solve/Count.h"
#include "support/CountReference.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace solve;

TEST(Generate, PuzzlesHaveOneSolutionTheirLevelAndSymmetricGivens)
{
    for (ELevel eLevel :
         {ELevel::Easy, ELevel::Medium, ELevel::Hard, ELevel::Fiendish, ELevel::Diabolical})
    {
        for (std::uint64_t nSeed : {1u, 2u, 3u})
        {
            SCOPED_TRACE(LevelName(eLevel) + ", seed " + std::to_string(nSeed));
            const std::optional<CPuzzle> puzzle = Generate(eLevel, nSeed);
            ASSERT_TRUE(puzzle);
            const CCount count = CountSolutions(puzzle->m_givens);
            EXPECT_EQ(count.m_eCount, ECount::Unique);
            EXPECT_EQ(count.m_solution, puzzle->m_solution);
            // Unique by plain backtracking too, which shares nothing with the counter.
            const count_reference::CResult reference =
                count_reference::Count(puzzle->m_givens.GetDigits(), 2, 10000000);
            EXPECT_FALSE(reference.m_bGaveUp);
            EXPECT_EQ(reference.m_nFound, 1);
            EXPECT_EQ(reference.m_first, puzzle->m_solution);
            EXPECT_EQ(Grade(puzzle->m_givens, ELevel::Diabolical, ECount::Unique).m_eLevel, eLevel);
            EXPECT_EQ(puzzle->m_grade.m_eLevel, eLevel);
            for (int n = 0; n < kCellCount; ++n)
            {
                EXPECT_EQ(puzzle->m_givens.IsGiven(n), puzzle->m_givens.IsGiven(80 - n)) << n;
                EXPECT_EQ(puzzle->m_givens.IsGiven(n), puzzle->m_givens.GetDigit(n) != 0);
            }
            EXPECT_EQ(puzzle->m_givens, puzzle->m_givens.Givens());
        }
    }
}

TEST(Generate, TheSameSeedGivesTheSamePuzzle)
{
    const std::optional<CPuzzle> a = Generate(ELevel::Medium, 42);
    const std::optional<CPuzzle> b = Generate(ELevel::Medium, 42);
    const std::optional<CPuzzle> c = Generate(ELevel::Medium, 43);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->m_givens, b->m_givens);
    EXPECT_NE(a->m_givens, c->m_givens);
}

TEST(Generate, ACancelEndsTheWork)
{
    std::atomic<bool> bCancel{true};
    EXPECT_FALSE(Generate(ELevel::Hard, 7, &bCancel));
    // A cancel from another thread: puzzle after puzzle is made until one call gives nothing,
    // which only a cancel makes it do.
    bCancel = false;
    std::uint64_t nCalls = 0;
    std::thread worker(
        [&]
        {
            while (Generate(ELevel::Hard, ++nCalls, &bCancel))
            {
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    bCancel = true;
    worker.join();
    EXPECT_GE(nCalls, 1u);
}
