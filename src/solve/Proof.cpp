// The proof search: rounds of singles from the premise, breadth first, so that the first
// contradiction found is one of the fewest rounds; a step of the techniques where the singles
// give out; then only the facts the contradiction rests on are kept.
#include "solve/Proof.h"

#include "solve/Techniques.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace solve
{
namespace
{
constexpr int kNone = -1;

// A proof has at most the premise, a placement per cell and its steps.
constexpr std::size_t kMaxFacts = 128;
static_assert(1 + kCellCount + kProofMaxSteps <= static_cast<int>(kMaxFacts));
using CFactSet = std::bitset<kMaxFacts>;

// What the facts so far leave of the board, and which fact made each part of it (kNone: the
// board the proof starts from). Of two facts that strike the same candidate, the one that rests
// on fewer facts is kept as its reason, so that the proofs stay short.
class CProofState
{
public:
    CProofState(const CGrid& base, const std::vector<CFactSet>& closures) : m_closures(closures)
    {
        for (int n = 0; n < kCellCount; ++n)
        {
            m_digits[n] = static_cast<std::uint8_t>(base.GetDigit(n));
            m_candidates[n] = m_digits[n] != 0
                                  ? 0
                                  : static_cast<CMask>(base.GetCandidates(n) &
                                                       base.RuleCandidates(n) & kAllDigits);
        }
        for (auto& cell : m_struckBy)
        {
            cell.fill(kNone);
        }
        m_placedBy.fill(kNone);
    }

    int Digit(int n) const { return m_digits[n]; }
    CMask Candidates(int n) const { return m_candidates[n]; }
    bool Has(int n, int d) const { return (m_candidates[n] & DigitBit(d)) != 0; }
    int StruckBy(int n, int d) const { return m_struckBy[n][d - 1]; }
    int PlacedBy(int n) const { return m_placedBy[n]; }

    void Strike(int n, int d, int nFact)
    {
        int& nBy = m_struckBy[n][d - 1];
        if (Has(n, d))
        {
            m_candidates[n] = static_cast<CMask>(m_candidates[n] & ~DigitBit(d));
            nBy = nFact;
        }
        else if (nBy != kNone && Cost(nFact) < Cost(nBy))
        {
            nBy = nFact;
        }
    }

    // Puts d into the empty cell n where it is a candidate, striking it from the peers.
    void Place(int n, int d, int nFact)
    {
        for (CMask mask = m_candidates[n]; mask != 0; mask &= static_cast<CMask>(mask - 1))
        {
            Strike(n, LowestDigit(mask), nFact);
        }
        m_digits[n] = static_cast<std::uint8_t>(d);
        m_placedBy[n] = nFact;
        for (int m : kPeers[n])
        {
            if (m_digits[m] == 0)
            {
                Strike(m, d, nFact);
            }
        }
    }

    bool UnitHolds(int u, int d) const
    {
        return std::any_of(kUnits[u].begin(), kUnits[u].end(),
                           [&](int m) { return m_digits[m] == d; });
    }

    // The facts that took d out of every cell of unit u but nSpare: the struck candidates and
    // the cells filled with another digit.
    std::vector<int> PlacesGone(int u, int d, int nSpare) const
    {
        std::vector<int> reasons;
        for (int m : kUnits[u])
        {
            if (m != nSpare)
            {
                Add(reasons, m_digits[m] != 0 ? m_placedBy[m] : StruckBy(m, d));
            }
        }
        return reasons;
    }

    // The facts that struck every candidate of the empty cell n but nSpare.
    std::vector<int> DigitsGone(int n, int nSpare) const
    {
        std::vector<int> reasons;
        for (int d = 1; d <= 9; ++d)
        {
            if (d != nSpare)
            {
                Add(reasons, StruckBy(n, d));
            }
        }
        return reasons;
    }

    // The board as a grid for the step finders: the digits, none a given, and the candidates.
    CGrid Grid() const
    {
        CGrid grid;
        for (int n = 0; n < kCellCount; ++n)
        {
            grid.SetDigit(n, m_digits[n], false);
            grid.SetCandidates(n, m_candidates[n]);
        }
        return grid;
    }

    // The number of facts a fact rests on, itself included.
    std::size_t Cost(int nFact) const
    {
        return m_closures[static_cast<std::size_t>(nFact)].count();
    }

    static void Add(std::vector<int>& reasons, int nFact)
    {
        if (nFact != kNone && std::find(reasons.begin(), reasons.end(), nFact) == reasons.end())
        {
            reasons.push_back(nFact);
        }
    }

private:
    const std::vector<CFactSet>& m_closures;
    CDigits m_digits{};
    std::array<CMask, kCellCount> m_candidates{};
    std::array<std::array<int, 9>, kCellCount> m_struckBy{};
    std::array<int, kCellCount> m_placedBy{};
};

// The facts that the given ones rest on, themselves included, in increasing order.
std::vector<int> Closure(const std::vector<CProofFact>& facts, const std::vector<int>& from)
{
    std::vector<bool> bNeeded(facts.size(), false);
    std::vector<int> open = from;
    while (!open.empty())
    {
        const int k = open.back();
        open.pop_back();
        if (bNeeded[static_cast<std::size_t>(k)])
        {
            continue;
        }
        bNeeded[static_cast<std::size_t>(k)] = true;
        for (int nReason : facts[static_cast<std::size_t>(k)].m_reasons)
        {
            open.push_back(nReason);
        }
    }
    std::vector<int> needed;
    for (std::size_t k = 0; k < facts.size(); ++k)
    {
        if (bNeeded[k])
        {
            needed.push_back(static_cast<int>(k));
        }
    }
    return needed;
}

// The proof of end: the facts it needs (the premise always first), renumbered.
CProof Trim(const std::vector<CProofFact>& facts, CProofEndInfo end)
{
    std::vector<int> from = end.m_reasons;
    from.push_back(0);
    const std::vector<int> needed = Closure(facts, from);
    std::vector<int> number(facts.size(), kNone);
    CProof proof;
    for (int k : needed)
    {
        number[static_cast<std::size_t>(k)] = static_cast<int>(proof.m_facts.size());
        CProofFact fact = facts[static_cast<std::size_t>(k)];
        for (int& nReason : fact.m_reasons)
        {
            nReason = number[static_cast<std::size_t>(nReason)];
        }
        proof.m_facts.push_back(std::move(fact));
    }
    for (int& nReason : end.m_reasons)
    {
        nReason = number[static_cast<std::size_t>(nReason)];
    }
    std::sort(end.m_reasons.begin(), end.m_reasons.end());
    proof.m_end = std::move(end);
    return proof;
}

// The contradictions of the board as it stands: cells with no digit, digits with no place.
void FindEmpties(const CProofState& state, std::vector<CProofEndInfo>& ends)
{
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int d = 1; d <= 9; ++d)
        {
            const bool bPlace = std::any_of(kUnits[u].begin(), kUnits[u].end(),
                                            [&](int m) { return state.Has(m, d); });
            if (!bPlace && !state.UnitHolds(u, d))
            {
                CProofEndInfo end;
                end.m_eKind = EProofEnd::EmptyUnit;
                end.m_nUnit = u;
                end.m_nDigit = d;
                end.m_reasons = state.PlacesGone(u, d, kNone);
                ends.push_back(std::move(end));
            }
        }
    }
    for (int n = 0; n < kCellCount; ++n)
    {
        if (state.Digit(n) == 0 && state.Candidates(n) == 0)
        {
            CProofEndInfo end;
            end.m_eKind = EProofEnd::EmptyCell;
            end.m_nCell = n;
            end.m_reasons = state.DigitsGone(n, 0);
            ends.push_back(std::move(end));
        }
    }
}

// The facts that the reasons rest on, the reasons included.
CFactSet Union(const std::vector<CFactSet>& closures, const std::vector<int>& reasons)
{
    CFactSet set;
    for (int nReason : reasons)
    {
        set |= closures[static_cast<std::size_t>(nReason)];
    }
    return set;
}

// The singles of the board as it stands: every cell with one digit left and every digit with
// one place left in a unit, each candidate once, by the reasons that rest on the fewest facts
// (a cell's last digit first where both rest on as few).
std::vector<CProofFact> FindSingles(const CProofState& state, const std::vector<CFactSet>& closures)
{
    std::vector<CProofFact> singles;
    // Per candidate, its single in singles, or kNone.
    std::array<std::array<int, 9>, kCellCount> single{};
    for (auto& cell : single)
    {
        cell.fill(kNone);
    }
    const auto offer = [&](CProofFact fact)
    {
        int& nAt = single[fact.m_candidate.m_nCell][fact.m_candidate.m_nDigit - 1];
        if (nAt == kNone)
        {
            nAt = static_cast<int>(singles.size());
            singles.push_back(std::move(fact));
        }
        else if (Union(closures, fact.m_reasons).count() <
                 Union(closures, singles[static_cast<std::size_t>(nAt)].m_reasons).count())
        {
            singles[static_cast<std::size_t>(nAt)] = std::move(fact);
        }
    };
    for (int n = 0; n < kCellCount; ++n)
    {
        const CMask mask = state.Candidates(n);
        if (state.Digit(n) == 0 && CountDigits(mask) == 1)
        {
            CProofFact fact;
            fact.m_eRule = EProofRule::LastDigit;
            fact.m_candidate = {n, LowestDigit(mask)};
            fact.m_reasons = state.DigitsGone(n, LowestDigit(mask));
            offer(std::move(fact));
        }
    }
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int d = 1; d <= 9; ++d)
        {
            if (state.UnitHolds(u, d))
            {
                continue;
            }
            int nPlace = kNone;
            int nPlaces = 0;
            for (int m : kUnits[u])
            {
                if (state.Has(m, d))
                {
                    nPlace = m;
                    ++nPlaces;
                }
            }
            if (nPlaces == 1)
            {
                CProofFact fact;
                fact.m_eRule = EProofRule::LastPlace;
                fact.m_candidate = {nPlace, d};
                fact.m_nUnit = u;
                fact.m_reasons = state.PlacesGone(u, d, nPlace);
                offer(std::move(fact));
            }
        }
    }
    return singles;
}

// Applies the facts of one round, numbered from nFirst on, to state. A fact that an earlier
// one of the round took the candidate of is left out: its cell or unit is then empty, and
// FindEmpties finds that.
void ApplyRound(CProofState& state, const std::vector<CProofFact>& facts, std::size_t nFirst)
{
    for (std::size_t k = nFirst; k < facts.size(); ++k)
    {
        const CCandidate& candidate = facts[k].m_candidate;
        if (state.Digit(candidate.m_nCell) == 0 && state.Has(candidate.m_nCell, candidate.m_nDigit))
        {
            state.Place(candidate.m_nCell, candidate.m_nDigit, static_cast<int>(k));
        }
    }
}

// Applies a step of the techniques as fact nFact.
void ApplyStepFact(CProofState& state, const CStep& step, int nFact)
{
    if (step.IsPlacement())
    {
        state.Place(step.m_nPlaceCell, step.m_nPlaceDigit, nFact);
    }
    for (const CCandidate& strike : step.m_strikes)
    {
        state.Strike(strike.m_nCell, strike.m_nDigit, nFact);
    }
}

// The end of ends that rests on the fewest facts; of as few, the first found.
std::optional<CProof> Shortest(const std::vector<CProofFact>& facts,
                               const std::vector<CProofEndInfo>& ends)
{
    std::optional<CProof> best;
    for (const CProofEndInfo& end : ends)
    {
        CProof proof = Trim(facts, end);
        if (!best || proof.m_facts.size() < best->m_facts.size())
        {
            best = std::move(proof);
        }
    }
    return best;
}
} // namespace

std::optional<CProof> ProveContradiction(const CGrid& base, const CCandidate& premise, bool bTrue)
{
    std::vector<CFactSet> closures;
    CProofState state(base, closures);
    const int n = premise.m_nCell;
    const int d = premise.m_nDigit;
    if (n < 0 || n >= kCellCount || d < 1 || d > 9 || state.Digit(n) != 0 ||
        (bTrue && !state.Has(n, d)))
    {
        return std::nullopt;
    }
    std::vector<CProofFact> facts;
    // Every fact is added through here, after the facts it rests on.
    const auto add = [&](CProofFact fact)
    {
        CFactSet closure = Union(closures, fact.m_reasons);
        closure.set(facts.size());
        closures.push_back(closure);
        facts.push_back(std::move(fact));
    };
    CProofFact first;
    first.m_candidate = premise;
    first.m_bTrue = bTrue;
    add(std::move(first));
    if (bTrue)
    {
        state.Place(n, d, 0);
    }
    else
    {
        state.Strike(n, d, 0);
    }
    int nSteps = 0;
    // Each round fills at least one cell or strikes at least one candidate, so the rounds end;
    // kMaxFacts bounds them as well.
    for (;;)
    {
        std::vector<CProofEndInfo> ends;
        FindEmpties(state, ends);
        if (!ends.empty())
        {
            return Shortest(facts, ends);
        }
        std::vector<CProofFact> singles = FindSingles(state, closures);
        if (!singles.empty())
        {
            const std::size_t nFirst = facts.size();
            if (nFirst + singles.size() > kMaxFacts)
            {
                return std::nullopt;
            }
            for (CProofFact& fact : singles)
            {
                add(std::move(fact));
            }
            ApplyRound(state, facts, nFirst);
            FindEmpties(state, ends);
            if (!ends.empty())
            {
                return Shortest(facts, ends);
            }
            continue;
        }
        if (nSteps == kProofMaxSteps || facts.size() == kMaxFacts)
        {
            return std::nullopt;
        }
        std::optional<CStep> step = FindTechniqueStep(state.Grid(), kProofHardestStep);
        if (!step)
        {
            return std::nullopt;
        }
        ++nSteps;
        // What a step reads of the board is not told cell by cell: it rests on every fact
        // before it.
        CProofFact fact;
        fact.m_eRule = EProofRule::Step;
        fact.m_step = std::move(*step);
        for (int k = 0; k < static_cast<int>(facts.size()); ++k)
        {
            fact.m_reasons.push_back(k);
        }
        add(std::move(fact));
        ApplyStepFact(state, facts.back().m_step, static_cast<int>(facts.size()) - 1);
    }
}
} // namespace solve
