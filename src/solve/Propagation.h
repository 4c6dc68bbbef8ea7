// What follows from a premise about some candidates: the propagation behind forcing chains and
// nets. From each fact it derives the facts one rule gives, breadth first, each with its
// reasons, until nothing more follows or two facts contradict each other. Internal to the engine.
#pragma once

#include "solve/CellSet.h"
#include "solve/Techniques.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace solve
{
// A literal says that a candidate is true or false: 2 * k + 1 for the candidate k
// (CCandidateSet's index) being true, 2 * k for it being false.
constexpr int TrueLiteral(int k)
{
    return 2 * k + 1;
}
constexpr int FalseLiteral(int k)
{
    return 2 * k;
}
constexpr int CandidateOf(int nLiteral)
{
    return nLiteral / 2;
}
constexpr bool IsTrue(int nLiteral)
{
    return (nLiteral & 1) != 0;
}

enum class EPropagation
{
    // One reason per fact: a cell's last digit only where it had two, a unit's last place only
    // where it had two. What follows is a chain from the premise.
    Chains,
    // A cell's last digit and a unit's last place whatever struck the others: a net.
    Nets,
    // Nets, and a candidate that would lead to a contradiction in a net of its own is false.
    NestedNets
};

enum class EContradiction : std::uint8_t
{
    None,
    Both,      // a candidate both true and false: m_nLiteral made, its opposite known
    EmptyCell, // every digit of m_nCell struck
    EmptyUnit  // every place of m_nDigit in m_nUnit struck
};

struct CContradiction
{
    EContradiction m_eKind = EContradiction::None;
    int m_nLiteral = -1;
    int m_nCell = -1;
    int m_nUnit = -1;
    int m_nDigit = 0;
    // The known facts it rests on.
    std::vector<int> m_reasons;
    int m_nDepth = 0;
};

class CPropagation
{
public:
    explicit CPropagation(const CView& view);
    ~CPropagation();

    // Runs from the premises (literals of candidates the view shows): whether it reaches a
    // contradiction. Forgets the run before.
    bool Run(const std::vector<int>& premises, EPropagation eMode);

    const CContradiction& Contradiction() const { return m_contradiction; }
    // Whether the run found the literal (premises included).
    bool Knows(int nLiteral) const { return m_stamp[nLiteral] == m_nRun; }
    // The length of the longest line of reasons that gives a known literal (0 for a premise).
    int Depth(int nLiteral) const { return m_depth[nLiteral]; }
    // The literals found, in the order found.
    const std::vector<int>& Known() const { return m_known; }

    // The branch of the run: the facts that its contradiction, or else the known literals
    // concluded, rest on, each after its reasons. Inner nets of nested facts are explained only
    // where KeepNested was set for the run.
    CBranch Explain(const std::vector<int>& conclusions = {}) const;
    void KeepNested(bool bKeep) { m_bKeepNested = bKeep; }

private:
    enum : std::uint8_t
    {
        kUnknown = 0,
        kFalse = 1,
        kTrue = 2,
        kAbsent = 3
    };
    struct CState
    {
        std::array<std::uint8_t, 9 * kCellCount> m_truth{};
        std::array<std::uint8_t, kCellCount> m_cellLeft{};
        std::array<std::uint8_t, kCellCount> m_cellDigit{};
        std::array<std::array<std::uint8_t, 9>, kUnitCount> m_unitLeft{};
        std::array<CMask, kUnitCount> m_unitDone{};
    };

    // An inner run starts from the facts of the outer one, which it takes as given.
    CPropagation(const CView& view, const CState& start);
    bool Start(const std::vector<int>& premises, EPropagation eMode);
    bool Propagate(EPropagation eMode);
    bool ProcessTrue(int k);
    bool ProcessFalse(int k, EPropagation eMode);
    // Records a literal found from reasons; false on a contradiction.
    bool Derive(int nLiteral, EFactRule eRule, int nUnit, const int* pReasons, int nReasons,
                int nExtraDepth = 0);
    bool Contradict(EContradiction eKind, int nLiteral, int nCell, int nUnit, int nDigit,
                    const int* pReasons, int nReasons);
    bool TryNested();
    void Collect(int nLiteral, std::vector<int>& order) const;
    CBranch ExplainFrom(const std::vector<int>& roots, const CContradiction* pEnd) const;

    const CView& m_view;
    CState m_start;
    CState m_state;
    // Per literal: the run that found it, its depth, rule and reasons.
    std::vector<std::uint32_t> m_stamp;
    std::uint32_t m_nRun = 0;
    std::vector<std::uint16_t> m_depth;
    std::vector<EFactRule> m_rule;
    std::vector<std::int8_t> m_ruleUnit;
    std::vector<int> m_reasonFirst;
    std::vector<std::uint16_t> m_reasonCount;
    std::vector<int> m_reasons;
    std::vector<int> m_known;
    std::size_t m_nProcessed = 0;
    CContradiction m_contradiction;
    // The nested rule's inner run, and the explanations of the literals it found.
    std::unique_ptr<CPropagation> m_pInner;
    std::vector<std::pair<int, CBranch>> m_nestedWhy;
    bool m_bKeepNested = false;
    // Marks for Collect.
    mutable std::vector<std::uint32_t> m_seen;
    mutable std::uint32_t m_nSeen = 0;
};
} // namespace solve
