// The generator: a random full grid; givens taken away in pairs symmetric about the centre while
// the solution stays unique; the puzzle graded. One harder than asked for is brought to the
// level by giving back one of the pairs taken, then thinned again within the level; one
// easier is tried again from another grid.
//
// Grading only the minimal puzzle, instead of every puzzle on the way there, makes an attempt
// cheap (a few tenths of a millisecond), and most attempts end at some level: symmetric minimal
// puzzles are mostly easy ones, and the harder ones are brought down to the level asked for by
// the repair.
#include "solve/Generate.h"

#include "solve/Cancel.h"
#include "solve/Count.h"
#include "solve/Search.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace solve
{
namespace
{
bool IsCancelled(const std::atomic<bool>* pCancel)
{
    return (pCancel != nullptr && pCancel->load(std::memory_order_relaxed)) || solve::IsCancelled();
}

CDigits RandomFullGrid(std::mt19937_64& random)
{
    CSearch search(1, kWorkBudget);
    search.SetRandom(&random);
    search.Run(CDigits{});
    return search.GetFirstSolution();
}

// The pairs of cells symmetric about the centre, by their first cell 0-40 (40: the centre
// alone).
void SetPair(CDigits& digits, const CDigits& from, int n)
{
    digits[n] = from[n];
    digits[kCellCount - 1 - n] = from[kCellCount - 1 - n];
}

bool IsUnique(const CDigits& digits)
{
    return CountSolutions(CGrid(digits)).m_eCount == ECount::Unique;
}

// The level of a puzzle known to have one solution, so that the techniques that rest on it take
// part.
ELevel LevelWithin(const CDigits& digits, ELevel eAtMost)
{
    return Grade(CGrid(digits), eAtMost, ECount::Unique).m_eLevel;
}

// Takes away, in the order given, every pair whose loss keeps the solution unique and, unless
// eAtMost is Beyond, the level at most eAtMost. The pairs taken are added to pRemoved.
bool Thin(CDigits& digits, const std::vector<int>& order, ELevel eAtMost,
          std::vector<int>* pRemoved, const std::atomic<bool>* pCancel)
{
    const CDigits empty{};
    for (int n : order)
    {
        if (IsCancelled(pCancel))
        {
            return false;
        }
        if (digits[n] == 0)
        {
            continue;
        }
        const CDigits before = digits;
        SetPair(digits, empty, n);
        if (!IsUnique(digits) ||
            (eAtMost != ELevel::Beyond && LevelWithin(digits, eAtMost) == ELevel::Beyond))
        {
            digits = before;
        }
        else if (pRemoved != nullptr)
        {
            pRemoved->push_back(n);
        }
    }
    return true;
}

// Gives back one of the pairs taken so that the puzzle has the level eLevel; nothing when no
// pair does.
std::optional<CDigits> Repair(const CDigits& digits, const CDigits& solution,
                              const std::vector<int>& removed, ELevel eLevel)
{
    for (int n : removed)
    {
        CDigits more = digits;
        SetPair(more, solution, n);
        if (LevelWithin(more, eLevel) == eLevel)
        {
            return more;
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<CPuzzle> Generate(ELevel eLevel, std::uint64_t nSeed,
                                const std::atomic<bool>* pCancel)
{
    // The grades on the way stop with the generator.
    const CCancelScope scope(pCancel);
    std::mt19937_64 random(nSeed);
    std::vector<int> order(41);
    for (int nAttempt = 0;; ++nAttempt)
    {
        if (IsCancelled(pCancel))
        {
            return std::nullopt;
        }
        const CDigits solution = RandomFullGrid(random);
        std::iota(order.begin(), order.end(), 0);
        Shuffle(order.data(), order.size(), random);
        CDigits digits = solution;
        std::vector<int> removed;
        if (!Thin(digits, order, ELevel::Beyond, &removed, pCancel))
        {
            return std::nullopt;
        }
        // Graded up to the level asked for: a harder puzzle grades Beyond, which is all the
        // choice below needs, without the forcing nets that would finish it.
        const ELevel eFound = LevelWithin(digits, eLevel);
        if (eFound < eLevel)
        {
            continue;
        }
        if (eFound > eLevel)
        {
            std::optional<CDigits> repaired = Repair(digits, solution, removed, eLevel);
            if (!repaired)
            {
                continue;
            }
            // The pairs given back can let others go.
            digits = *repaired;
            if (!Thin(digits, order, eLevel, nullptr, pCancel))
            {
                return std::nullopt;
            }
        }
        CPuzzle puzzle;
        puzzle.m_givens = CGrid(digits);
        puzzle.m_grade = Grade(puzzle.m_givens, ELevel::Diabolical, ECount::Unique);
        if (puzzle.m_grade.m_eLevel == eLevel)
        {
            puzzle.m_solution = solution;
            puzzle.m_nAttempts = nAttempt;
            return puzzle;
        }
    }
}
} // namespace solve
