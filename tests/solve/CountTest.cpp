// Counting solutions: puzzles whose counts qqwing gave, the hardest published puzzles, and
// inputs made to take long, each answered, none of them near the work budget.
#include "solve/Count.h"
#include "Fixture.h"

#include <gtest/gtest.h>

using namespace solve;

namespace
{
ECount Expected(int nSolutions)
{
    return nSolutions == 0 ? ECount::None : nSolutions == 1 ? ECount::Unique : ECount::Several;
}

// A solution is a full grid that breaks no rule and keeps every given.
::testing::AssertionResult SolvesPuzzle(const CDigits& solution, const CGrid& puzzle)
{
    const CGrid grid(solution);
    if (!grid.IsFull() || grid.BreaksRules())
    {
        return ::testing::AssertionFailure() << "no valid full grid: " << grid.ToString();
    }
    for (int n = 0; n < kCellCount; ++n)
    {
        if (puzzle.GetDigit(n) != 0 && puzzle.GetDigit(n) != solution[n])
        {
            return ::testing::AssertionFailure() << "given " << n << " changed";
        }
    }
    return ::testing::AssertionSuccess();
}

// Each puzzle of the file is counted right, with at most nMostWork sweeps.
void CheckTable(const std::string& strFile, std::size_t nCountField, std::size_t nMinRows,
                std::int64_t nMostWork = kWorkBudget / 100)
{
    const auto rows = fixture::ReadTable(strFile, strFile == "classic.txt" ? '|' : ' ');
    ASSERT_GE(rows.size(), nMinRows) << strFile;
    for (const auto& row : rows)
    {
        const std::optional<CGrid> puzzle = CGrid::FromString(row[0]);
        ASSERT_TRUE(puzzle) << row[0];
        const int nSolutions = nCountField < row.size() ? std::stoi(row[nCountField]) : 1;
        const CCount count = CountSolutions(*puzzle);
        EXPECT_EQ(count.m_eCount, Expected(nSolutions)) << strFile << ": " << row[0];
        EXPECT_LE(count.m_nWork, nMostWork) << row[0];
        if (nSolutions >= 1)
        {
            EXPECT_TRUE(SolvesPuzzle(count.m_solution, *puzzle)) << row[0];
            const std::optional<CDigits> solution = Solve(*puzzle);
            ASSERT_TRUE(solution) << row[0];
            EXPECT_TRUE(SolvesPuzzle(*solution, *puzzle)) << row[0];
        }
        else
        {
            EXPECT_FALSE(Solve(*puzzle)) << row[0];
        }
    }
}
} // namespace

TEST(Count, QqwingPuzzlesOfEveryDifficultyHaveOneSolution)
{
    CheckTable("qqwing.txt", 2, 100);
}

TEST(Count, PuzzlesWithSeveralSolutionsAndWithNone)
{
    CheckTable("counts.txt", 1, 24);
}

TEST(Count, TheHardestPublishedPuzzlesAreCountedWithinTheBudget)
{
    CheckTable("classic.txt", 99, 7);
}

TEST(Count, EdgeCases)
{
    // Nothing given: more solutions than anyone can count; found at once.
    const CCount empty = CountSolutions(CGrid());
    EXPECT_EQ(empty.m_eCount, ECount::Several);
    EXPECT_EQ(empty.m_nFound, 2);
    EXPECT_TRUE(SolvesPuzzle(empty.m_solution, CGrid()));

    // A full valid grid is its own one solution; the same grid with two digits swapped breaks
    // the rules and has none.
    const std::string strSolved =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    EXPECT_EQ(CountSolutions(*CGrid::FromString(strSolved)).m_eCount, ECount::Unique);
    std::string strSwapped = strSolved;
    std::swap(strSwapped[0], strSwapped[1]);
    EXPECT_EQ(CountSolutions(*CGrid::FromString(strSwapped)).m_eCount, ECount::None);

    // Two equal givens in a row, and a cell that no digit can fill.
    EXPECT_EQ(CountSolutions(*CGrid::FromString("5...5" + std::string(76, '.'))).m_eCount,
              ECount::None);
    EXPECT_EQ(CountSolutions(*CGrid::FromString(".12345678" + std::string(63, '.') + "9" +
                                                std::string(8, '.')))
                  .m_eCount,
              ECount::None);

    // Counting further than two finds more, and stops there.
    const CCount three = CountSolutions(CGrid(), 3);
    EXPECT_EQ(three.m_eCount, ECount::Several);
    EXPECT_EQ(three.m_nFound, 3);
}

// Puzzles that take plain searches minutes, decided: Norvig's "impossible" puzzle has no
// solution (qqwing took 89 s to say so); his "hard1" has 148,357,268 (qqwing counted them in
// 48 minutes). Both answer at once, well within the budget, and the same way every time.
TEST(Count, HostileInputsAreDecided)
{
    struct Row
    {
        const char* pszPuzzle;
        ECount eTrue;
    } rows[] = {
        {".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........",
         ECount::None},
        {".....6....59.....82....8....45........3........6..3.54...325..6..................",
         ECount::Several},
    };
    for (const Row& row : rows)
    {
        const CCount count = CountSolutions(*CGrid::FromString(row.pszPuzzle));
        EXPECT_EQ(count.m_eCount, row.eTrue) << row.pszPuzzle;
        EXPECT_LT(count.m_nWork, kWorkBudget / 100);
        EXPECT_EQ(count.m_nWork, CountSolutions(*CGrid::FromString(row.pszPuzzle)).m_nWork)
            << "the count is not deterministic";
    }
}

// Inputs built to defeat the counter's propagation and branching (tests/data/solve/
// adversarial.txt, each the worst that a search for long counts found): decided, with the
// right count, far within the budget.
TEST(Count, AdversarialInputsAreDecided)
{
    CheckTable("adversarial.txt", 1, 16, kWorkBudget / 10);
}
