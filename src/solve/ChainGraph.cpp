// Building the chain graph: the nodes of the kinds asked for, the strong links of each unit's
// digits, of two-candidate cells and inside almost locked sets, and the weak links between nodes
// whose cells all see each other.
#include "solve/ChainGraph.h"

#include <algorithm>
#include <memory>

namespace solve
{
std::vector<CAls> FindAlmostLockedSets(const CView& view, int nMaxCells)
{
    std::vector<CAls> found;
    for (int u = 0; u < kUnitCount; ++u)
    {
        int empty[9];
        int nEmpty = 0;
        for (int n : kUnits[u])
        {
            if (view.m_digits[n] == 0)
            {
                empty[nEmpty++] = n;
            }
        }
        // The digits of each subset of the unit's empty cells, from the subset without its
        // lowest member. A set of all the empty cells is locked, not almost locked.
        std::array<CMask, 512> digitsOf{};
        for (unsigned nSubset = 1; nSubset < (1u << nEmpty); ++nSubset)
        {
            const int nLowest = __builtin_ctz(nSubset);
            digitsOf[nSubset] = static_cast<CMask>(digitsOf[nSubset & (nSubset - 1)] |
                                                   view.Candidates(empty[nLowest]));
            const int nSize = __builtin_popcount(nSubset);
            if (nSize > nMaxCells || nSize >= nEmpty || CountDigits(digitsOf[nSubset]) != nSize + 1)
            {
                continue;
            }
            CAls als;
            als.m_digits = digitsOf[nSubset];
            for (unsigned w = nSubset; w != 0; w &= w - 1)
            {
                const int n = empty[__builtin_ctz(w)];
                als.m_cells.Add(n);
                for (CMask mask = view.Candidates(n); mask != 0;
                     mask &= static_cast<CMask>(mask - 1))
                {
                    als.m_cellsOf[__builtin_ctz(mask)].Add(n);
                }
            }
            found.push_back(als);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const CAls& a, const CAls& b)
              {
                  const int nA = a.m_cells.Count();
                  const int nB = b.m_cells.Count();
                  return nA != nB ? nA < nB : a.m_cells < b.m_cells;
              });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const CAls& a, const CAls& b) { return a.m_cells == b.m_cells; }),
                found.end());
    return found;
}

CChainGraph::CChainGraph(const CView& view, const CGraphKinds& kinds)
{
    m_candidateNode.fill(-1);
    if (kinds.m_bCandidates)
    {
        for (int n = 0; n < kCellCount; ++n)
        {
            for (CMask mask = view.Candidates(n); mask != 0; mask &= static_cast<CMask>(mask - 1))
            {
                const int d = LowestDigit(mask);
                m_candidateNode[CCandidateSet::Index(n, d)] =
                    Add({ENodeKind::Candidate, d, CCellSet::Of(n), -1});
            }
        }
    }
    if (kinds.m_bGroups)
    {
        // The cells of each box on each of its rows and columns, and every two or three of them
        // that show the digit.
        for (int b = 0; b < 9; ++b)
        {
            for (int nLine = 0; nLine < 6; ++nLine)
            {
                const int u =
                    nLine < 3 ? RowUnit(3 * (b / 3) + nLine) : ColumnUnit(3 * (b % 3) + nLine - 3);
                const CCellSet segment = kUnitSet[BoxUnit(b)] & kUnitSet[u];
                for (int d = 1; d <= 9; ++d)
                {
                    int cells[3];
                    int nCells = 0;
                    segment.ForEach(
                        [&](int n)
                        {
                            if (view.Has(n, d))
                            {
                                cells[nCells++] = n;
                            }
                        });
                    for (unsigned nSubset = 1; nSubset < (1u << nCells); ++nSubset)
                    {
                        if (__builtin_popcount(nSubset) < 2)
                        {
                            continue;
                        }
                        CChainNode group{ENodeKind::Group, d, {}, -1};
                        for (int j = 0; j < nCells; ++j)
                        {
                            if ((nSubset >> j) & 1)
                            {
                                group.m_cells.Add(cells[j]);
                            }
                        }
                        Add(group);
                    }
                }
            }
        }
    }
    if (kinds.m_bAls)
    {
        for (const CAls& als : FindAlmostLockedSets(view, kinds.m_nMaxAlsCells))
        {
            if (als.m_cells.Count() == 1 && !kinds.m_bSingleCellAls)
            {
                continue;
            }
            const int nAls = static_cast<int>(m_als.size());
            m_als.push_back(als);
            const int nFirst = Count();
            for (CMask mask = als.m_digits; mask != 0; mask &= static_cast<CMask>(mask - 1))
            {
                const int d = LowestDigit(mask);
                Add({ENodeKind::Als, d, als.CellsOf(d), nAls});
            }
            // Without one of its digits the set is locked and holds every other one.
            for (int a = nFirst; a < Count(); ++a)
            {
                for (int b = a + 1; b < Count(); ++b)
                {
                    AddStrong(a, b);
                }
            }
        }
    }
    // A cell of two candidates holds one of them.
    for (int n = 0; n < kCellCount; ++n)
    {
        const CMask mask = view.Candidates(n);
        if (CountDigits(mask) == 2)
        {
            const int a = CandidateNode(n, LowestDigit(mask));
            const int b = CandidateNode(n, 32 - __builtin_clz(mask));
            if (a >= 0 && b >= 0)
            {
                AddStrong(a, b);
            }
        }
    }
    LinkUnits(view);
    Prune();

    m_seen.resize(m_nodes.size());
    m_strikes.resize(m_nodes.size());
    for (int k = 0; k < Count(); ++k)
    {
        const CChainNode& node = m_nodes[k];
        m_seen[k] = SeenByAll(node.m_cells);
        m_seen[k].ForEach(
            [&](int m)
            {
                if (view.Has(m, node.m_nDigit))
                {
                    m_strikes[k].Add(m, node.m_nDigit);
                }
            });
        if (node.m_eKind == ENodeKind::Candidate)
        {
            const int n = node.m_cells.First();
            for (CMask mask = view.Candidates(n); mask != 0; mask &= static_cast<CMask>(mask - 1))
            {
                if (LowestDigit(mask) != node.m_nDigit)
                {
                    m_strikes[k].Add(n, LowestDigit(mask));
                }
            }
        }
    }
    // Weak links: nodes of one digit whose cells all see each other, and the digits of one cell.
    m_weak.assign(m_nodes.size(), {});
    std::array<std::vector<int>, 9> nodesOf;
    for (int k = 0; k < Count(); ++k)
    {
        nodesOf[m_nodes[k].m_nDigit - 1].push_back(k);
    }
    for (const std::vector<int>& nodes : nodesOf)
    {
        for (std::size_t i = 0; i < nodes.size(); ++i)
        {
            for (std::size_t j = i + 1; j < nodes.size(); ++j)
            {
                if (m_nodes[nodes[j]].m_cells.IsSubsetOf(m_seen[nodes[i]]))
                {
                    m_weak[nodes[i]].push_back(nodes[j]);
                    m_weak[nodes[j]].push_back(nodes[i]);
                }
            }
        }
    }
    for (int n = 0; n < kCellCount; ++n)
    {
        for (int a = 1; a <= 9; ++a)
        {
            const int nA = CandidateNode(n, a);
            for (int b = a + 1; b <= 9 && nA >= 0; ++b)
            {
                const int nB = CandidateNode(n, b);
                if (nB >= 0)
                {
                    m_weak[nA].push_back(nB);
                    m_weak[nB].push_back(nA);
                }
            }
        }
    }
    for (std::vector<int>& links : m_weak)
    {
        std::sort(links.begin(), links.end());
    }
}

bool CChainGraph::IsWeak(int a, int b) const
{
    return std::binary_search(m_weak[a].begin(), m_weak[a].end(), b);
}

CCandidateSet CChainGraph::CandidatesOf(int k) const
{
    CCandidateSet set;
    m_nodes[k].m_cells.ForEach([&](int n) { set.Add(n, m_nodes[k].m_nDigit); });
    return set;
}

int CChainGraph::Add(const CChainNode& node)
{
    m_nodes.push_back(node);
    m_strong.emplace_back();
    return Count() - 1;
}

int CChainGraph::FindNode(int d, const CCellSet& cells) const
{
    if (cells.Count() == 1)
    {
        return CandidateNode(cells.First(), d);
    }
    for (int k : m_groupsOf[d - 1])
    {
        if (m_nodes[k].m_cells == cells)
        {
            return k;
        }
    }
    return -1;
}

void CChainGraph::AddStrong(int a, int b)
{
    if (std::find(m_strong[a].begin(), m_strong[a].end(), b) == m_strong[a].end())
    {
        m_strong[a].push_back(b);
        m_strong[b].push_back(a);
    }
}

void CChainGraph::LinkUnits(const CView& view)
{
    // A unit's places of a digit split between two candidate or group nodes: one of them holds
    // it.
    for (int k = 0; k < Count(); ++k)
    {
        if (m_nodes[k].m_eKind == ENodeKind::Group)
        {
            m_groupsOf[m_nodes[k].m_nDigit - 1].push_back(k);
        }
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int d = 1; d <= 9; ++d)
        {
            const CMask places = view.Places(u, d);
            if (CountDigits(places) < 2)
            {
                continue;
            }
            CCellSet all;
            for (CMask w = places; w != 0; w &= static_cast<CMask>(w - 1))
            {
                all.Add(UnitCell(u, __builtin_ctz(w)));
            }
            const auto link = [&](int a)
            {
                if (a < 0)
                {
                    return;
                }
                const int b = FindNode(d, all.Without(m_nodes[a].m_cells));
                if (b >= 0)
                {
                    AddStrong(a, b);
                }
            };
            all.ForEach([&](int n) { link(CandidateNode(n, d)); });
            for (int g : m_groupsOf[d - 1])
            {
                if (m_nodes[g].m_cells.IsSubsetOf(all) && m_nodes[g].m_cells != all)
                {
                    link(g);
                }
            }
        }
    }
}

void CChainGraph::Prune()
{
    // A chain enters and leaves each node by one strong link and one weak one, and begins and
    // ends with a strong one: a node without a strong link is in no chain.
    std::vector<int> newIndex(m_nodes.size(), -1);
    int nKept = 0;
    for (int k = 0; k < Count(); ++k)
    {
        if (!m_strong[k].empty())
        {
            newIndex[k] = nKept++;
        }
    }
    std::vector<CChainNode> nodes;
    std::vector<std::vector<int>> strong;
    for (int k = 0; k < Count(); ++k)
    {
        if (newIndex[k] < 0)
        {
            continue;
        }
        nodes.push_back(m_nodes[k]);
        std::vector<int> links;
        for (int m : m_strong[k])
        {
            links.push_back(newIndex[m]);
        }
        std::sort(links.begin(), links.end());
        strong.push_back(links);
    }
    for (int& k : m_candidateNode)
    {
        k = k >= 0 ? newIndex[k] : -1;
    }
    m_nodes = std::move(nodes);
    m_strong = std::move(strong);
}
namespace
{
struct CCachedGraph
{
    CGraphKinds m_kinds;
    CDigits m_digits{};
    std::array<CMask, kCellCount> m_candidates{};
    std::unique_ptr<CChainGraph> m_pGraph;
};

bool SameKinds(const CGraphKinds& a, const CGraphKinds& b)
{
    return a.m_bCandidates == b.m_bCandidates && a.m_bGroups == b.m_bGroups &&
           a.m_bAls == b.m_bAls && a.m_bSingleCellAls == b.m_bSingleCellAls &&
           a.m_nMaxAlsCells == b.m_nMaxAlsCells;
}
} // namespace

const CChainGraph& GraphOf(const CView& view, const CGraphKinds& kinds)
{
    // The finders of one kind of graph follow each other in the technique table, so one graph
    // per kind serves them all; a view is told by its digits and candidates.
    thread_local std::array<CCachedGraph, 4> cache;
    thread_local std::size_t nNext = 0;
    for (CCachedGraph& cached : cache)
    {
        if (cached.m_pGraph && SameKinds(cached.m_kinds, kinds) &&
            cached.m_digits == view.m_digits && cached.m_candidates == view.m_candidates)
        {
            return *cached.m_pGraph;
        }
    }
    CCachedGraph& slot = cache[nNext];
    nNext = (nNext + 1) % cache.size();
    slot.m_kinds = kinds;
    slot.m_digits = view.m_digits;
    slot.m_candidates = view.m_candidates;
    slot.m_pGraph = std::make_unique<CChainGraph>(view, kinds);
    return *slot.m_pGraph;
}
} // namespace solve
