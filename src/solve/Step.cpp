// The step finders tried in the technique table's order, applying a step, and the next step for
// a hint.
#include "solve/Step.h"

#include "solve/Cancel.h"
#include "solve/TechniqueTable.h"
#include "solve/Techniques.h"

#include <algorithm>

namespace solve
{
CView::CView(const CGrid& grid, ECount eCount)
{
    m_digits = grid.GetDigits();
    m_bUnique = eCount == ECount::Unique;
    for (int n = 0; n < kCellCount; ++n)
    {
        m_givens[n] = grid.IsGiven(n);
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int m : kUnits[u])
        {
            if (const int d = m_digits[m])
            {
                m_placed[u] |= DigitBit(d);
            }
        }
    }
    for (int n = 0; n < kCellCount; ++n)
    {
        if (m_digits[n] != 0)
        {
            continue;
        }
        const CMask seen = m_placed[RowUnit(RowOf(n))] | m_placed[ColumnUnit(ColumnOf(n))] |
                           m_placed[BoxUnit(BoxOf(n))];
        m_candidates[n] = static_cast<CMask>(grid.GetCandidates(n) & kAllDigits & ~seen);
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int j = 0; j < 9; ++j)
        {
            for (CMask mask = Candidates(UnitCell(u, j)); mask != 0;
                 mask &= static_cast<CMask>(mask - 1))
            {
                m_places[u][__builtin_ctz(mask)] |= static_cast<CMask>(1u << j);
            }
        }
    }
}

void CView::Strike(int n, int d)
{
    CMask& mask = m_candidates[n];
    if ((mask & DigitBit(d)) == 0)
    {
        return;
    }
    mask = static_cast<CMask>(mask & ~DigitBit(d));
    const int k = d - 1;
    m_places[RowUnit(RowOf(n))][k] &= static_cast<CMask>(~(1u << PlaceInRow(n)));
    m_places[ColumnUnit(ColumnOf(n))][k] &= static_cast<CMask>(~(1u << PlaceInColumn(n)));
    m_places[BoxUnit(BoxOf(n))][k] &= static_cast<CMask>(~(1u << PlaceInBox(n)));
}

void CView::Place(int n, int d)
{
    for (CMask mask = Candidates(n); mask != 0; mask &= static_cast<CMask>(mask - 1))
    {
        Strike(n, LowestDigit(mask));
    }
    m_digits[n] = static_cast<std::uint8_t>(d);
    for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
    {
        m_placed[u] |= DigitBit(d);
    }
    for (int m : kPeers[n])
    {
        Strike(m, d);
    }
}

void CView::Apply(const CStep& step)
{
    if (step.IsPlacement())
    {
        Place(step.m_nPlaceCell, step.m_nPlaceDigit);
    }
    for (const CCandidate& strike : step.m_strikes)
    {
        Strike(strike.m_nCell, strike.m_nDigit);
    }
}

bool StrikeSeenByAll(const CView& view, std::initializer_list<int> cells, int d, CStep& step)
{
    // Only the first cell's peers can see them all.
    bool bAny = false;
    for (int n : kPeers[*cells.begin()])
    {
        if (view.Has(n, d) &&
            std::all_of(cells.begin(), cells.end(), [n](int m) { return Sees(n, m); }))
        {
            step.m_strikes.push_back({n, d});
            bAny = true;
        }
    }
    return bAny;
}

void SortStrikes(CStep& step)
{
    std::sort(step.m_strikes.begin(), step.m_strikes.end(),
              [](const CCandidate& a, const CCandidate& b)
              { return a.m_nCell != b.m_nCell ? a.m_nCell < b.m_nCell : a.m_nDigit < b.m_nDigit; });
    step.m_strikes.erase(std::unique(step.m_strikes.begin(), step.m_strikes.end()),
                         step.m_strikes.end());
}

namespace
{
bool FindWith(const CView& view, const CTechnique& row, CStep& step)
{
    if (row.m_eBasis == EBasis::Uniqueness && !view.m_bUnique)
    {
        return false;
    }
    step = CStep{};
    step.m_eTechnique = row.m_eTechnique;
    if (!row.m_pFind(view, step))
    {
        return false;
    }
    step.m_bUniqueness = step.m_bUniqueness || row.m_eBasis == EBasis::Uniqueness;
    SortStrikes(step);
    return true;
}
} // namespace

std::optional<CStep> FindInView(const CView& view, ETechnique eHardest)
{
    CStep step;
    for (const CTechnique& row : GetTechniques())
    {
        // Between techniques: work cancelled gives up with no step.
        if (row.m_eTechnique > eHardest || IsCancelled())
        {
            break;
        }
        if (FindWith(view, row, step))
        {
            return step;
        }
    }
    return std::nullopt;
}

std::optional<CStep> FindInViewOf(const CView& view, ETechnique eTechnique)
{
    CStep step;
    if (FindWith(view, TechniqueOf(eTechnique), step))
    {
        return step;
    }
    return std::nullopt;
}

std::optional<CStep> FindTechniqueStep(const CGrid& grid, ETechnique eHardest, ECount eCount)
{
    return FindInView(CView(grid, eCount), eHardest);
}

std::optional<CStep> FindStepOf(const CGrid& grid, ETechnique eTechnique, ECount eCount)
{
    return FindInViewOf(CView(grid, eCount), eTechnique);
}

void ApplyStep(CGrid& grid, const CStep& step)
{
    if (step.IsPlacement())
    {
        grid.Place(step.m_nPlaceCell, step.m_nPlaceDigit);
    }
    for (const CCandidate& strike : step.m_strikes)
    {
        grid.Strike(strike.m_nCell, strike.m_nDigit);
    }
}

CHint FindStep(const CGrid& grid, const CDigits& solution, ECount eCount)
{
    CHint hint;
    hint.m_mistakes = FindMistakes(grid, solution);
    if (!hint.m_mistakes.empty())
    {
        hint.m_eResult = EHint::Mistake;
        return hint;
    }
    if (grid.IsFull())
    {
        hint.m_eResult = EHint::Solved;
        return hint;
    }
    if (std::optional<CStep> step = FindTechniqueStep(grid, kLastTechnique, eCount))
    {
        hint.m_eResult = EHint::Step;
        hint.m_step = std::move(*step);
        return hint;
    }
    hint.m_eResult = EHint::NoStep;
    return hint;
}
} // namespace solve
