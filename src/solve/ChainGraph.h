// The graph the chain finders walk: its nodes (a candidate, a group of a digit's cells in a box on
// one line, a digit of an almost locked set) and the strong and weak links between them, built
// from one view of the candidates. Internal to the engine.
#pragma once

#include "solve/CellSet.h"
#include "solve/Techniques.h"

#include <cstdint>
#include <vector>

namespace solve
{
// An almost locked set: N cells of one unit that hold N + 1 digits between them.
struct CAls
{
    CCellSet m_cells;
    CMask m_digits = 0;
    // m_cellsOf[d - 1]: its cells that show d.
    std::array<CCellSet, 9> m_cellsOf{};

    const CCellSet& CellsOf(int d) const { return m_cellsOf[d - 1]; }
};

// Every almost locked set of the view of at most nMaxCells cells, each once however many
// units hold it, smallest first, then by cells.
std::vector<CAls> FindAlmostLockedSets(const CView& view, int nMaxCells);

enum class ENodeKind : std::uint8_t
{
    Candidate, // the digit in one cell
    Group,     // the digit in one of two or three cells of a box on one line
    Als        // the digit somewhere in an almost locked set
};

// A node is a statement about the digit m_nDigit in the cells m_cells: that one of them holds
// it. For an almost locked set, m_cells are its cells that show the digit.
struct CChainNode
{
    ENodeKind m_eKind = ENodeKind::Candidate;
    int m_nDigit = 0;
    CCellSet m_cells;
    int m_nAls = -1; // the set's index in the graph's list, for an Als node
};

struct CGraphKinds
{
    bool m_bCandidates = true;
    bool m_bGroups = false;
    // Almost locked sets of two cells or more, up to m_nMaxAlsCells; with m_bSingleCellAls the
    // cells of two candidates count as sets of one cell, as an ALS chain takes them.
    bool m_bAls = false;
    bool m_bSingleCellAls = false;
    int m_nMaxAlsCells = 5;
};

// A strong link A = B: A and B are not both false, so A false makes B true. A weak link A - B:
// they are not both true, so A true makes B false.
class CChainGraph
{
public:
    CChainGraph(const CView& view, const CGraphKinds& kinds);

    int Count() const { return static_cast<int>(m_nodes.size()); }
    const CChainNode& Node(int k) const { return m_nodes[k]; }
    const CAls& Als(int k) const { return m_als[k]; }

    // The nodes linked to node k, in increasing order.
    const std::vector<int>& Strong(int k) const { return m_strong[k]; }
    const std::vector<int>& Weak(int k) const { return m_weak[k]; }
    bool IsWeak(int a, int b) const;

    // The cells outside node k that see all of its cells.
    const CCellSet& Seen(int k) const { return m_seen[k]; }
    // The shown candidates that node k being true strikes: its digit where every cell of the
    // node sees it, and the cell's other digits for a candidate.
    const CCandidateSet& Strikes(int k) const { return m_strikes[k]; }
    // The candidates a node stands for (its digit in each of its cells).
    CCandidateSet CandidatesOf(int k) const;

    // The node of the digit d in cell n, or -1.
    int CandidateNode(int n, int d) const { return m_candidateNode[CCandidateSet::Index(n, d)]; }

private:
    int Add(const CChainNode& node);
    int FindNode(int d, const CCellSet& cells) const;
    void AddStrong(int a, int b);
    void LinkUnits(const CView& view);
    void Prune();

    std::vector<CChainNode> m_nodes;
    std::vector<CAls> m_als;
    std::vector<std::vector<int>> m_strong;
    std::vector<std::vector<int>> m_weak;
    std::vector<CCellSet> m_seen;
    std::vector<CCandidateSet> m_strikes;
    std::array<int, 9 * kCellCount> m_candidateNode{};
    std::array<std::vector<int>, 9> m_groupsOf; // while the links are made
};

// The graph of the kinds asked for on the view, built once for the finders that ask in turn on
// the same view (the last graph of each kind is kept, for this thread).
const CChainGraph& GraphOf(const CView& view, const CGraphKinds& kinds);
} // namespace solve
