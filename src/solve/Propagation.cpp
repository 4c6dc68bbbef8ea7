// The propagation of forcing chains and nets: facts queued in the order found, each processed
// once by the rules of singles, each new fact stamped with its reasons and its depth.
#include "solve/Propagation.h"
#include "solve/Cancel.h"

#include <algorithm>

namespace solve
{
namespace
{
// The unit that cells a and b (peers) share: the row, else the column, else the box.
int SharedUnitOf(int a, int b)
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

constexpr int kLiterals = 2 * 9 * kCellCount;
} // namespace

CPropagation::CPropagation(const CView& view) : m_view(view)
{
    for (int n = 0; n < kCellCount; ++n)
    {
        const CMask mask = view.m_digits[n] != 0 ? CMask{0} : view.Candidates(n);
        m_start.m_cellDigit[n] = view.m_digits[n];
        m_start.m_cellLeft[n] = static_cast<std::uint8_t>(CountDigits(mask));
        for (int d = 1; d <= 9; ++d)
        {
            m_start.m_truth[CCandidateSet::Index(n, d)] =
                (mask & DigitBit(d)) != 0 ? kUnknown : kAbsent;
        }
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        m_start.m_unitDone[u] = view.m_placed[u];
        for (int d = 1; d <= 9; ++d)
        {
            m_start.m_unitLeft[u][d - 1] =
                static_cast<std::uint8_t>(CountDigits(view.Places(u, d)));
        }
    }
    m_stamp.assign(kLiterals, 0);
    m_depth.assign(kLiterals, 0);
    m_rule.assign(kLiterals, EFactRule::Premise);
    m_ruleUnit.assign(kLiterals, -1);
    m_reasonFirst.assign(kLiterals, 0);
    m_reasonCount.assign(kLiterals, 0);
    m_seen.assign(kLiterals, 0);
}

CPropagation::CPropagation(const CView& view, const CState& start) : CPropagation(view)
{
    m_start = start;
}

CPropagation::~CPropagation() = default;

bool CPropagation::Run(const std::vector<int>& premises, EPropagation eMode)
{
    return Start(premises, eMode);
}

bool CPropagation::Start(const std::vector<int>& premises, EPropagation eMode)
{
    ++m_nRun;
    m_state = m_start;
    m_known.clear();
    m_reasons.clear();
    m_nestedWhy.clear();
    m_contradiction = CContradiction{};
    m_nProcessed = 0;
    for (int nLiteral : premises)
    {
        if (!Derive(nLiteral, EFactRule::Premise, -1, nullptr, 0))
        {
            return true;
        }
    }
    return Propagate(eMode);
}

bool CPropagation::Propagate(EPropagation eMode)
{
    for (;;)
    {
        while (m_nProcessed < m_known.size())
        {
            const int nLiteral = m_known[m_nProcessed++];
            const bool bGoesOn = IsTrue(nLiteral) ? ProcessTrue(CandidateOf(nLiteral))
                                                  : ProcessFalse(CandidateOf(nLiteral), eMode);
            if (!bGoesOn)
            {
                return true;
            }
        }
        if (eMode != EPropagation::NestedNets || !TryNested())
        {
            return m_contradiction.m_eKind != EContradiction::None;
        }
    }
}

bool CPropagation::ProcessTrue(int k)
{
    const int n = k / 9;
    const int d = k % 9 + 1;
    const int nLiteral = TrueLiteral(k);
    m_state.m_cellDigit[n] = static_cast<std::uint8_t>(d);
    for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
    {
        m_state.m_unitDone[u] |= DigitBit(d);
    }
    for (int e = 1; e <= 9; ++e)
    {
        if (e != d && !Derive(FalseLiteral(CCandidateSet::Index(n, e)), EFactRule::SameCell, -1,
                              &nLiteral, 1))
        {
            return false;
        }
    }
    for (int m : kPeers[n])
    {
        if (!Derive(FalseLiteral(CCandidateSet::Index(m, d)), EFactRule::SameUnit,
                    SharedUnitOf(n, m), &nLiteral, 1))
        {
            return false;
        }
    }
    return true;
}

bool CPropagation::ProcessFalse(int k, EPropagation eMode)
{
    const int n = k / 9;
    const int d = k % 9 + 1;
    int reasons[9];
    const std::uint8_t nLeft = --m_state.m_cellLeft[n];
    if (m_state.m_cellDigit[n] == 0 && nLeft <= 1)
    {
        // The cell's other digits are all struck: its last one goes there, or none is left.
        const CMask shown = m_view.Candidates(n);
        int nReasons = 0;
        int nLast = -1;
        for (CMask mask = shown; mask != 0; mask &= static_cast<CMask>(mask - 1))
        {
            const int j = CCandidateSet::Index(n, LowestDigit(mask));
            if (m_state.m_truth[j] == kFalse)
            {
                reasons[nReasons++] = FalseLiteral(j);
            }
            else
            {
                nLast = j;
            }
        }
        if (nLast < 0)
        {
            return Contradict(EContradiction::EmptyCell, -1, n, -1, 0, reasons, nReasons);
        }
        if ((eMode != EPropagation::Chains || CountDigits(shown) == 2) &&
            !Derive(TrueLiteral(nLast), EFactRule::LastDigit, -1, reasons, nReasons))
        {
            return false;
        }
    }
    for (int u : {RowUnit(RowOf(n)), ColumnUnit(ColumnOf(n)), BoxUnit(BoxOf(n))})
    {
        const std::uint8_t nPlaces = --m_state.m_unitLeft[u][d - 1];
        if ((m_state.m_unitDone[u] & DigitBit(d)) != 0 || nPlaces > 1)
        {
            continue;
        }
        const CMask places = m_view.Places(u, d);
        int nReasons = 0;
        int nLast = -1;
        for (CMask mask = places; mask != 0; mask &= static_cast<CMask>(mask - 1))
        {
            const int j = CCandidateSet::Index(UnitCell(u, __builtin_ctz(mask)), d);
            if (m_state.m_truth[j] == kFalse)
            {
                reasons[nReasons++] = FalseLiteral(j);
            }
            else
            {
                nLast = j;
            }
        }
        if (nLast < 0)
        {
            return Contradict(EContradiction::EmptyUnit, -1, -1, u, d, reasons, nReasons);
        }
        if ((eMode != EPropagation::Chains || CountDigits(places) == 2) &&
            !Derive(TrueLiteral(nLast), EFactRule::LastPlace, u, reasons, nReasons))
        {
            return false;
        }
    }
    return true;
}

bool CPropagation::Derive(int nLiteral, EFactRule eRule, int nUnit, const int* pReasons,
                          int nReasons, int nExtraDepth)
{
    const int k = CandidateOf(nLiteral);
    const std::uint8_t nTruth = m_state.m_truth[k];
    const std::uint8_t nWant = IsTrue(nLiteral) ? kTrue : kFalse;
    if (nTruth == kAbsent || nTruth == nWant)
    {
        return true;
    }
    if (nTruth != kUnknown)
    {
        return Contradict(EContradiction::Both, nLiteral, k / 9, -1, k % 9 + 1, pReasons, nReasons);
    }
    int nDepth = 0;
    for (int j = 0; j < nReasons; ++j)
    {
        if (Knows(pReasons[j]))
        {
            nDepth = std::max(nDepth, static_cast<int>(m_depth[pReasons[j]]));
        }
    }
    m_state.m_truth[k] = nWant;
    m_stamp[nLiteral] = m_nRun;
    m_depth[nLiteral] = static_cast<std::uint16_t>(
        std::min(60000, eRule == EFactRule::Premise ? 0 : nDepth + 1 + nExtraDepth));
    m_rule[nLiteral] = eRule;
    m_ruleUnit[nLiteral] = static_cast<std::int8_t>(nUnit);
    m_reasonFirst[nLiteral] = static_cast<int>(m_reasons.size());
    m_reasonCount[nLiteral] = static_cast<std::uint16_t>(nReasons);
    m_reasons.insert(m_reasons.end(), pReasons, pReasons + nReasons);
    m_known.push_back(nLiteral);
    return true;
}

bool CPropagation::Contradict(EContradiction eKind, int nLiteral, int nCell, int nUnit, int nDigit,
                              const int* pReasons, int nReasons)
{
    m_contradiction.m_eKind = eKind;
    m_contradiction.m_nLiteral = nLiteral;
    m_contradiction.m_nCell = nCell;
    m_contradiction.m_nUnit = nUnit;
    m_contradiction.m_nDigit = nDigit;
    m_contradiction.m_reasons.assign(pReasons, pReasons + nReasons);
    if (eKind == EContradiction::Both)
    {
        m_contradiction.m_reasons.push_back(nLiteral ^ 1);
    }
    int nDepth = 0;
    for (int nReason : m_contradiction.m_reasons)
    {
        if (Knows(nReason))
        {
            nDepth = std::max(nDepth, static_cast<int>(m_depth[nReason]));
        }
    }
    m_contradiction.m_nDepth = nDepth + 1;
    return false;
}

bool CPropagation::TryNested()
{
    // Each candidate still open, taken as true in a net of its own from what is known now: if
    // that net ends in a contradiction, the candidate is false, for the reasons the net rests
    // on here.
    if (!m_pInner)
    {
        m_pInner.reset(new CPropagation(m_view, m_state));
    }
    m_pInner->m_start = m_state;
    bool bAny = false;
    std::vector<int> outer;
    for (int k = 0; k < 9 * kCellCount; ++k)
    {
        // A net of its own for each open candidate, again at each new fact: cancelled work
        // stops trying, and the search that runs this one gives up.
        if (IsCancelled())
        {
            return bAny;
        }
        if (m_state.m_truth[k] != kUnknown || m_state.m_cellDigit[k / 9] != 0)
        {
            continue;
        }
        CPropagation& inner = *m_pInner;
        if (!inner.Run({TrueLiteral(k)}, EPropagation::Nets))
        {
            continue;
        }
        // The facts of this run that the inner contradiction rests on.
        std::vector<int> order;
        ++inner.m_nSeen;
        for (int nReason : inner.m_contradiction.m_reasons)
        {
            inner.Collect(nReason, order);
        }
        outer.clear();
        for (int nLiteral : order)
        {
            if (inner.Knows(nLiteral))
            {
                const int nFirst = inner.m_reasonFirst[nLiteral];
                for (int j = 0; j < inner.m_reasonCount[nLiteral]; ++j)
                {
                    const int nReason = inner.m_reasons[static_cast<std::size_t>(nFirst + j)];
                    if (!inner.Knows(nReason) &&
                        std::find(outer.begin(), outer.end(), nReason) == outer.end())
                    {
                        outer.push_back(nReason);
                    }
                }
            }
            else if (std::find(outer.begin(), outer.end(), nLiteral) == outer.end())
            {
                outer.push_back(nLiteral);
            }
        }
        std::sort(outer.begin(), outer.end());
        if (m_bKeepNested)
        {
            m_nestedWhy.emplace_back(FalseLiteral(k), inner.Explain());
        }
        if (!Derive(FalseLiteral(k), EFactRule::Nested, -1, outer.data(),
                    static_cast<int>(outer.size()), inner.m_contradiction.m_nDepth))
        {
            return true;
        }
        bAny = true;
    }
    return bAny;
}

void CPropagation::Collect(int nLiteral, std::vector<int>& order) const
{
    // Depth first, each literal after its reasons; a literal of an outer run is a leaf.
    if (m_seen[nLiteral] == m_nSeen)
    {
        return;
    }
    m_seen[nLiteral] = m_nSeen;
    if (Knows(nLiteral))
    {
        const int nFirst = m_reasonFirst[nLiteral];
        for (int j = 0; j < m_reasonCount[nLiteral]; ++j)
        {
            Collect(m_reasons[static_cast<std::size_t>(nFirst + j)], order);
        }
    }
    order.push_back(nLiteral);
}

CBranch CPropagation::Explain(const std::vector<int>& conclusions) const
{
    if (m_contradiction.m_eKind != EContradiction::None)
    {
        return ExplainFrom(m_contradiction.m_reasons, &m_contradiction);
    }
    return ExplainFrom(conclusions, nullptr);
}

namespace
{
CCandidate CandidateAt(int nLiteral)
{
    const int k = CandidateOf(nLiteral);
    return {k / 9, k % 9 + 1};
}
} // namespace

CBranch CPropagation::ExplainFrom(const std::vector<int>& roots, const CContradiction* pEnd) const
{
    std::vector<int> order;
    ++m_nSeen;
    for (int nRoot : roots)
    {
        Collect(nRoot, order);
    }
    // Only this run's facts: an inner run's outer facts are told by the outer branch.
    order.erase(std::remove_if(order.begin(), order.end(),
                               [this](int nLiteral) { return !Knows(nLiteral); }),
                order.end());
    // Each fact after its reasons, and otherwise in the order found, so that the premise comes
    // first and the text reads as the net grew.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_depth[a] < m_depth[b]; });
    const auto indexOf = [&](int nLiteral)
    {
        const auto it = std::find(order.begin(), order.end(), nLiteral);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    const auto indicesOf = [&](const int* pReasons, int nReasons)
    {
        std::vector<int> indices;
        for (int j = 0; j < nReasons; ++j)
        {
            const int nIndex = indexOf(pReasons[j]);
            if (nIndex >= 0 && std::find(indices.begin(), indices.end(), nIndex) == indices.end())
            {
                indices.push_back(nIndex);
            }
        }
        std::sort(indices.begin(), indices.end());
        return indices;
    };
    CBranch branch;
    for (int nLiteral : order)
    {
        CFact fact;
        fact.m_candidate = CandidateAt(nLiteral);
        fact.m_bTrue = IsTrue(nLiteral);
        fact.m_eRule = m_rule[nLiteral];
        fact.m_nUnit = m_ruleUnit[nLiteral];
        fact.m_reasons =
            indicesOf(m_reasons.data() + m_reasonFirst[nLiteral], m_reasonCount[nLiteral]);
        if (fact.m_eRule == EFactRule::Nested)
        {
            for (const auto& [nNested, why] : m_nestedWhy)
            {
                if (nNested == nLiteral)
                {
                    fact.m_nested = why.m_facts;
                    fact.m_nestedEnd = why.m_end;
                }
            }
        }
        branch.m_facts.push_back(std::move(fact));
    }
    if (pEnd != nullptr)
    {
        switch (pEnd->m_eKind)
        {
        case EContradiction::Both:
            branch.m_end.m_eKind = EBranchEnd::BothWays;
            branch.m_end.m_candidate = CandidateAt(pEnd->m_nLiteral);
            break;
        case EContradiction::EmptyCell:
            branch.m_end.m_eKind = EBranchEnd::EmptyCell;
            break;
        case EContradiction::EmptyUnit:
        case EContradiction::None:
            branch.m_end.m_eKind = EBranchEnd::EmptyUnit;
            break;
        }
        branch.m_end.m_nCell = pEnd->m_nCell;
        branch.m_end.m_nUnit = pEnd->m_nUnit;
        branch.m_end.m_nDigit = pEnd->m_nDigit;
        branch.m_end.m_reasons =
            indicesOf(pEnd->m_reasons.data(), static_cast<int>(pEnd->m_reasons.size()));
    }
    else if (!roots.empty())
    {
        branch.m_end.m_candidate = CandidateAt(roots.front());
        branch.m_end.m_reasons = indicesOf(roots.data(), static_cast<int>(roots.size()));
    }
    return branch;
}
} // namespace solve
