// The bitmask search: propagation of singles and guessing on the most constrained cell.
#include "solve/Search.h"

#include <algorithm>

namespace solve
{
CSearch::CSearch(int nLimit, std::int64_t nBudget) : m_nLimit(nLimit), m_nBudget(nBudget)
{
}

// Puts nDigit into the empty cell n and strikes it from the peers; a peer left with one
// candidate is queued, one left with none is a contradiction (false).
bool CSearch::Assign(CState& state, int n, int nDigit, int* pQueue, int& nQueue)
{
    const auto k = static_cast<std::size_t>(n);
    if (state.m_digits[k] != 0)
    {
        return state.m_digits[k] == nDigit;
    }
    const CMask bit = DigitBit(nDigit);
    if ((state.m_candidates[k] & bit) == 0)
    {
        return false;
    }
    state.m_digits[k] = static_cast<std::uint8_t>(nDigit);
    state.m_candidates[k] = 0;
    --state.m_nEmpty;
    for (int m : kPeers[k])
    {
        CMask& peer = state.m_candidates[static_cast<std::size_t>(m)];
        if ((peer & bit) != 0)
        {
            peer = static_cast<CMask>(peer & ~bit);
            if (peer == 0)
            {
                return false;
            }
            if ((peer & (peer - 1)) == 0)
            {
                pQueue[nQueue++] = m;
            }
        }
        else if (state.m_digits[static_cast<std::size_t>(m)] == nDigit)
        {
            return false;
        }
    }
    return true;
}

// Places every queued naked single, then every hidden single of the units, until neither is
// left. False on a contradiction.
bool CSearch::Propagate(CState& state, int* pQueue, int nQueue)
{
    for (;;)
    {
        while (nQueue > 0)
        {
            const int n = pQueue[--nQueue];
            const CMask mask = state.m_candidates[static_cast<std::size_t>(n)];
            if (state.m_digits[static_cast<std::size_t>(n)] != 0)
            {
                continue;
            }
            if (mask == 0 || !Assign(state, n, LowestDigit(mask), pQueue, nQueue))
            {
                return false;
            }
        }
        if (state.m_nEmpty == 0)
        {
            return true;
        }
        bool bPlaced = false;
        for (const CUnitCells& cells : kUnits)
        {
            CMask once = 0;
            CMask twice = 0;
            CMask placed = 0;
            for (int m : cells)
            {
                const auto k = static_cast<std::size_t>(m);
                if (const int d = state.m_digits[k])
                {
                    placed |= DigitBit(d);
                }
                else
                {
                    const CMask mask = state.m_candidates[k];
                    twice |= once & mask;
                    once |= mask;
                }
            }
            if ((once | placed) != kAllDigits)
            {
                return false;
            }
            CMask single = static_cast<CMask>(once & ~twice & ~placed);
            while (single != 0)
            {
                const int d = LowestDigit(single);
                single &= static_cast<CMask>(single - 1);
                // The place can be gone: a cell that was the only place of two digits.
                const int* pCell = std::find_if(
                    cells.begin(), cells.end(),
                    [&](int m) {
                        return (state.m_candidates[static_cast<std::size_t>(m)] & DigitBit(d)) != 0;
                    });
                if (pCell == cells.end() || !Assign(state, *pCell, d, pQueue, nQueue))
                {
                    return false;
                }
                bPlaced = true;
            }
            if (nQueue > 0)
            {
                break;
            }
        }
        if (!bPlaced && nQueue == 0)
        {
            return true;
        }
    }
}

void CSearch::Recurse(CState& state)
{
    if (state.m_nEmpty == 0)
    {
        if (m_nFound == 0)
        {
            m_first = state.m_digits;
        }
        ++m_nFound;
        return;
    }
    // The empty cell with the fewest candidates; two is the fewest there can be here.
    int nBest = -1;
    int nFewest = 10;
    for (int n = 0; n < kCellCount && nFewest > 2; ++n)
    {
        const CMask mask = state.m_candidates[static_cast<std::size_t>(n)];
        if (state.m_digits[static_cast<std::size_t>(n)] == 0)
        {
            const int nCount = CountDigits(mask);
            if (nCount < nFewest)
            {
                nFewest = nCount;
                nBest = n;
            }
        }
    }
    int order[9];
    int nDigits = 0;
    for (CMask mask = state.m_candidates[static_cast<std::size_t>(nBest)]; mask != 0;
         mask &= static_cast<CMask>(mask - 1))
    {
        order[nDigits++] = LowestDigit(mask);
    }
    if (m_pRandom != nullptr)
    {
        std::shuffle(order, order + nDigits, *m_pRandom);
    }
    for (int k = 0; k < nDigits; ++k)
    {
        if (m_nFound >= m_nLimit || m_bOutOfBudget)
        {
            return;
        }
        if (++m_nWork > m_nBudget)
        {
            m_bOutOfBudget = true;
            return;
        }
        CState next = state;
        int queue[kCellCount * 2];
        int nQueue = 0;
        if (Assign(next, nBest, order[k], queue, nQueue) && Propagate(next, queue, nQueue))
        {
            Recurse(next);
        }
    }
}

void CSearch::Run(const CDigits& givens)
{
    CState state;
    state.m_candidates.fill(kAllDigits);
    state.m_digits.fill(0);
    state.m_nEmpty = kCellCount;
    int queue[kCellCount * 2];
    int nQueue = 0;
    ++m_nWork;
    for (int n = 0; n < kCellCount; ++n)
    {
        const int d = givens[static_cast<std::size_t>(n)];
        if (d >= 1 && d <= 9 && !Assign(state, n, d, queue, nQueue))
        {
            return;
        }
    }
    if (Propagate(state, queue, nQueue))
    {
        Recurse(state);
    }
}
} // namespace solve
