// The typo search: each given taken away, then each changed, and the solutions counted.
#include "solve/Typo.h"

#include "solve/Count.h"

#include <algorithm>

namespace solve
{
namespace
{
bool IsCancelled(const std::atomic<bool>* pCancel)
{
    // Relaxed order is enough: the flag is only polled and no other data is read on the strength
    // of it.
    return pCancel != nullptr && pCancel->load(std::memory_order_relaxed);
}

bool HasOneSolution(const CDigits& digits)
{
    return CountSolutions(CGrid(digits)).m_eCount == ECount::Unique;
}
} // namespace

std::optional<std::vector<CTypo>> FindTypos(const CGrid& grid, const std::atomic<bool>* pCancel)
{
    // Only the givens are tested, so digits the player filled in cannot sway a count.
    const CDigits givens = grid.Givens().GetDigits();
    std::vector<CTypo> typos;
    for (int n = 0; n < kCellCount; ++n)
    {
        if (givens[n] == 0)
        {
            continue;
        }
        // Polled before each count, so a count under way finishes first; the typos found so far
        // are dropped.
        if (IsCancelled(pCancel))
        {
            return std::nullopt;
        }
        CDigits without = givens;
        without[n] = 0;
        if (HasOneSolution(without))
        {
            typos.push_back({n, givens[n], 0});
        }
    }
    // The second loop appends to the same vector, so this fixes where the removals end.
    const std::size_t nRemovals = typos.size();
    for (int n = 0; n < kCellCount; ++n)
    {
        const bool bRemoval =
            std::any_of(typos.begin(), typos.begin() + static_cast<std::ptrdiff_t>(nRemovals),
                        [n](const CTypo& typo) { return typo.m_nCell == n; });
        if (givens[n] == 0 || bRemoval)
        {
            continue;
        }
        CDigits changed = givens;
        changed[n] = 0;
        // With the cell emptied, only its peers limit the digits: if they hold 1, 2, 3 and 5 and
        // the given is 5, then 4, 6, 7, 8 and 9 are counted.
        const CMask allowed = CGrid(changed).RuleCandidates(n);
        for (int d = 1; d <= 9; ++d)
        {
            if (d == givens[n] || (allowed & DigitBit(d)) == 0)
            {
                continue;
            }
            if (IsCancelled(pCancel))
            {
                return std::nullopt;
            }
            changed[n] = static_cast<std::uint8_t>(d);
            if (HasOneSolution(changed))
            {
                typos.push_back({n, givens[n], d});
            }
        }
    }
    return typos;
}
} // namespace solve
