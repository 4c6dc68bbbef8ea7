// The search behind counting, solving and the generator's full grids. Internal to the engine.
//
// A sweep of singles, box-line interactions over bands and stacks, hidden singles and triads
// (a mini-row or mini-column holds exactly three digits) over each digit's band masks, repeated
// until nothing changes; then a branch on a digit's permutation in the band or stack with the
// fewest possibilities left. SearchKernel.h has the rules, the branching and what bounds the
// worst case. The kernel is built for the machine's baseline and, on x86-64, for AVX2; the
// processor decides which runs, and both give the same answers, the same first solution and the
// same work.
#pragma once

#include "solve/Grid.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

namespace solve
{
// Shuffles the items in place from the generator's numbers, the same way with every standard
// library (std::shuffle may differ between them), so that a seed means the same puzzle
// everywhere.
template <typename T> void Shuffle(T* pFirst, std::size_t nCount, std::mt19937_64& random)
{
    for (std::size_t k = nCount; k > 1; --k)
    {
        std::swap(pFirst[k - 1], pFirst[random() % k]);
    }
}

// The builds of the search: Portable for any processor, Avx2 for one with AVX2 (x86-64 only).
enum class ESearchPath
{
    Portable,
    Avx2
};

// Whether the path can run on this processor.
bool IsSearchPathAvailable(ESearchPath ePath);

class CSearch
{
public:
    // nLimit: stop at this many solutions; nBudget: stop after this much work, counted in
    // sweeps of the propagation (each a bounded amount of work).
    CSearch(int nLimit, std::int64_t nBudget);

    // Tries the choices of a branch in an order drawn from pRandom instead of the fixed one
    // (null: fixed), for random full grids.
    void SetRandom(std::mt19937_64* pRandom) { m_pRandom = pRandom; }

    // Runs with this build instead of the fastest the processor has (the tests compare them);
    // one that cannot run here is ignored.
    void SetPath(ESearchPath ePath);

    // Searches the digits of givens (0 empty).
    void Run(const CDigits& givens);

    int GetFound() const { return m_nFound; }
    bool IsOutOfBudget() const { return m_bOutOfBudget; }
    std::int64_t GetWork() const { return m_nWork; }
    const CDigits& GetFirstSolution() const { return m_first; }

private:
    int m_nLimit;
    std::int64_t m_nBudget;
    std::int64_t m_nWork = 0;
    int m_nFound = 0;
    bool m_bOutOfBudget = false;
    CDigits m_first{};
    std::mt19937_64* m_pRandom = nullptr;
    ESearchPath m_ePath;
};
} // namespace solve
