// The engine's cancel hook: the flag a thread's scope sets, how scopes nest and stay on their
// own thread, and the searches that give up under a cancelled scope and answer without one.
#include "solve/Cancel.h"
#include "solve/Generate.h"
#include "solve/Grade.h"
#include "solve/Step.h"

#include <gtest/gtest.h>

#include <thread>

using namespace solve;

namespace
{
// A Hard puzzle of our generator: many steps, the first a single.
CGrid HardPuzzle()
{
    const std::optional<CPuzzle> puzzle = Generate(ELevel::Hard, 11);
    EXPECT_TRUE(puzzle);
    return puzzle ? puzzle->m_givens : CGrid();
}
} // namespace

TEST(Cancel, ScopesSetTheirThreadsFlag)
{
    EXPECT_FALSE(IsCancelled());
    std::atomic<bool> bOuter{false};
    std::atomic<bool> bInner{true};
    {
        const CCancelScope outer(&bOuter);
        EXPECT_FALSE(IsCancelled());
        bOuter = true;
        EXPECT_TRUE(IsCancelled());
        // Another thread runs outside any scope.
        bool bSeenThere = true;
        std::thread([&bSeenThere]() { bSeenThere = IsCancelled(); }).join();
        EXPECT_FALSE(bSeenThere);
        bOuter = false;
        {
            // A scope without a flag of its own keeps the one around it.
            const CCancelScope none(nullptr);
            bOuter = true;
            EXPECT_TRUE(IsCancelled());
            bOuter = false;
            EXPECT_FALSE(IsCancelled());
            const CCancelScope inner(&bInner);
            EXPECT_TRUE(IsCancelled());
        }
        EXPECT_FALSE(IsCancelled());
    }
    bOuter = true;
    EXPECT_FALSE(IsCancelled());
}

TEST(Cancel, CancelledWorkGivesUpAndTheSameWorkAnswersWithoutIt)
{
    const CGrid puzzle = HardPuzzle();
    std::atomic<bool> bCancel{false};
    const CCancelScope scope(&bCancel);
    ASSERT_TRUE(FindTechniqueStep(puzzle));
    EXPECT_EQ(Grade(puzzle).m_eLevel, ELevel::Hard);
    ASSERT_TRUE(Generate(ELevel::Easy, 3));

    bCancel = true;
    EXPECT_FALSE(FindTechniqueStep(puzzle));
    const CGrade grade = Grade(puzzle);
    EXPECT_EQ(grade.m_eLevel, ELevel::Beyond);
    EXPECT_EQ(grade.m_nSteps, 0);
    // The generator stops under the thread's flag although it was given none.
    EXPECT_FALSE(Generate(ELevel::Easy, 3, nullptr));
}
