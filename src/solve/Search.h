// The backtracking search behind counting, solving and the generator's full grids: cell masks,
// naked and hidden singles propagated after every guess, the cell with the fewest candidates
// guessed first. Internal to the engine.
#pragma once

#include "solve/Grid.h"

#include <cstdint>
#include <random>

namespace solve
{
class CSearch
{
public:
    // nLimit: stop at this many solutions; nBudget: stop after this much work (nodes).
    CSearch(int nLimit, std::int64_t nBudget);

    // Tries the digits of a guess in an order drawn from pRandom instead of from 1 up (null:
    // from 1 up), for random full grids.
    void SetRandom(std::mt19937_64* pRandom) { m_pRandom = pRandom; }

    // Searches the digits of givens. False when they break the rules.
    void Run(const CDigits& givens);

    int GetFound() const { return m_nFound; }
    bool IsOutOfBudget() const { return m_bOutOfBudget; }
    std::int64_t GetWork() const { return m_nWork; }
    const CDigits& GetFirstSolution() const { return m_first; }

private:
    struct CState
    {
        std::array<CMask, kCellCount> m_candidates; // 0 for a filled cell
        CDigits m_digits;
        int m_nEmpty;
    };

    static bool Assign(CState& state, int n, int nDigit, int* pQueue, int& nQueue);
    bool Propagate(CState& state, int* pQueue, int nQueue);
    void Recurse(CState& state);

    int m_nLimit;
    std::int64_t m_nBudget;
    std::int64_t m_nWork = 0;
    int m_nFound = 0;
    bool m_bOutOfBudget = false;
    CDigits m_first{};
    std::mt19937_64* m_pRandom = nullptr;
};
} // namespace solve
