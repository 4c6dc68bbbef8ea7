// The search for a solution that fits a board's candidates, and the step common to every one.
#include "solve/Several.h"

#include "solve/Count.h"
#include "solve/Techniques.h"

namespace solve
{
namespace
{
enum class EFill
{
    Done,
    Stuck,
    Dead
};

// Places the singles of view until none is left; Dead when a cell or a unit's digit has no
// place left.
EFill FillSingles(CView& view)
{
    for (bool bChanged = true; bChanged;)
    {
        bChanged = false;
        for (int n = 0; n < kCellCount; ++n)
        {
            if (view.m_digits[n] != 0)
            {
                continue;
            }
            const CMask mask = view.Candidates(n);
            if (mask == 0)
            {
                return EFill::Dead;
            }
            if (CountDigits(mask) == 1)
            {
                view.Place(n, LowestDigit(mask));
                bChanged = true;
            }
        }
        for (int u = 0; u < kUnitCount; ++u)
        {
            for (int d = 1; d <= 9; ++d)
            {
                if ((view.m_placed[u] & DigitBit(d)) != 0)
                {
                    continue;
                }
                const CMask places = view.Places(u, d);
                if (places == 0)
                {
                    return EFill::Dead;
                }
                if (CountDigits(places) == 1)
                {
                    view.Place(UnitCell(u, __builtin_ctz(places)), d);
                    bChanged = true;
                }
            }
        }
    }
    for (std::uint8_t d : view.m_digits)
    {
        if (d == 0)
        {
            return EFill::Stuck;
        }
    }
    return EFill::Done;
}

// Depth first, the cell of fewest candidates first; nBudget counts the nodes left.
EFit Search(CView view, std::int64_t& nBudget)
{
    if (--nBudget < 0)
    {
        return EFit::Unknown;
    }
    switch (FillSingles(view))
    {
    case EFill::Done:
        // Singles never place a digit twice in a unit: the filled board keeps the rules.
        return EFit::Fits;
    case EFill::Dead:
        return EFit::NoFit;
    case EFill::Stuck:
        break;
    }
    int nBest = -1;
    for (int n = 0; n < kCellCount; ++n)
    {
        if (view.m_digits[n] == 0 &&
            (nBest < 0 || CountDigits(view.Candidates(n)) < CountDigits(view.Candidates(nBest))))
        {
            nBest = n;
        }
    }
    bool bUnknown = false;
    for (CMask mask = view.Candidates(nBest); mask != 0; mask &= static_cast<CMask>(mask - 1))
    {
        CView next = view;
        next.Place(nBest, LowestDigit(mask));
        const EFit eFit = Search(next, nBudget);
        if (eFit == EFit::Fits)
        {
            return eFit;
        }
        bUnknown = bUnknown || eFit == EFit::Unknown;
    }
    return bUnknown ? EFit::Unknown : EFit::NoFit;
}
} // namespace

EFit FitsSomeSolution(const CGrid& grid, std::int64_t nBudget)
{
    if (grid.BreaksRules())
    {
        return EFit::NoFit;
    }
    return Search(CView(grid), nBudget);
}

CCommonStep FindCommonStep(const CGrid& grid)
{
    CCommonStep common;
    switch (FitsSomeSolution(grid))
    {
    case EFit::NoFit:
        common.m_eResult = ECommon::NoFit;
        return common;
    case EFit::Unknown:
        common.m_eResult = ECommon::Unknown;
        return common;
    case EFit::Fits:
        break;
    }
    if (grid.IsFull())
    {
        common.m_eResult = ECommon::Solved;
        return common;
    }
    if (std::optional<CStep> step = FindTechniqueStep(grid, kLastTechnique, ECount::Several))
    {
        common.m_eResult = ECommon::Step;
        common.m_step = std::move(*step);
        return common;
    }
    common.m_eResult = ECommon::NoStep;
    return common;
}
} // namespace solve
