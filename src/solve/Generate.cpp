// The generator: a random full grid, givens taken away in pairs symmetric about the centre while
// the solution stays unique and the puzzle within the level, until it has the level asked for.
#include "solve/Generate.h"

#include "solve/Count.h"
#include "solve/Search.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace solve
{
namespace
{
bool IsCancelled(const std::atomic<bool>* pCancel)
{
    return pCancel != nullptr && pCancel->load(std::memory_order_relaxed);
}

CDigits RandomFullGrid(std::mt19937_64& random)
{
    CSearch search(1, kWorkBudget);
    search.SetRandom(&random);
    search.Run(CDigits{});
    return search.GetFirstSolution();
}
} // namespace

std::optional<CPuzzle> Generate(ELevel eLevel, std::uint64_t nSeed,
                                const std::atomic<bool>* pCancel)
{
    std::mt19937_64 random(nSeed);
    for (int nAttempt = 0;; ++nAttempt)
    {
        if (IsCancelled(pCancel))
        {
            return std::nullopt;
        }
        const CDigits solution = RandomFullGrid(random);
        CDigits digits = solution;
        // Cells 0-40: each with its mirror 80 - n (the centre, 40, alone).
        std::array<int, 41> order;
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        for (int n : order)
        {
            if (IsCancelled(pCancel))
            {
                return std::nullopt;
            }
            const int m = kCellCount - 1 - n;
            const std::uint8_t saved[2] = {digits[static_cast<std::size_t>(n)],
                                           digits[static_cast<std::size_t>(m)]};
            digits[static_cast<std::size_t>(n)] = 0;
            digits[static_cast<std::size_t>(m)] = 0;
            const CGrid puzzle(digits);
            if (CountSolutions(puzzle).m_eCount != ECount::Unique ||
                (eLevel != ELevel::Beyond && Grade(puzzle, eLevel).m_eLevel == ELevel::Beyond))
            {
                digits[static_cast<std::size_t>(n)] = saved[0];
                digits[static_cast<std::size_t>(m)] = saved[1];
            }
        }
        CPuzzle puzzle;
        puzzle.m_givens = CGrid(digits);
        puzzle.m_grade = Grade(puzzle.m_givens);
        if (puzzle.m_grade.m_eLevel == eLevel)
        {
            puzzle.m_solution = solution;
            puzzle.m_nAttempts = nAttempt;
            return puzzle;
        }
    }
}
} // namespace solve
