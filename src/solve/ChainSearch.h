// The search for the shortest chain of alternating strong and weak links in a chain graph that
// strikes a candidate or places a digit. Internal to the engine: the AIC, nice loop and ALS
// finders share it.
#pragma once

#include "solve/ChainGraph.h"

#include <vector>

namespace solve
{
enum class EChainShape
{
    // n0 = n1 - n2 = ... = nk: n0 or nk is true, so whatever sees both is false.
    Open,
    // n0 = n1 - ... = nk - n0: every weak link holds exactly one true end, so whatever sees both
    // ends of one is false.
    Continuous,
    // n0 = n1 - ... - nk = n0: n0 false would make n0 true, so n0 is true.
    Discontinuous
};

struct CChainFound
{
    EChainShape m_eShape = EChainShape::Open;
    // The nodes in order; the links alternate, strong first. A continuous loop closes with a
    // weak link from the last node to the first; a discontinuous one ends on its first node
    // again, which is not repeated here.
    std::vector<int> m_nodes;
    CCandidateSet m_strikes;
    // The candidate a discontinuous loop places, or -1 (CCandidateSet's index).
    int m_nPlace = -1;

    int Links() const
    {
        const int nNodes = static_cast<int>(m_nodes.size());
        return m_eShape == EChainShape::Open ? nNodes - 1 : nNodes;
    }
};

// The shortest chain of shape eShape with nMinLinks to nMaxLinks links that strikes something
// or places a digit; of equally short ones, the one that strikes most, then the first found.
bool FindShortestChain(const CChainGraph& graph, const CView& view, EChainShape eShape,
                       int nMinLinks, int nMaxLinks, CChainFound& found);

// The step of a chain: its nodes and links, its cells in the chain's order (an almost locked
// set's whole set), its digits, its result.
void MakeChainStep(const CChainGraph& graph, const CChainFound& found, CStep& step);
// A graph node as a step's node.
CNode StepNode(const CChainGraph& graph, int k);
} // namespace solve
