// The shortest chain: a breadth-first walk from each node taken as false, through strong links
// to nodes made true and weak links to nodes made false, cut off at the length of the best
// chain found so far.
#include "solve/ChainSearch.h"
#include "solve/Cancel.h"

#include <algorithm>

namespace solve
{
namespace
{
// The strikes a continuous loop makes: at each weak link whatever sees both ends, and in each
// almost locked set it passes through (entered by one digit, left by another, and so holding
// exactly one of the two) its other digits wherever they see all of the set's cells with them.
CCandidateSet LoopStrikes(const CChainGraph& graph, const CView& view,
                          const std::vector<int>& nodes)
{
    CCandidateSet strikes;
    const std::size_t nNodes = nodes.size();
    for (std::size_t i = 1; i < nNodes; i += 2)
    {
        strikes |= graph.Strikes(nodes[i]) & graph.Strikes(nodes[(i + 1) % nNodes]);
    }
    for (std::size_t i = 0; i < nNodes; i += 2)
    {
        const CChainNode& entry = graph.Node(nodes[i]);
        const CChainNode& exit = graph.Node(nodes[i + 1]);
        if (entry.m_eKind != ENodeKind::Als || entry.m_nAls != exit.m_nAls)
        {
            continue;
        }
        const CAls& als = graph.Als(entry.m_nAls);
        for (CMask mask = static_cast<CMask>(als.m_digits & ~DigitBit(entry.m_nDigit) &
                                             ~DigitBit(exit.m_nDigit));
             mask != 0; mask &= static_cast<CMask>(mask - 1))
        {
            const int w = LowestDigit(mask);
            SeenByAll(als.CellsOf(w))
                .ForEach(
                    [&](int m)
                    {
                        if (view.Has(m, w))
                        {
                            strikes.Add(m, w);
                        }
                    });
        }
    }
    return strikes;
}

// Whether a path passes through a node twice, or through an almost locked set at two places.
bool Repeats(const CChainGraph& graph, const std::vector<int>& nodes)
{
    for (std::size_t i = 0; i < nodes.size(); ++i)
    {
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
        {
            if (nodes[i] == nodes[j])
            {
                return true;
            }
            const int nAls = graph.Node(nodes[i]).m_nAls;
            if (nAls >= 0 && nAls == graph.Node(nodes[j]).m_nAls && (j != i + 1 || i % 2 != 0))
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

bool FindShortestChain(const CChainGraph& graph, const CView& view, EChainShape eShape,
                       int nMinLinks, int nMaxLinks, CChainFound& found)
{
    // States 2k (node k false) and 2k + 1 (node k true); a path of even depth ends false.
    const int nStates = 2 * graph.Count();
    std::vector<int> stamp(static_cast<std::size_t>(nStates), -1);
    std::vector<int> parent(static_cast<std::size_t>(nStates), -1);
    std::vector<int> depth(static_cast<std::size_t>(nStates), 0);
    std::vector<int> queue;
    queue.reserve(static_cast<std::size_t>(nStates));
    // The closing link adds one to a continuous loop's path.
    const int nExtra = eShape == EChainShape::Continuous ? 1 : 0;
    int nBest = nMaxLinks;
    int nBestStrikes = 0;
    bool bFound = false;
    std::vector<int> path;
    for (int s = 0; s < graph.Count(); ++s)
    {
        // A walk from each of hundreds of nodes, over a graph of almost locked sets some
        // milliseconds in all: cancelled work stops between them, with nothing found.
        if (IsCancelled())
        {
            return false;
        }
        // An open chain strikes only what its first node strikes too.
        if (eShape == EChainShape::Open && graph.Strikes(s).IsEmpty())
        {
            continue;
        }
        queue.clear();
        stamp[2 * s] = s;
        parent[2 * s] = -1;
        depth[2 * s] = 0;
        queue.push_back(2 * s);
        for (std::size_t q = 0; q < queue.size(); ++q)
        {
            const int state = queue[q];
            const int nDepth = depth[state];
            // Every path from here is at least one link longer.
            if (nDepth + 1 + nExtra > nBest)
            {
                break;
            }
            const int k = state / 2;
            const bool bTrue = (state & 1) != 0;
            for (int m : bTrue ? graph.Weak(k) : graph.Strong(k))
            {
                const int next = 2 * m + (bTrue ? 0 : 1);
                if (stamp[next] == s)
                {
                    continue;
                }
                stamp[next] = s;
                parent[next] = state;
                depth[next] = nDepth + 1;
                queue.push_back(next);
                const int nLinks = nDepth + 1 + nExtra;
                if (bTrue || nLinks < nMinLinks || nLinks > nBest)
                {
                    continue;
                }
                // The path ends on a true node: see what it proves, the cheap tests first.
                CChainFound chain;
                chain.m_eShape = eShape;
                switch (eShape)
                {
                case EChainShape::Open:
                    if (m == s)
                    {
                        continue;
                    }
                    chain.m_strikes = graph.Strikes(s) & graph.Strikes(m);
                    if (chain.m_strikes.IsEmpty())
                    {
                        continue;
                    }
                    break;
                case EChainShape::Continuous:
                    if (m == s || !graph.IsWeak(m, s))
                    {
                        continue;
                    }
                    break;
                case EChainShape::Discontinuous:
                    if (m != s)
                    {
                        continue;
                    }
                    break;
                }
                path.clear();
                path.push_back(m);
                for (int t = state; t >= 0; t = parent[t])
                {
                    path.push_back(t / 2);
                }
                std::reverse(path.begin(), path.end());
                if (eShape == EChainShape::Discontinuous)
                {
                    path.pop_back();
                }
                if (Repeats(graph, path))
                {
                    continue;
                }
                CCandidateSet own;
                for (int node : path)
                {
                    own |= graph.CandidatesOf(node);
                }
                if (eShape == EChainShape::Continuous)
                {
                    chain.m_strikes = LoopStrikes(graph, view, path);
                }
                else if (eShape == EChainShape::Discontinuous)
                {
                    if (graph.Node(s).m_eKind == ENodeKind::Candidate)
                    {
                        chain.m_nPlace = CCandidateSet::Index(graph.Node(s).m_cells.First(),
                                                              graph.Node(s).m_nDigit);
                    }
                    else
                    {
                        chain.m_strikes = graph.Strikes(s);
                    }
                }
                chain.m_strikes = chain.m_strikes.Without(own);
                const int nStrikes = chain.m_nPlace >= 0 ? 1 : chain.m_strikes.Count();
                if (nStrikes == 0 || (nLinks == nBest && nStrikes <= nBestStrikes))
                {
                    continue;
                }
                chain.m_nodes = path;
                found = chain;
                nBest = nLinks;
                nBestStrikes = nStrikes;
                bFound = true;
            }
        }
    }
    return bFound;
}

CNode StepNode(const CChainGraph& graph, int k)
{
    const CChainNode& node = graph.Node(k);
    CNode stepNode;
    stepNode.m_nDigit = node.m_nDigit;
    node.m_cells.ForEach([&](int n) { stepNode.m_cells.push_back(n); });
    if (node.m_eKind == ENodeKind::Group)
    {
        stepNode.m_eKind = ENode::Group;
    }
    else if (node.m_eKind == ENodeKind::Als)
    {
        // A set of one cell is that cell's candidate.
        const CAls& als = graph.Als(node.m_nAls);
        if (als.m_cells.Count() > 1)
        {
            stepNode.m_eKind = ENode::Set;
            als.m_cells.ForEach([&](int n) { stepNode.m_setCells.push_back(n); });
            stepNode.m_setDigits = als.m_digits;
        }
    }
    return stepNode;
}

void MakeChainStep(const CChainGraph& graph, const CChainFound& found, CStep& step)
{
    step.m_cells.clear();
    step.m_digits = 0;
    step.m_nodes.clear();
    step.m_links.clear();
    const int nNodes = static_cast<int>(found.m_nodes.size());
    for (int j = 0; j < nNodes; ++j)
    {
        step.m_nodes.push_back(StepNode(graph, found.m_nodes[j]));
        const CNode& node = step.m_nodes.back();
        for (int n : node.m_eKind == ENode::Set ? node.m_setCells : node.m_cells)
        {
            if (std::find(step.m_cells.begin(), step.m_cells.end(), n) == step.m_cells.end())
            {
                step.m_cells.push_back(n);
            }
        }
        step.m_digits |= DigitBit(node.m_nDigit);
        if (j > 0)
        {
            step.m_links.push_back({j - 1, j, j % 2 == 1 ? ELink::Strong : ELink::Weak});
        }
    }
    // A loop's last link goes back to its first node: weak for a continuous loop, strong for
    // a discontinuous one.
    if (found.m_eShape == EChainShape::Continuous)
    {
        step.m_links.push_back({nNodes - 1, 0, ELink::Weak});
    }
    else if (found.m_eShape == EChainShape::Discontinuous)
    {
        step.m_links.push_back({nNodes - 1, 0, ELink::Strong});
    }
    if (found.m_nPlace >= 0)
    {
        step.m_nPlaceCell = found.m_nPlace / 9;
        step.m_nPlaceDigit = found.m_nPlace % 9 + 1;
    }
    found.m_strikes.ForEach([&](int n, int d) { step.m_strikes.push_back({n, d}); });
}
} // namespace solve
