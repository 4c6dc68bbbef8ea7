// Almost locked sets: ALS-XZ (two sets joined by a digit that cannot be in both, or by two),
// the ALS-XY-wing (three sets), ALS chains (more), chains of candidates, groups and sets
// together, and the death blossom (a cell whose every digit is joined to a set).
#include "solve/Cancel.h"
#include "solve/ChainSearch.h"
#include "solve/Techniques.h"

#include <algorithm>

namespace solve
{
namespace
{
constexpr int kAnyLength = 1000;

// The sets of an ALS chain are joined only to each other; a cell of two candidates counts as a
// set of one cell.
CGraphKinds SetsOnly()
{
    CGraphKinds kinds;
    kinds.m_bCandidates = false;
    kinds.m_bAls = true;
    kinds.m_bSingleCellAls = true;
    return kinds;
}

bool FindSetChain(const CView& view, int nMinLinks, int nMaxLinks, CStep& step)
{
    const CChainGraph& graph = GraphOf(view, SetsOnly());
    CChainFound found;
    if (!FindShortestChain(graph, view, EChainShape::Open, nMinLinks, nMaxLinks, found))
    {
        return false;
    }
    MakeChainStep(graph, found, step);
    return true;
}
} // namespace

bool FindAlsXz(const CView& view, CStep& step)
{
    // Two sets joined by one digit that cannot be in both (an open chain of three links), or by
    // two (a loop of four), the doubly linked one where it strikes more.
    const CChainGraph& graph = GraphOf(view, SetsOnly());
    CChainFound single;
    CChainFound twice;
    const bool bSingle = FindShortestChain(graph, view, EChainShape::Open, 3, 3, single);
    const bool bTwice = FindShortestChain(graph, view, EChainShape::Continuous, 4, 4, twice);
    if (!bSingle && !bTwice)
    {
        return false;
    }
    const bool bUseTwice =
        bTwice && (!bSingle || twice.m_strikes.Count() > single.m_strikes.Count());
    MakeChainStep(graph, bUseTwice ? twice : single, step);
    step.m_nVariant = bUseTwice ? 1 : 0;
    return true;
}

bool FindAlsXyWing(const CView& view, CStep& step)
{
    return FindSetChain(view, 5, 5, step);
}

bool FindAlsChain(const CView& view, CStep& step)
{
    return FindSetChain(view, 7, kAnyLength, step);
}

bool FindAlsAic(const CView& view, CStep& step)
{
    CGraphKinds kinds;
    kinds.m_bGroups = true;
    kinds.m_bAls = true;
    const CChainGraph& graph = GraphOf(view, kinds);
    CChainFound found;
    if (!FindShortestChain(graph, view, EChainShape::Open, 3, kAnyLength, found))
    {
        return false;
    }
    MakeChainStep(graph, found, step);
    return true;
}

bool FindDeathBlossom(const CView& view, CStep& step)
{
    // A stem cell, and for each of its digits d a set (a petal) that holds d only in cells
    // that see the stem, and holds z: whichever digit the stem holds, that petal loses it and
    // so holds z. A z that sees every z of every petal is false. The petals with fewest cells
    // in all, then most strikes.
    const std::vector<CAls> sets = FindAlmostLockedSets(view, 5);
    // seen[i][d - 1]: the cells that see every cell of set i holding d.
    std::vector<std::array<CCellSet, 9>> seen(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i)
    {
        for (CMask mask = sets[i].m_digits; mask != 0; mask &= static_cast<CMask>(mask - 1))
        {
            const int d = LowestDigit(mask);
            seen[i][d - 1] = SeenByAll(sets[i].CellsOf(d));
        }
    }
    int nBestCells = 1000;
    int nBestStrikes = 0;
    bool bFound = false;
    for (int s = 0; s < kCellCount; ++s)
    {
        if (IsCancelled())
        {
            return false;
        }
        const CMask stem = view.Candidates(s);
        const int nStem = CountDigits(stem);
        if (nStem < 2 || nStem > 4)
        {
            continue;
        }
        for (int z = 1; z <= 9; ++z)
        {
            if ((stem & DigitBit(z)) != 0)
            {
                continue;
            }
            // The petals that could serve each of the stem's digits, smallest first.
            std::array<std::vector<int>, 9> petals;
            bool bEach = true;
            for (CMask mask = stem; mask != 0 && bEach; mask &= static_cast<CMask>(mask - 1))
            {
                const int d = LowestDigit(mask);
                for (std::size_t i = 0; i < sets.size(); ++i)
                {
                    const CAls& set = sets[i];
                    if ((set.m_digits & DigitBit(d)) != 0 && (set.m_digits & DigitBit(z)) != 0 &&
                        !set.m_cells.Has(s) && seen[i][d - 1].Has(s))
                    {
                        petals[d - 1].push_back(static_cast<int>(i));
                    }
                }
                bEach = !petals[d - 1].empty();
            }
            if (!bEach)
            {
                continue;
            }
            for (int t = 0; t < kCellCount; ++t)
            {
                if (t == s || !view.Has(t, z))
                {
                    continue;
                }
                // For the cell t, the smallest petal of each digit whose every z t sees.
                std::array<int, 9> chosen{};
                int nCells = 0;
                bool bAll = true;
                for (CMask mask = stem; mask != 0 && bAll; mask &= static_cast<CMask>(mask - 1))
                {
                    const int d = LowestDigit(mask);
                    const auto it = std::find_if(
                        petals[d - 1].begin(), petals[d - 1].end(),
                        [&](int i) { return !sets[i].m_cells.Has(t) && seen[i][z - 1].Has(t); });
                    bAll = it != petals[d - 1].end();
                    if (bAll)
                    {
                        chosen[d - 1] = *it;
                        nCells += sets[*it].m_cells.Count();
                    }
                }
                if (!bAll || nCells > nBestCells)
                {
                    continue;
                }
                // Every z these petals strike.
                CCellSet targets;
                for (int m = 0; m < kCellCount; ++m)
                {
                    if (view.Has(m, z) && m != s)
                    {
                        targets.Add(m);
                    }
                }
                for (CMask mask = stem; mask != 0; mask &= static_cast<CMask>(mask - 1))
                {
                    const int i = chosen[LowestDigit(mask) - 1];
                    targets = targets.Without(sets[i].m_cells) & seen[i][z - 1];
                }
                const int nStrikes = targets.Count();
                if (nCells == nBestCells && nStrikes <= nBestStrikes)
                {
                    continue;
                }
                nBestCells = nCells;
                nBestStrikes = nStrikes;
                bFound = true;
                step.m_strikes.clear();
                targets.ForEach([&](int m) { step.m_strikes.push_back({m, z}); });
                // The stem's digits, each joined to its petal, which then holds z.
                step.m_nodes.clear();
                step.m_links.clear();
                step.m_cells = {s};
                step.m_digits = static_cast<CMask>(stem | DigitBit(z));
                for (CMask mask = stem; mask != 0; mask &= static_cast<CMask>(mask - 1))
                {
                    const int d = LowestDigit(mask);
                    const CAls& petal = sets[chosen[d - 1]];
                    CNode root;
                    root.m_nDigit = d;
                    root.m_cells = {s};
                    const auto setNode = [&](int nDigit)
                    {
                        CNode node;
                        node.m_nDigit = nDigit;
                        petal.CellsOf(nDigit).ForEach([&](int n) { node.m_cells.push_back(n); });
                        if (petal.m_cells.Count() > 1)
                        {
                            node.m_eKind = ENode::Set;
                            petal.m_cells.ForEach([&](int n) { node.m_setCells.push_back(n); });
                            node.m_setDigits = petal.m_digits;
                        }
                        return node;
                    };
                    const int nRoot = static_cast<int>(step.m_nodes.size());
                    step.m_nodes.push_back(root);
                    step.m_nodes.push_back(setNode(d));
                    step.m_nodes.push_back(setNode(z));
                    step.m_links.push_back({nRoot, nRoot + 1, ELink::Weak});
                    step.m_links.push_back({nRoot + 1, nRoot + 2, ELink::Strong});
                    petal.m_cells.ForEach(
                        [&](int n)
                        {
                            if (std::find(step.m_cells.begin(), step.m_cells.end(), n) ==
                                step.m_cells.end())
                            {
                                step.m_cells.push_back(n);
                            }
                        });
                }
            }
        }
    }
    return bFound;
}
} // namespace solve
