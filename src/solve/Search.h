// The backtracking search behind counting, solving and the generator's full grids. Internal to
// the engine.
//
// Each digit's possible places are three 27-bit masks, one per band of three rows (bit
// 9 * row-in-band + column); a placed digit keeps its cell there and leaves every other digit's
// masks. So every unit must keep at least one place of every digit, and a unit with one place
// that is still empty is a hidden single: the checks are a few mask operations per digit and
// band. After every guess the naked and hidden singles are placed until none is left; the
// guess goes to a cell of fewest candidates.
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

class CSearch
{
public:
    // nLimit: stop at this many solutions; nBudget: stop after this much work, counted in
    // propagation passes (each a bounded amount of work).
    CSearch(int nLimit, std::int64_t nBudget);

    // Tries the digits of a guess in an order drawn from pRandom instead of from 1 up (null:
    // from 1 up), for random full grids.
    void SetRandom(std::mt19937_64* pRandom) { m_pRandom = pRandom; }

    // Searches the digits of givens (0 empty).
    void Run(const CDigits& givens);

    int GetFound() const { return m_nFound; }
    bool IsOutOfBudget() const { return m_bOutOfBudget; }
    std::int64_t GetWork() const { return m_nWork; }
    const CDigits& GetFirstSolution() const { return m_first; }

private:
    struct CState
    {
        std::uint32_t m_places[9][3]; // [digit - 1][band]
        std::uint32_t m_empty[3];     // the cells still empty, per band
        // Per digit, the bands whose places changed since the last look at them.
        std::uint8_t m_changed[9];
    };

    static bool Place(CState& state, int d, int n);
    bool Propagate(CState& state);
    void Recurse(const CState& state);
    void Record(const CState& state);

    int m_nLimit;
    std::int64_t m_nBudget;
    std::int64_t m_nWork = 0;
    int m_nFound = 0;
    bool m_bOutOfBudget = false;
    CDigits m_first{};
    std::mt19937_64* m_pRandom = nullptr;
};
} // namespace solve
