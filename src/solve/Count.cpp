// Counting and solving through the bounded search.
#include "solve/Count.h"

#include "solve/Search.h"

#include <algorithm>

namespace solve
{
CCount CountSolutions(const CGrid& givens, int nLimit)
{
    CSearch search(std::max(nLimit, 2), kWorkBudget);
    search.Run(givens.GetDigits());
    CCount count;
    count.m_nFound = search.GetFound();
    count.m_nWork = search.GetWork();
    if (count.m_nFound > 0)
    {
        count.m_solution = search.GetFirstSolution();
    }
    if (count.m_nFound >= 2)
    {
        count.m_eCount = ECount::Several;
    }
    else if (search.IsOutOfBudget())
    {
        count.m_eCount = ECount::Unknown;
    }
    else
    {
        count.m_eCount = count.m_nFound == 1 ? ECount::Unique : ECount::None;
    }
    return count;
}

std::optional<CDigits> Solve(const CGrid& givens)
{
    CSearch search(1, kWorkBudget);
    search.Run(givens.GetDigits());
    if (search.GetFound() == 0)
    {
        return std::nullopt;
    }
    return search.GetFirstSolution();
}
} // namespace solve
