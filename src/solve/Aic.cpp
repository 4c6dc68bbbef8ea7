// Alternating inference chains and nice loops over candidates, then also over groups of a box's
// candidates of a digit on one line: each the shortest chain of its kind on the view.
#include "solve/ChainSearch.h"
#include "solve/Techniques.h"

namespace solve
{
namespace
{
constexpr int kAnyLength = 1000;

bool FindChain(const CView& view, const CGraphKinds& kinds, EChainShape eShape, int nMinLinks,
               int nMaxLinks, CStep& step)
{
    const CChainGraph& graph = GraphOf(view, kinds);
    CChainFound found;
    if (!FindShortestChain(graph, view, eShape, nMinLinks, nMaxLinks, found))
    {
        return false;
    }
    MakeChainStep(graph, found, step);
    return true;
}

CGraphKinds Candidates()
{
    return CGraphKinds{};
}

CGraphKinds Grouped()
{
    CGraphKinds kinds;
    kinds.m_bGroups = true;
    return kinds;
}

} // namespace

bool FindAic(const CView& view, CStep& step)
{
    return FindChain(view, Candidates(), EChainShape::Open, 3, kAnyLength, step);
}

bool FindContinuousNiceLoop(const CView& view, CStep& step)
{
    return FindChain(view, Candidates(), EChainShape::Continuous, 4, kAnyLength, step);
}

bool FindDiscontinuousNiceLoop(const CView& view, CStep& step)
{
    return FindChain(view, Candidates(), EChainShape::Discontinuous, 3, kAnyLength, step);
}

bool FindGroupedAic(const CView& view, CStep& step)
{
    return FindChain(view, Grouped(), EChainShape::Open, 3, kAnyLength, step);
}

bool FindGroupedContinuousNiceLoop(const CView& view, CStep& step)
{
    return FindChain(view, Grouped(), EChainShape::Continuous, 4, kAnyLength, step);
}

bool FindGroupedDiscontinuousNiceLoop(const CView& view, CStep& step)
{
    return FindChain(view, Grouped(), EChainShape::Discontinuous, 3, kAnyLength, step);
}

} // namespace solve
