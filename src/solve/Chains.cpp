// Patterns of chained inferences: simple colouring (the two colours of a digit's strong links),
// the X-chain (one digit, strong and weak links in turn), remote pairs and the XY-chain
// (two-candidate cells, each forcing the next).
#include "solve/Techniques.h"

#include <algorithm>
#include <array>
#include <vector>

namespace solve
{
namespace
{
// The other cell of each unit of n where d has exactly two places, n being one (-1: none).
std::array<int, 3> StrongPartners(const CView& view, int n, int d)
{
    const int units[3] = {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))};
    std::array<int, 3> partners{-1, -1, -1};
    for (int k = 0; k < 3; ++k)
    {
        const CMask places = view.Places(units[k], d);
        if (CountDigits(places) == 2)
        {
            const int a = UnitCell(units[k], __builtin_ctz(places));
            const int b = UnitCell(units[k], 31 - __builtin_clz(places));
            partners[k] = a == n ? b : a;
        }
    }
    return partners;
}

// The unit two cells share, rows before columns before boxes.
int SharedUnit(int a, int b)
{
    if (RowOf(a) == RowOf(b))
    {
        return RowUnit(RowOf(a));
    }
    if (ColumnOf(a) == ColumnOf(b))
    {
        return ColumnUnit(ColumnOf(a));
    }
    return BoxUnit(BoxOf(a));
}

// The bookkeeping of a breadth-first search over N states, used again for search after search
// without clearing: a state counts as reached only when stamped in the present search.
template <std::size_t N> class CSearchMarks
{
public:
    void Start() { ++m_nToken; }
    bool Reached(int state) const { return m_stamp[state] == m_nToken; }
    void Reach(int state, int nParent, int nDepth)
    {
        m_stamp[state] = m_nToken;
        m_parent[state] = nParent;
        m_depth[state] = nDepth;
        m_queue[m_nQueued++] = state;
    }
    int Parent(int state) const { return m_parent[state]; }
    int Depth(int state) const { return m_depth[state]; }
    // The queue of reached states, in the order reached.
    std::size_t Queued() const { return m_nQueued; }
    int QueuedAt(std::size_t k) const { return m_queue[k]; }
    void ClearQueue() { m_nQueued = 0; }
    // The cells of the path from the search's start to state, start first, where each cell has
    // nPerCell states (state / nPerCell is its cell).
    std::vector<int> PathCells(int state, int nPerCell) const
    {
        std::vector<int> cells;
        for (int t = state; t >= 0; t = Parent(t))
        {
            cells.push_back(t / nPerCell);
        }
        std::reverse(cells.begin(), cells.end());
        return cells;
    }

private:
    std::array<int, N> m_stamp{};
    std::array<int, N> m_parent{};
    std::array<int, N> m_depth{};
    std::array<int, N> m_queue{};
    std::size_t m_nQueued = 0;
    int m_nToken = 0;
};

// The shortest chain of many searches: a search's path stops growing once it cannot give a
// shorter one.
class CShortestChain
{
public:
    // Whether a path at nDepth links from its start, and so every path after it in the queue,
    // gives no chain shorter than the one kept (at least two cells more than its links).
    bool Outgrown(int nDepth) const { return m_nCells != 0 && nDepth + 2 >= m_nCells; }
    void Keep(const CStep& found)
    {
        m_nCells = static_cast<int>(found.m_cells.size());
        m_best = found;
    }
    // The chain kept into step; false when none was found.
    bool Give(CStep& step) const
    {
        if (m_nCells == 0)
        {
            return false;
        }
        step = m_best;
        return true;
    }

private:
    CStep m_best;
    int m_nCells = 0; // 0 while none is kept
};

CNode CandidateNode(int n, int d)
{
    CNode node;
    node.m_nDigit = d;
    node.m_cells = {n};
    return node;
}

void AddUnit(CStep& step, int u)
{
    if (std::find(step.m_units.begin(), step.m_units.end(), u) == step.m_units.end())
    {
        step.m_units.push_back(u);
    }
}
} // namespace

bool FindSimpleColouring(const CView& view, CStep& step)
{
    for (int d = 1; d <= 9; ++d)
    {
        std::array<int, kCellCount> colour;
        colour.fill(-1);
        for (int nStart = 0; nStart < kCellCount; ++nStart)
        {
            if (colour[nStart] >= 0 || !view.Has(nStart, d))
            {
                continue;
            }
            // Colour the component of nStart through strong links, 0 and 1 in turn.
            std::vector<int> cells{nStart};
            std::vector<int> units;
            colour[nStart] = 0;
            bool bConsistent = true;
            for (std::size_t k = 0; k < cells.size(); ++k)
            {
                const int n = cells[k];
                for (int m : StrongPartners(view, n, d))
                {
                    if (m < 0)
                    {
                        continue;
                    }
                    const int nWant = 1 - colour[n];
                    if (colour[m] < 0)
                    {
                        colour[m] = nWant;
                        cells.push_back(m);
                        units.push_back(SharedUnit(n, m));
                    }
                    else if (colour[m] != nWant)
                    {
                        bConsistent = false;
                    }
                }
            }
            if (!bConsistent || cells.size() < 3)
            {
                continue;
            }
            step.m_strikes.clear();
            // Two cells of one colour that see each other: that colour is false everywhere.
            for (int c = 0; c < 2 && step.m_strikes.empty(); ++c)
            {
                bool bClash = false;
                for (std::size_t i = 0; i < cells.size() && !bClash; ++i)
                {
                    for (std::size_t j = i + 1; j < cells.size() && !bClash; ++j)
                    {
                        bClash = colour[cells[i]] == c && colour[cells[j]] == c &&
                                 Sees(cells[i], cells[j]);
                    }
                }
                for (int n : cells)
                {
                    if (bClash && colour[n] == c)
                    {
                        step.m_strikes.push_back({n, d});
                    }
                }
            }
            // A cell outside the chain that sees both colours is false.
            if (step.m_strikes.empty())
            {
                for (int n = 0; n < kCellCount; ++n)
                {
                    if (!view.Has(n, d) || std::find(cells.begin(), cells.end(), n) != cells.end())
                    {
                        continue;
                    }
                    bool bSees[2] = {false, false};
                    for (int m : cells)
                    {
                        if (Sees(n, m))
                        {
                            bSees[colour[m]] = true;
                        }
                    }
                    if (bSees[0] && bSees[1])
                    {
                        step.m_strikes.push_back({n, d});
                    }
                }
            }
            if (!step.m_strikes.empty())
            {
                step.m_cells = cells;
                std::sort(step.m_cells.begin(), step.m_cells.end());
                step.m_units.clear();
                for (int u : units)
                {
                    AddUnit(step, u);
                }
                step.m_digits = DigitBit(d);
                return true;
            }
        }
    }
    return false;
}

bool FindXChain(const CView& view, CStep& step)
{
    // The shortest chain over all digits and starts: states are (cell, holds d), the start
    // taken as not holding it; an end that must hold d then, at three links or more, makes
    // every cell that sees both the start and the end false. State 2n: n off, 2n + 1: n on.
    CShortestChain shortest;
    CSearchMarks<2 * kCellCount> marks;
    std::array<std::array<int, 3>, kCellCount> partners;
    for (int d = 1; d <= 9; ++d)
    {
        for (int n = 0; n < kCellCount; ++n)
        {
            partners[n] =
                view.Has(n, d) ? StrongPartners(view, n, d) : std::array<int, 3>{-1, -1, -1};
        }
        for (int s = 0; s < kCellCount; ++s)
        {
            // A chain begins with a strong link.
            const std::array<int, 3>& starts = partners[s];
            if (std::all_of(starts.begin(), starts.end(), [](int m) { return m < 0; }))
            {
                continue;
            }
            marks.Start();
            marks.ClearQueue();
            marks.Reach(2 * s, -1, 0);
            bool bDone = false;
            for (std::size_t k = 0; k < marks.Queued() && !bDone; ++k)
            {
                const int state = marks.QueuedAt(k);
                const int n = state / 2;
                const int nDepth = marks.Depth(state);
                if (shortest.Outgrown(nDepth))
                {
                    break;
                }
                if ((state & 1) != 0)
                {
                    for (int m : kPeers[n])
                    {
                        if (view.Has(m, d) && !marks.Reached(2 * m))
                        {
                            marks.Reach(2 * m, state, nDepth + 1);
                        }
                    }
                    continue;
                }
                for (int m : partners[n])
                {
                    const int next = 2 * m + 1;
                    if (m < 0 || m == s || marks.Reached(next))
                    {
                        continue;
                    }
                    marks.Reach(next, state, nDepth + 1);
                    CStep found;
                    found.m_eTechnique = ETechnique::XChain;
                    if (nDepth + 1 < 3 || !StrikeSeenByAll(view, {s, m}, d, found))
                    {
                        continue;
                    }
                    found.m_cells = marks.PathCells(next, 2);
                    for (std::size_t j = 0; j + 1 < found.m_cells.size(); j += 2)
                    {
                        AddUnit(found, SharedUnit(found.m_cells[j], found.m_cells[j + 1]));
                    }
                    found.m_digits = DigitBit(d);
                    // d in each cell: strong and weak links in turn, strong at both ends.
                    for (std::size_t j = 0; j < found.m_cells.size(); ++j)
                    {
                        found.m_nodes.push_back(CandidateNode(found.m_cells[j], d));
                        if (j > 0)
                        {
                            found.m_links.push_back({static_cast<int>(j) - 1, static_cast<int>(j),
                                                     j % 2 == 1 ? ELink::Strong : ELink::Weak});
                        }
                    }
                    shortest.Keep(found);
                    bDone = true;
                    break;
                }
            }
        }
    }
    return shortest.Give(step);
}

bool FindXYChain(const CView& view, CStep& step)
{
    // States are (two-candidate cell, the digit it must hold), 10 * cell + digit: the start
    // cell taken as not holding z holds its other digit; a cell that sees a state's cell and
    // shares that digit cannot hold it and so holds its own other one. An end forced to hold
    // z, three cells on or more, makes z false in every cell that sees both the start and the
    // end.
    CShortestChain shortest;
    CSearchMarks<kCellCount * 10> marks;
    const auto other = [&](int n, int d)
    { return LowestDigit(static_cast<CMask>(view.Candidates(n) & ~DigitBit(d))); };
    // The two-candidate cells among each cell's peers.
    std::array<std::array<int, kPeerCount>, kCellCount> links{};
    std::array<int, kCellCount> nLinks{};
    for (int n = 0; n < kCellCount; ++n)
    {
        if (CountDigits(view.Candidates(n)) != 2)
        {
            continue;
        }
        for (int m : kPeers[n])
        {
            if (CountDigits(view.Candidates(m)) == 2)
            {
                links[n][nLinks[n]++] = m;
            }
        }
    }
    for (int s = 0; s < kCellCount; ++s)
    {
        if (CountDigits(view.Candidates(s)) != 2 || nLinks[s] == 0)
        {
            continue;
        }
        for (CMask zs = view.Candidates(s); zs != 0; zs &= static_cast<CMask>(zs - 1))
        {
            const int z = LowestDigit(zs);
            marks.Start();
            marks.ClearQueue();
            marks.Reach(10 * s + other(s, z), -1, 0);
            bool bDone = false;
            for (std::size_t k = 0; k < marks.Queued() && !bDone; ++k)
            {
                const int state = marks.QueuedAt(k);
                const int n = state / 10;
                const int v = state % 10;
                const int nDepth = marks.Depth(state);
                if (shortest.Outgrown(nDepth))
                {
                    break;
                }
                for (int j = 0; j < nLinks[n]; ++j)
                {
                    const int m = links[n][j];
                    if (m == s || !view.Has(m, v))
                    {
                        continue;
                    }
                    const int w = other(m, v);
                    const int next = 10 * m + w;
                    if (marks.Reached(next))
                    {
                        continue;
                    }
                    marks.Reach(next, state, nDepth + 1);
                    CStep found;
                    found.m_eTechnique = ETechnique::XYChain;
                    if (w != z || nDepth + 1 < 2 || !StrikeSeenByAll(view, {s, m}, z, found))
                    {
                        continue;
                    }
                    found.m_cells = marks.PathCells(next, 10);
                    // Each cell's two digits, strongly linked, the first z; a weak link on the
                    // digit a cell shares with the next: (z=a)c0-(a=b)c1-...-(y=z)ck.
                    int nIn = z;
                    for (int c : found.m_cells)
                    {
                        found.m_digits |= view.Candidates(c);
                        const int nNode = static_cast<int>(found.m_nodes.size());
                        if (nNode > 0)
                        {
                            found.m_links.push_back({nNode - 1, nNode, ELink::Weak});
                        }
                        found.m_nodes.push_back(CandidateNode(c, nIn));
                        nIn = other(c, nIn);
                        found.m_nodes.push_back(CandidateNode(c, nIn));
                        found.m_links.push_back({nNode, nNode + 1, ELink::Strong});
                    }
                    shortest.Keep(found);
                    bDone = true;
                    break;
                }
            }
        }
    }
    return shortest.Give(step);
}

bool FindRemotePairs(const CView& view, CStep& step)
{
    // The cells of each pair of digits {a, b} that show only those two, each cell forcing the
    // other value on the cells that see it: along a path of them the values alternate, so the
    // two ends of a path of an even number of cells (four or more) hold a and b, one each, and
    // a cell that sees both ends holds neither.
    for (int n0 = 0; n0 < kCellCount; ++n0)
    {
        const CMask pair = view.Candidates(n0);
        if (CountDigits(pair) != 2)
        {
            continue;
        }
        std::vector<int> cells;
        for (int n = 0; n < kCellCount; ++n)
        {
            if (view.Candidates(n) == pair)
            {
                cells.push_back(n);
            }
        }
        // Each pair once: from its first cell.
        if (cells.front() != n0 || cells.size() < 4)
        {
            continue;
        }
        const int nCells = static_cast<int>(cells.size());
        // The shortest path between every two of the cells (-1: not joined), by breadth-first
        // search from each.
        std::vector<std::vector<int>> parent(cells.size(), std::vector<int>(cells.size(), -1));
        std::vector<std::vector<int>> distance(cells.size(), std::vector<int>(cells.size(), -1));
        for (int i = 0; i < nCells; ++i)
        {
            std::vector<int> queue{i};
            distance[i][i] = 0;
            for (std::size_t k = 0; k < queue.size(); ++k)
            {
                const int j = queue[k];
                for (int m = 0; m < nCells; ++m)
                {
                    if (distance[i][m] < 0 && Sees(cells[j], cells[m]))
                    {
                        distance[i][m] = distance[i][j] + 1;
                        parent[i][m] = j;
                        queue.push_back(m);
                    }
                }
            }
        }
        // The shortest path of three links or an odd number more whose ends a cell showing a
        // or b sees, first by length, then by the first cell that it strikes from.
        int nBestFrom = -1;
        int nBestTo = -1;
        for (int n = 0; n < kCellCount; ++n)
        {
            if ((view.Candidates(n) & pair) == 0 || view.Candidates(n) == pair)
            {
                continue;
            }
            for (int i = 0; i < nCells; ++i)
            {
                for (int j = i + 1; j < nCells; ++j)
                {
                    const int nLinks = distance[i][j];
                    if (nLinks >= 3 && nLinks % 2 == 1 && Sees(n, cells[i]) && Sees(n, cells[j]) &&
                        (nBestFrom < 0 || nLinks < distance[nBestFrom][nBestTo]))
                    {
                        nBestFrom = i;
                        nBestTo = j;
                    }
                }
            }
        }
        if (nBestFrom < 0)
        {
            continue;
        }
        step.m_cells.clear();
        for (int j = nBestTo; j >= 0; j = parent[nBestFrom][j])
        {
            step.m_cells.push_back(cells[j]);
        }
        std::reverse(step.m_cells.begin(), step.m_cells.end());
        const int nFirst = step.m_cells.front();
        const int nLast = step.m_cells.back();
        step.m_strikes.clear();
        for (int n = 0; n < kCellCount; ++n)
        {
            if (view.Candidates(n) != pair && Sees(n, nFirst) && Sees(n, nLast))
            {
                for (CMask hit = static_cast<CMask>(view.Candidates(n) & pair); hit != 0;
                     hit &= static_cast<CMask>(hit - 1))
                {
                    step.m_strikes.push_back({n, LowestDigit(hit)});
                }
            }
        }
        // The chain of the lower digit: (a=b)first-(b=a)second-...-(b=a)last.
        int x = LowestDigit(pair);
        int y = LowestDigit(static_cast<CMask>(pair & ~DigitBit(x)));
        for (int n : step.m_cells)
        {
            const int nNode = static_cast<int>(step.m_nodes.size());
            if (nNode > 0)
            {
                step.m_links.push_back({nNode - 1, nNode, ELink::Weak});
            }
            step.m_nodes.push_back(CandidateNode(n, x));
            step.m_nodes.push_back(CandidateNode(n, y));
            step.m_links.push_back({nNode, nNode + 1, ELink::Strong});
            std::swap(x, y);
        }
        step.m_digits = pair;
        return true;
    }
    return false;
}
} // namespace solve
