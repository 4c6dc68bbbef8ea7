// Forcing chains and nets: the propagation run from each candidate taken as true and as false,
// and the conclusions its runs share, shortest first.
#include "solve/Forcing.h"
#include "solve/Cancel.h"
#include "solve/Techniques.h"

#include <algorithm>
#include <climits>

namespace solve
{
namespace
{
constexpr int kLiterals = 2 * 9 * kCellCount;

// The depth of each literal in each run, plus one (0: not found), capped to a byte.
class CRunDepths
{
public:
    explicit CRunDepths(std::size_t nRuns) : m_depths(nRuns * kLiterals, 0), m_known(nRuns) {}

    void Keep(std::size_t nRun, const CPropagation& propagation)
    {
        m_known[nRun] = propagation.Known();
        for (int nLiteral : propagation.Known())
        {
            m_depths[nRun * kLiterals + static_cast<std::size_t>(nLiteral)] =
                static_cast<std::uint8_t>(std::min(254, propagation.Depth(nLiteral)) + 1);
        }
    }
    int Depth(std::size_t nRun, int nLiteral) const
    {
        return m_depths[nRun * kLiterals + static_cast<std::size_t>(nLiteral)];
    }
    const std::vector<int>& Known(std::size_t nRun) const { return m_known[nRun]; }

private:
    std::vector<std::uint8_t> m_depths;
    std::vector<std::vector<int>> m_known;
};

// A conclusion about a candidate outside the premises that the view still shows.
bool Useful(const CView& view, int nLiteral)
{
    const int k = CandidateOf(nLiteral);
    return view.Has(k / 9, k % 9 + 1);
}
// Nested nets are costly: each run tries every candidate left in a net of its own. Only a
// candidate taken as true is tried, those of the cells with fewest digits first, and the search
// stops a few premises after the first contradiction, keeping the one shortest to tell that it
// saw: a nested net's text is all its facts, and the shallowest often takes twice the words.
constexpr std::size_t kNestedTriesAfterFirst = 12;

bool FindNested(const CView& view, std::vector<int> present, CForcing& best)
{
    std::stable_sort(
        present.begin(), present.end(),
        [&](int a, int b)
        { return CountDigits(view.Candidates(a / 9)) < CountDigits(view.Candidates(b / 9)); });
    CPropagation propagation(view);
    bool bFound = false;
    std::size_t nTriesLeft = present.size();
    for (int k : present)
    {
        // A nested run may take tens of milliseconds: cancelled work stops between them.
        if (IsCancelled())
        {
            return false;
        }
        if (nTriesLeft-- == 0)
        {
            break;
        }
        if (!propagation.Run({TrueLiteral(k)}, EPropagation::NestedNets))
        {
            continue;
        }
        if (!bFound)
        {
            nTriesLeft = kNestedTriesAfterFirst;
        }
        // The net that takes fewest words to tell, of those as short the shallowest: a nested
        // fact, told with the premise and the end of its own net, counts as five plain facts.
        int nLength = 0;
        for (const CFact& fact : propagation.Explain().m_facts)
        {
            nLength += fact.m_eRule == EFactRule::Nested ? 5 : 1;
        }
        const int nCost = 1000 * nLength + propagation.Contradiction().m_nDepth;
        if (nCost < best.m_nCost)
        {
            best.m_premises = {TrueLiteral(k)};
            best.m_conclusions = {FalseLiteral(k)};
            best.m_nCell = k / 9;
            best.m_nCost = nCost;
        }
        bFound = true;
    }
    return bFound;
}
// The other candidates a verity's branches all strike as shortly as its conclusion: struck by
// the same step.
void AddEquallyShortStrikes(const CView& view, EPropagation eMode, CPropagation& propagation,
                            CForcing& forcing)
{
    std::vector<std::vector<int>> depths;
    for (int nPremise : forcing.m_premises)
    {
        propagation.Run({nPremise}, eMode);
        std::vector<int> depth(2 * 9 * kCellCount, -1);
        for (int nLiteral : propagation.Known())
        {
            depth[nLiteral] = propagation.Depth(nLiteral);
        }
        depths.push_back(std::move(depth));
    }
    for (int nLiteral = 0; nLiteral < 2 * 9 * kCellCount; nLiteral += 2)
    {
        if (nLiteral == forcing.m_conclusions[0] || !Useful(view, nLiteral))
        {
            continue;
        }
        int nCost = 0;
        for (const std::vector<int>& depth : depths)
        {
            nCost = depth[nLiteral] < 0 || nCost < 0 ? -1 : nCost + depth[nLiteral];
        }
        const int k = CandidateOf(nLiteral);
        const bool bPremise = std::any_of(forcing.m_premises.begin(), forcing.m_premises.end(),
                                          [k](int nPremise) { return CandidateOf(nPremise) == k; });
        if (nCost == forcing.m_nCost && !bPremise)
        {
            forcing.m_conclusions.push_back(nLiteral);
        }
    }
}
} // namespace

bool FindForcing(const CView& view, EPropagation eMode, CForcing& best)
{
    CPropagation propagation(view);
    std::vector<int> present;
    std::vector<int> slot(9 * kCellCount, -1);
    for (int n = 0; n < kCellCount; ++n)
    {
        for (CMask mask = view.Candidates(n); mask != 0; mask &= static_cast<CMask>(mask - 1))
        {
            const int k = CCandidateSet::Index(n, LowestDigit(mask));
            slot[k] = static_cast<int>(present.size());
            present.push_back(k);
        }
    }
    best = CForcing{};
    best.m_nCost = INT_MAX;
    if (eMode == EPropagation::NestedNets)
    {
        return FindNested(view, present, best);
    }
    // The shortest wins; of equally short ones a cell's, then a unit's, then a candidate's
    // two ways, then a contradiction, which says less about the rest of the board.
    const auto rank = [](EForcingKind eKind)
    {
        switch (eKind)
        {
        case EForcingKind::Cell:
            return 0;
        case EForcingKind::Unit:
            return 1;
        case EForcingKind::Digit:
            return 2;
        case EForcingKind::Contradiction:
            break;
        }
        return 3;
    };
    bool bFound = false;
    const auto consider = [&](const CForcing& forcing)
    {
        const int nRank = rank(forcing.m_eKind);
        const int nBestRank = rank(best.m_eKind);
        if (!bFound || forcing.m_nCost < best.m_nCost ||
            (forcing.m_nCost == best.m_nCost &&
             (nRank < nBestRank || (nRank == nBestRank && forcing.m_nLongest < best.m_nLongest))))
        {
            best = forcing;
            bFound = true;
        }
    };
    const auto contradiction = [&](int nPremise)
    {
        CForcing forcing;
        forcing.m_premises = {nPremise};
        forcing.m_conclusions = {nPremise ^ 1};
        forcing.m_nCell = CandidateOf(nPremise) / 9;
        forcing.m_nLongest = propagation.Contradiction().m_nDepth - 1;
        forcing.m_nCost = 2 * forcing.m_nLongest;
        consider(forcing);
    };
    // Each candidate taken as true.
    CRunDepths trueRuns(present.size());
    std::vector<bool> contradicts(present.size(), false);
    for (std::size_t i = 0; i < present.size(); ++i)
    {
        // Hundreds of runs a search: cancelled work stops between them, with nothing found.
        if (IsCancelled())
        {
            return false;
        }
        const int k = present[i];
        if (propagation.Run({TrueLiteral(k)}, eMode))
        {
            contradicts[i] = true;
            contradiction(TrueLiteral(k));
        }
        else
        {
            trueRuns.Keep(i, propagation);
        }
    }
    // Each taken as false: a contradiction places it; what both ways give is true.
    for (std::size_t i = 0; i < present.size(); ++i)
    {
        if (IsCancelled())
        {
            return false;
        }
        const int k = present[i];
        if (propagation.Run({FalseLiteral(k)}, eMode))
        {
            contradiction(FalseLiteral(k));
            continue;
        }
        if (contradicts[i])
        {
            continue;
        }
        for (int nLiteral : propagation.Known())
        {
            const int nTrueDepth = trueRuns.Depth(i, nLiteral);
            if (nTrueDepth == 0 || CandidateOf(nLiteral) == k || !Useful(view, nLiteral))
            {
                continue;
            }
            CForcing forcing;
            forcing.m_eKind = EForcingKind::Digit;
            forcing.m_premises = {TrueLiteral(k), FalseLiteral(k)};
            forcing.m_conclusions = {nLiteral};
            forcing.m_nCell = k / 9;
            forcing.m_nDigit = k % 9 + 1;
            forcing.m_nCost = nTrueDepth - 1 + propagation.Depth(nLiteral);
            forcing.m_nLongest = std::max(nTrueDepth - 1, propagation.Depth(nLiteral));
            consider(forcing);
        }
    }
    // What every branch of a cell's digits, or of a unit's places of a digit, gives. A branch
    // that contradicts is a step of its own, found above.
    const auto shared = [&](const std::vector<int>& branches, CForcing forcing)
    {
        for (int k : branches)
        {
            if (contradicts[static_cast<std::size_t>(slot[k])])
            {
                return;
            }
        }
        const std::size_t nFirst = static_cast<std::size_t>(slot[branches.front()]);
        for (int nLiteral : trueRuns.Known(nFirst))
        {
            int nCost = 0;
            int nLongest = 0;
            for (int k : branches)
            {
                const int nDepth = trueRuns.Depth(static_cast<std::size_t>(slot[k]), nLiteral);
                if (nDepth == 0)
                {
                    nCost = -1;
                    break;
                }
                nCost += nDepth - 1;
                nLongest = std::max(nLongest, nDepth - 1);
            }
            if (nCost < 0 || nCost > best.m_nCost || !Useful(view, nLiteral))
            {
                continue;
            }
            forcing.m_premises.clear();
            for (int k : branches)
            {
                forcing.m_premises.push_back(TrueLiteral(k));
            }
            forcing.m_conclusions = {nLiteral};
            forcing.m_nCost = nCost;
            forcing.m_nLongest = nLongest;
            consider(forcing);
        }
    };
    std::vector<int> branches;
    for (int n = 0; n < kCellCount; ++n)
    {
        branches.clear();
        for (CMask mask = view.Candidates(n); mask != 0; mask &= static_cast<CMask>(mask - 1))
        {
            branches.push_back(CCandidateSet::Index(n, LowestDigit(mask)));
        }
        if (branches.size() >= 2)
        {
            CForcing forcing;
            forcing.m_eKind = EForcingKind::Cell;
            forcing.m_nCell = n;
            shared(branches, forcing);
        }
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int d = 1; d <= 9; ++d)
        {
            branches.clear();
            for (CMask mask = view.Places(u, d); mask != 0; mask &= static_cast<CMask>(mask - 1))
            {
                branches.push_back(CCandidateSet::Index(UnitCell(u, __builtin_ctz(mask)), d));
            }
            if (branches.size() >= 2)
            {
                CForcing forcing;
                forcing.m_eKind = EForcingKind::Unit;
                forcing.m_nUnit = u;
                forcing.m_nDigit = d;
                shared(branches, forcing);
            }
        }
    }
    if (bFound && best.m_eKind != EForcingKind::Contradiction && !IsTrue(best.m_conclusions[0]))
    {
        AddEquallyShortStrikes(view, eMode, propagation, best);
    }
    return bFound;
}

std::vector<CBranch> ExplainForcing(const CView& view, EPropagation eMode, const CForcing& forcing)
{
    CPropagation propagation(view);
    propagation.KeepNested(true);
    std::vector<CBranch> branches;
    for (int nPremise : forcing.m_premises)
    {
        const bool bContradiction = propagation.Run({nPremise}, eMode);
        branches.push_back(
            propagation.Explain(bContradiction ? std::vector<int>{} : forcing.m_conclusions));
    }
    return branches;
}

namespace
{
// The step of a forcing: its conclusion, its branches, and the same facts as nodes and links.
void MakeForcingStep(const CView& view, EPropagation eMode, const CForcing& forcing, CStep& step)
{
    for (int nConclusion : forcing.m_conclusions)
    {
        const int k = CandidateOf(nConclusion);
        if (IsTrue(nConclusion))
        {
            step.m_nPlaceCell = k / 9;
            step.m_nPlaceDigit = k % 9 + 1;
        }
        else
        {
            step.m_strikes.push_back({k / 9, k % 9 + 1});
        }
    }
    for (int nPremise : forcing.m_premises)
    {
        const int n = CandidateOf(nPremise) / 9;
        if (std::find(step.m_cells.begin(), step.m_cells.end(), n) == step.m_cells.end())
        {
            step.m_cells.push_back(n);
        }
        step.m_digits |= DigitBit(CandidateOf(nPremise) % 9 + 1);
    }
    if (forcing.m_eKind == EForcingKind::Unit)
    {
        step.m_units = {forcing.m_nUnit};
    }
    step.m_branches = ExplainForcing(view, eMode, forcing);
    for (const CBranch& branch : step.m_branches)
    {
        const int nFirst = static_cast<int>(step.m_nodes.size());
        for (const CFact& fact : branch.m_facts)
        {
            CNode node;
            node.m_nDigit = fact.m_candidate.m_nDigit;
            node.m_cells = {fact.m_candidate.m_nCell};
            const int nNode = static_cast<int>(step.m_nodes.size());
            step.m_nodes.push_back(node);
            // A fact that one fact gives is joined to it by a link: weak from a digit placed to
            // one it strikes, strong from a struck digit to the other of a cell's two or of a
            // unit's two places. A net's fact that rests on several has no link of that kind.
            const bool bOneReason = fact.m_reasons.size() == 1;
            if (bOneReason && fact.m_eRule != EFactRule::Nested &&
                branch.m_facts[fact.m_reasons.front()].m_bTrue != fact.m_bTrue)
            {
                step.m_links.push_back({nFirst + fact.m_reasons.front(), nNode,
                                        fact.m_bTrue ? ELink::Strong : ELink::Weak});
            }
        }
    }
}

bool FindWithMode(const CView& view, EPropagation eMode, CStep& step)
{
    CForcing forcing;
    if (!FindForcing(view, eMode, forcing))
    {
        return false;
    }
    MakeForcingStep(view, eMode, forcing, step);
    // A nested net's explanation cut short by a cancel would not hold: no step then.
    return !IsCancelled();
}
} // namespace

bool FindForcingChain(const CView& view, CStep& step)
{
    return FindWithMode(view, EPropagation::Chains, step);
}

bool FindForcingNet(const CView& view, CStep& step)
{
    return FindWithMode(view, EPropagation::Nets, step);
}

bool FindNestedForcingNet(const CView& view, CStep& step)
{
    return FindWithMode(view, EPropagation::NestedNets, step);
}
} // namespace solve
