// The step finders in order of difficulty, applying a step, and the next step for a hint.
#include "solve/Step.h"

#include "solve/Techniques.h"

#include <algorithm>

namespace solve
{
CView::CView(const CGrid& grid)
{
    m_digits = grid.GetDigits();
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int m : kUnits[static_cast<std::size_t>(u)])
        {
            if (const int d = m_digits[static_cast<std::size_t>(m)])
            {
                m_placed[static_cast<std::size_t>(u)] |= DigitBit(d);
            }
        }
    }
    for (int n = 0; n < kCellCount; ++n)
    {
        if (m_digits[static_cast<std::size_t>(n)] != 0)
        {
            continue;
        }
        const CMask seen = m_placed[static_cast<std::size_t>(RowUnit(RowOf(n)))] |
                           m_placed[static_cast<std::size_t>(ColumnUnit(ColumnOf(n)))] |
                           m_placed[static_cast<std::size_t>(BoxUnit(BoxOf(n)))];
        m_candidates[static_cast<std::size_t>(n)] =
            static_cast<CMask>(grid.GetCandidates(n) & kAllDigits & ~seen);
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int j = 0; j < 9; ++j)
        {
            for (CMask mask = Candidates(UnitCell(u, j)); mask != 0;
                 mask &= static_cast<CMask>(mask - 1))
            {
                m_places[static_cast<std::size_t>(u)]
                        [static_cast<std::size_t>(__builtin_ctz(mask))] |=
                    static_cast<CMask>(1u << j);
            }
        }
    }
}

void CView::Strike(int n, int d)
{
    CMask& mask = m_candidates[static_cast<std::size_t>(n)];
    if ((mask & DigitBit(d)) == 0)
    {
        return;
    }
    mask = static_cast<CMask>(mask & ~DigitBit(d));
    const auto k = static_cast<std::size_t>(d - 1);
    m_places[static_cast<std::size_t>(RowUnit(RowOf(n)))][k] &=
        static_cast<CMask>(~(1u << PlaceInRow(n)));
    m_places[static_cast<std::size_t>(ColumnUnit(ColumnOf(n)))][k] &=
        static_cast<CMask>(~(1u << PlaceInColumn(n)));
    m_places[static_cast<std::size_t>(BoxUnit(BoxOf(n)))][k] &=
        static_cast<CMask>(~(1u << PlaceInBox(n)));
}

void CView::Place(int n, int d)
{
    for (CMask mask = Candidates(n); mask != 0; mask &= static_cast<CMask>(mask - 1))
    {
        Strike(n, LowestDigit(mask));
    }
    m_digits[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(d);
    for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
    {
        m_placed[static_cast<std::size_t>(u)] |= DigitBit(d);
    }
    for (int m : kPeers[static_cast<std::size_t>(n)])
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
    for (int n : kPeers[static_cast<std::size_t>(*cells.begin())])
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
bool FindWith(const CView& view, ETechnique eTechnique, CStep& step)
{
    step = CStep{};
    step.m_eTechnique = eTechnique;
    switch (eTechnique)
    {
    case ETechnique::NakedSingle:
        return FindNakedSingle(view, step);
    case ETechnique::HiddenSingleBox:
    case ETechnique::HiddenSingleRow:
    case ETechnique::HiddenSingleColumn:
        return FindHiddenSingle(view, eTechnique, step);
    case ETechnique::Pointing:
        return FindPointing(view, step);
    case ETechnique::Claiming:
        return FindClaiming(view, step);
    case ETechnique::NakedPair:
        return FindNakedSubset(view, 2, step);
    case ETechnique::HiddenPair:
        return FindHiddenSubset(view, 2, step);
    case ETechnique::NakedTriple:
        return FindNakedSubset(view, 3, step);
    case ETechnique::HiddenTriple:
        return FindHiddenSubset(view, 3, step);
    case ETechnique::XWing:
        return FindFish(view, 2, step);
    case ETechnique::NakedQuad:
        return FindNakedSubset(view, 4, step);
    case ETechnique::HiddenQuad:
        return FindHiddenSubset(view, 4, step);
    case ETechnique::Skyscraper:
        return FindSkyscraper(view, step);
    case ETechnique::TwoStringKite:
        return FindTwoStringKite(view, step);
    case ETechnique::Swordfish:
        return FindFish(view, 3, step);
    case ETechnique::XYWing:
        return FindXYWing(view, step);
    case ETechnique::XYZWing:
        return FindXYZWing(view, step);
    case ETechnique::WWing:
        return FindWWing(view, step);
    case ETechnique::SimpleColouring:
        return FindSimpleColouring(view, step);
    case ETechnique::Jellyfish:
        return FindFish(view, 4, step);
    case ETechnique::XChain:
        return FindXChain(view, step);
    case ETechnique::XYChain:
        return FindXYChain(view, step);
    }
    return false;
}

} // namespace

std::optional<CStep> FindInView(const CView& view, ETechnique eHardest)
{
    CStep step;
    for (int k = 0; k <= static_cast<int>(eHardest); ++k)
    {
        if (FindWith(view, static_cast<ETechnique>(k), step))
        {
            SortStrikes(step);
            return step;
        }
    }
    return std::nullopt;
}

std::optional<CStep> FindTechniqueStep(const CGrid& grid, ETechnique eHardest)
{
    return FindInView(CView(grid), eHardest);
}

std::optional<CStep> FindStepOf(const CGrid& grid, ETechnique eTechnique)
{
    CStep step;
    if (FindWith(CView(grid), eTechnique, step))
    {
        SortStrikes(step);
        return step;
    }
    return std::nullopt;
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

CHint FindStep(const CGrid& grid, const CDigits& solution)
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
    if (std::optional<CStep> step = FindTechniqueStep(grid))
    {
        hint.m_eResult = EHint::Step;
        hint.m_step = std::move(*step);
        return hint;
    }
    hint.m_eResult = EHint::NoStep;
    return hint;
}
} // namespace solve
