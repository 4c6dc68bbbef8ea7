// The practice maker: random minimal puzzles, each walked with the techniques up to the one asked
// for until that one is needed. Minimal puzzles without symmetry need the rarer techniques more
// often than symmetric ones, and an attempt takes a few tenths of a millisecond, so that even a
// technique one puzzle in a few thousand needs comes within a second or two.
#include "solve/Practice.h"

#include "solve/Count.h"
#include "solve/Grade.h"
#include "solve/Search.h"
#include "solve/TechniqueTable.h"
#include "solve/Techniques.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

namespace solve
{
namespace
{
bool IsCancelled(const std::atomic<bool>* pCancel)
{
    return pCancel != nullptr && pCancel->load(std::memory_order_relaxed);
}

// The digits placed in each unit.
using CUnitDigits = std::array<CMask, kUnitCount>;

CUnitDigits UnitDigitsOf(const CDigits& digits)
{
    CUnitDigits placed{};
    for (int n = 0; n < kCellCount; ++n)
    {
        if (digits[n] != 0)
        {
            for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
            {
                placed[u] |= DigitBit(digits[n]);
            }
        }
    }
    return placed;
}

// Whether digit d may go in the empty cell m by the digits of its units.
bool Allows(const CUnitDigits& placed, int m, int d)
{
    return ((placed[RowUnit(RowOf(m))] | placed[ColumnUnit(ColumnOf(m))] |
             placed[BoxUnit(BoxOf(m))]) &
            DigitBit(d)) == 0;
}

// Whether digit d in the empty cell n follows from the digits by a single alone: then the
// puzzle with d there and the one without it have the same solutions, and no count is needed.
// placed: the digits of each unit.
bool IsForcedBySingle(const CDigits& digits, const CUnitDigits& placed, int n, int d)
{
    bool bNaked = true;
    for (int e = 1; e <= 9 && bNaked; ++e)
    {
        bNaked = e == d || !Allows(placed, n, e);
    }
    if (bNaked)
    {
        return true;
    }
    for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
    {
        const bool bElsewhere =
            std::any_of(kUnits[u].begin(), kUnits[u].end(),
                        [&](int m) { return m != n && digits[m] == 0 && Allows(placed, m, d); });
        if (!bElsewhere)
        {
            return true;
        }
    }
    return false;
}

// A random puzzle of exactly one solution from which no given can go without losing that.
std::optional<CDigits> RandomMinimalPuzzle(std::mt19937_64& random, CDigits& solution,
                                           const std::atomic<bool>* pCancel)
{
    CSearch search(1, kWorkBudget);
    search.SetRandom(&random);
    search.Run(CDigits{});
    solution = search.GetFirstSolution();
    std::array<int, kCellCount> order{};
    std::iota(order.begin(), order.end(), 0);
    Shuffle(order.data(), order.size(), random);
    CDigits digits = solution;
    for (int n : order)
    {
        if (IsCancelled(pCancel))
        {
            return std::nullopt;
        }
        const std::uint8_t d = digits[n];
        digits[n] = 0;
        if (!IsForcedBySingle(digits, UnitDigitsOf(digits), n, d) &&
            CountSolutions(CGrid(digits)).m_eCount != ECount::Unique)
        {
            digits[n] = d;
        }
    }
    return digits;
}
} // namespace

bool NeverNeeded(ETechnique eTechnique)
{
    // Two techniques that the walk of simplest steps does not come to on generated puzzles, so
    // a practice of them would always end in "no puzzle found": every multi-colouring a random
    // minimal puzzle offers is also an X-chain, which comes first in the table (none in 40,000
    // puzzles on each of nine seeds), and nested forcing nets are needed by next to no puzzle
    // (none in 40,000 either, 16 to 24 s of search). Hints still use them where they are needed.
    return eTechnique == ETechnique::MultiColouring || eTechnique == ETechnique::NestedForcingNet;
}

std::vector<ETechnique> PracticeTechniques()
{
    std::vector<ETechnique> techniques;
    for (const CTechnique& row : GetTechniques())
    {
        if (row.m_eLevel >= ELevel::Medium && !NeverNeeded(row.m_eTechnique))
        {
            techniques.push_back(row.m_eTechnique);
        }
    }
    return techniques;
}

namespace
{
// Attempt nAttempt of the seed: a random minimal puzzle from numbers of its own, so that the
// attempts can run in any order, on any thread, and still give the same puzzles.
std::optional<CPractice> TryAttempt(ETechnique eTechnique, std::uint64_t nSeed,
                                    std::uint64_t nAttempt, const std::atomic<bool>* pCancel)
{
    std::seed_seq seeds{static_cast<std::uint32_t>(nSeed), static_cast<std::uint32_t>(nSeed >> 32),
                        static_cast<std::uint32_t>(nAttempt),
                        static_cast<std::uint32_t>(nAttempt >> 32)};
    std::mt19937_64 random(seeds);
    CDigits solution{};
    const std::optional<CDigits> digits = RandomMinimalPuzzle(random, solution, pCancel);
    if (!digits)
    {
        return std::nullopt;
    }
    const CGrid givens(*digits);
    // The walk stops at the first step of the technique, or where the techniques up to it no
    // longer help: a harder one would be needed first.
    CView view(givens, ECount::Unique);
    CGrid board = givens;
    std::vector<CStep> steps;
    for (;;)
    {
        std::optional<CStep> step = FindInView(view, eTechnique);
        if (!step)
        {
            return std::nullopt;
        }
        if (step->m_eTechnique == eTechnique)
        {
            CPractice practice;
            practice.m_puzzle.m_givens = givens;
            practice.m_puzzle.m_solution = solution;
            practice.m_puzzle.m_nAttempts = static_cast<int>(nAttempt);
            practice.m_steps = std::move(steps);
            practice.m_start = board;
            practice.m_step = std::move(*step);
            return practice;
        }
        view.Apply(*step);
        ApplyStep(board, *step);
        steps.push_back(std::move(*step));
    }
}
} // namespace

std::optional<CPractice> MakePractice(ETechnique eTechnique, std::uint64_t nSeed,
                                      const std::atomic<bool>* pCancel, int nThreads)
{
    // The attempt of the lowest number that succeeds, whatever the number of threads: thread k
    // tries the attempts k, k + nThreads, ... and stops at its first success or once its next
    // attempt comes after a success found already.
    constexpr std::uint64_t kNoneYet = ~std::uint64_t{0};
    std::atomic<std::uint64_t> nBest{kNoneYet};
    std::mutex mutex;
    std::optional<CPractice> best;
    const auto work = [&](std::uint64_t nFirst, std::uint64_t nStride)
    {
        for (std::uint64_t nAttempt = nFirst;
             nAttempt < nBest.load() && nAttempt < kPracticeAttempts; nAttempt += nStride)
        {
            if (IsCancelled(pCancel))
            {
                return;
            }
            std::optional<CPractice> practice = TryAttempt(eTechnique, nSeed, nAttempt, pCancel);
            if (practice)
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (nAttempt < nBest.load())
                {
                    nBest.store(nAttempt);
                    best = std::move(practice);
                }
                return;
            }
        }
    };
    const std::uint64_t nStride = static_cast<std::uint64_t>(std::max(nThreads, 1));
    {
        std::vector<std::jthread> threads;
        for (std::uint64_t k = 1; k < nStride; ++k)
        {
            threads.emplace_back(work, k, nStride);
        }
        work(0, nStride);
    }
    if (!best || IsCancelled(pCancel))
    {
        return std::nullopt;
    }
    best->m_puzzle.m_grade = Grade(best->m_puzzle.m_givens, ELevel::Diabolical, ECount::Unique);
    return best;
}
} // namespace solve
