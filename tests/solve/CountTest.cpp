// Counting solutions: tables of puzzles with known counts.
#include "solve/Count.h"

#include <gtest/gtest.h>

using namespace solve;

TEST(Count, Basic)
{
    const auto grid = CGrid::FromString(
        "9.......5.64..52.7..2..8.14.4.897....5...2.......1..........5...7.....4.6.14..8..");
    ASSERT_TRUE(grid);
    const CCount count = CountSolutions(*grid);
    EXPECT_EQ(count.m_eCount, ECount::Unique);
    CGrid solved(count.m_solution);
    EXPECT_EQ(solved.ToString(),
              "917624385864135297532978614246897153159342768783516429428769531375281946691453872");
}
