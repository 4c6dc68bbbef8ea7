// The step that strikes a candidate: the singles looked for around the candidate itself, every
// other technique's steps one after another, and the walk that finds a later one.
#include "solve/Striking.h"

#include "solve/Cancel.h"
#include "solve/TechniqueTable.h"
#include "solve/Techniques.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace solve
{
namespace
{
using CCellSet = std::bitset<kCellCount>;

CStep Placement(ETechnique eTechnique, int nUnit, int n, int d)
{
    CStep step;
    step.m_eTechnique = eTechnique;
    step.m_units = {nUnit};
    step.m_cells = {n};
    step.m_digits = DigitBit(d);
    step.m_nPlaceCell = n;
    step.m_nPlaceDigit = d;
    return step;
}

// A naked single that strikes candidate: its digit the last one left in a cell that sees it.
// (Its own cell shows it beside the digit it is asked about, so it is no naked single there.)
std::optional<CStep> NakedSingleStriking(const CView& view, const CCandidate& candidate)
{
    for (int m : kPeers[candidate.m_nCell])
    {
        if (view.m_digits[m] == 0 && view.Candidates(m) == DigitBit(candidate.m_nDigit))
        {
            return Placement(ETechnique::NakedSingle, BoxUnit(BoxOf(m)), m, candidate.m_nDigit);
        }
    }
    return std::nullopt;
}

// A hidden single in the units from nFirstUnit on that strikes candidate: another digit's one
// place in a unit of its cell, or its own digit's one place in a unit of a cell that sees it.
std::optional<CStep> HiddenSingleStriking(const CView& view, ETechnique eTechnique, int nFirstUnit,
                                          const CCandidate& candidate)
{
    const int n = candidate.m_nCell;
    const int d = candidate.m_nDigit;
    for (int u = nFirstUnit; u < nFirstUnit + 9; ++u)
    {
        for (int e = 1; e <= 9; ++e)
        {
            const CMask places = view.Places(u, e);
            if ((view.m_placed[u] & DigitBit(e)) != 0 || CountDigits(places) != 1)
            {
                continue;
            }
            const int m = UnitCell(u, __builtin_ctz(places));
            if ((m == n && e != d) || (e == d && Sees(m, n)))
            {
                return Placement(eTechnique, u, m, e);
            }
        }
    }
    return std::nullopt;
}

// The cells a step reads of the board: those of its units and its pattern, and of the units
// that hold both ends of a link of one digit. A step found after other strikes is one of the
// board as it was only where none of those strikes lies among them.
CCellSet ReadCells(const CStep& step)
{
    CCellSet cells;
    for (int u : step.m_units)
    {
        for (int n : kUnits[u])
        {
            cells.set(static_cast<std::size_t>(n));
        }
    }
    for (int n : step.m_cells)
    {
        cells.set(static_cast<std::size_t>(n));
    }
    for (const CNode& node : step.m_nodes)
    {
        for (int n : node.m_cells)
        {
            cells.set(static_cast<std::size_t>(n));
        }
        for (int n : node.m_setCells)
        {
            cells.set(static_cast<std::size_t>(n));
        }
    }
    for (const CLink& link : step.m_links)
    {
        const CNode& from = step.m_nodes[static_cast<std::size_t>(link.m_nFrom)];
        const CNode& to = step.m_nodes[static_cast<std::size_t>(link.m_nTo)];
        if (from.m_nDigit != to.m_nDigit)
        {
            continue;
        }
        for (int u = 0; u < kUnitCount; ++u)
        {
            const auto inUnit = [u](int n)
            { return std::find(kUnits[u].begin(), kUnits[u].end(), n) != kUnits[u].end(); };
            if (std::all_of(from.m_cells.begin(), from.m_cells.end(), inUnit) &&
                std::all_of(to.m_cells.begin(), to.m_cells.end(), inUnit))
            {
                for (int n : kUnits[u])
                {
                    cells.set(static_cast<std::size_t>(n));
                }
            }
        }
    }
    return cells;
}

// The steps of one technique a view shows, one after another: each found step is made on a copy
// of the view, so that the finder goes on to the next; a step that rests on a cell an earlier
// step changed is passed over.
std::optional<CStep> TechniqueStepStriking(const CView& start, ETechnique eTechnique,
                                           const CCandidate& candidate)
{
    // Enough for every step of a technique that a board shows at once.
    constexpr int kMaxSteps = 60;
    CView view = start;
    CCellSet changed;
    for (int k = 0; k < kMaxSteps && !IsCancelled(); ++k)
    {
        std::optional<CStep> step = FindInViewOf(view, eTechnique);
        if (!step)
        {
            return std::nullopt;
        }
        if (StepStrikes(*step, candidate) && (ReadCells(*step) & changed).none())
        {
            return step;
        }
        if (step->IsPlacement())
        {
            changed.set(static_cast<std::size_t>(step->m_nPlaceCell));
            for (int m : kPeers[step->m_nPlaceCell])
            {
                changed.set(static_cast<std::size_t>(m));
            }
        }
        for (const CCandidate& strike : step->m_strikes)
        {
            changed.set(static_cast<std::size_t>(strike.m_nCell));
        }
        view.Apply(*step);
        if (!view.Has(candidate.m_nCell, candidate.m_nDigit))
        {
            // A step of its own technique took it: one that the board shows only after another.
            return std::nullopt;
        }
    }
    return std::nullopt;
}
} // namespace

bool StepStrikes(const CStep& step, const CCandidate& candidate)
{
    if (step.IsPlacement() &&
        ((step.m_nPlaceCell == candidate.m_nCell && step.m_nPlaceDigit != candidate.m_nDigit) ||
         (step.m_nPlaceDigit == candidate.m_nDigit && Sees(step.m_nPlaceCell, candidate.m_nCell))))
    {
        return true;
    }
    return std::find(step.m_strikes.begin(), step.m_strikes.end(), candidate) !=
           step.m_strikes.end();
}

std::optional<CStep> FindStepStriking(const CGrid& grid, const CCandidate& candidate, ECount eCount,
                                      ETechnique eHardest)
{
    const CView view(grid, eCount);
    if (view.m_digits[candidate.m_nCell] != 0 || !view.Has(candidate.m_nCell, candidate.m_nDigit))
    {
        return std::nullopt;
    }
    for (const CTechnique& row : GetTechniques())
    {
        if (row.m_eTechnique > eHardest)
        {
            break;
        }
        if (row.m_eBasis == EBasis::Uniqueness && !view.m_bUnique)
        {
            continue;
        }
        std::optional<CStep> step;
        switch (row.m_eTechnique)
        {
        case ETechnique::NakedSingle:
            step = NakedSingleStriking(view, candidate);
            break;
        case ETechnique::HiddenSingleBox:
            step = HiddenSingleStriking(view, row.m_eTechnique, BoxUnit(0), candidate);
            break;
        case ETechnique::HiddenSingleRow:
            step = HiddenSingleStriking(view, row.m_eTechnique, RowUnit(0), candidate);
            break;
        case ETechnique::HiddenSingleColumn:
            step = HiddenSingleStriking(view, row.m_eTechnique, ColumnUnit(0), candidate);
            break;
        default:
            if (row.m_eTechnique <= kStrikingEveryStep)
            {
                step = TechniqueStepStriking(view, row.m_eTechnique, candidate);
            }
            else
            {
                step = FindInViewOf(view, row.m_eTechnique);
                if (step && !StepStrikes(*step, candidate))
                {
                    step.reset();
                }
            }
            break;
        }
        if (step)
        {
            return step;
        }
    }
    return std::nullopt;
}

std::optional<CStep> FindLaterStepStriking(const CGrid& grid, const CCandidate& candidate,
                                           ECount eCount, int nMaxSteps)
{
    CView view(grid, eCount);
    for (int k = 0; k < nMaxSteps && view.Has(candidate.m_nCell, candidate.m_nDigit); ++k)
    {
        std::optional<CStep> step = FindInView(view, kLastTechnique);
        if (!step || IsCancelled())
        {
            return std::nullopt;
        }
        if (StepStrikes(*step, candidate))
        {
            return step;
        }
        view.Apply(*step);
    }
    return std::nullopt;
}
} // namespace solve
